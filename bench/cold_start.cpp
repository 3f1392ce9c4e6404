// Start-up from cold, as the user waits for it: from starting a program with
// no Wine process running in its prefix until the screen shows its first
// paint done, watched from outside Wine on the X display.
//
// Each program is first started once and left until the screen has been
// still for three seconds: that image, the windows shown and painted, is
// its reference. Then, for every start, Wine is stopped (wineserver -k, and
// waited for), the program started, and the part of the screen where the
// windows differ from the empty desktop read every millisecond or so until
// it equals the reference. The programs take turns. Each figure is a
// median, printed as one line of tab-separated fields for tools/bench.sh:
//   measure, the first program, its ms, the second, its ms
// Usage: cold_start STARTS HOW NAME COMMAND OTHER-NAME OTHER-COMMAND
// where HOW says how the programs run ("pinned to one core"), for the measure.
// Each command is run by /bin/sh with DISPLAY and WINEPREFIX as given.
#include "median.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

extern char **environ;

namespace {

Display *display;
Window root;
int width, height;

double Now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

void Pause(double seconds)
{
    timespec t = {time_t(seconds), long((seconds - time_t(seconds)) * 1e9)};
    nanosleep(&t, nullptr);
}

[[noreturn]] void Fail(const std::string &what)
{
    fprintf(stderr, "cold_start: %s\n", what.c_str());
    exit(1);
}

struct Box {
    int x, y, width, height;
};

typedef std::vector<char> Pixels;

// The screen's pixels in a box, row after row.
Pixels Grab(const Box &box)
{
    XImage *image = XGetImage(display, root, box.x, box.y, box.width, box.height, AllPlanes, ZPixmap);
    if (!image)
        Fail("cannot read the screen");
    size_t row = size_t(box.width) * image->bits_per_pixel / 8;
    Pixels pixels(row * box.height);
    for (int y = 0; y < box.height; y++)
        memcpy(&pixels[row * y], image->data + size_t(y) * image->bytes_per_line, row);
    XDestroyImage(image);
    return pixels;
}

// Stops every Wine process of the prefix and waits until the last is gone.
void StopWine()
{
    if (system("wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1") == -1)
        Fail("cannot run wineserver");
}

pid_t Start(const std::string &command)
{
    std::string line = "exec " + command;
    const char *argv[] = {"/bin/sh", "-c", line.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    if (posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char **>(argv), environ) != 0)
        Fail("cannot start " + command);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void Reap(pid_t pid)
{
    int status;
    waitpid(pid, &status, 0);
}

struct Program {
    std::string name, command;
    Box box;  // where the windows differ from the empty desktop
    Pixels reference, desktop;
    std::vector<double> times;
};

// The first start: waits until the screen has changed and then been still
// for three seconds, and keeps that image where it differs from the desktop.
void TakeReference(Program &program, const Pixels &desktop)
{
    const Box screen = {0, 0, width, height};
    StopWine();
    pid_t pid = Start(program.command);
    Pixels last = desktop;
    double still = Now(), start = still;
    while (last == desktop || Now() - still < 3) {
        if (Now() - start > 180)
            Fail(program.name + " showed nothing still within 180 s");
        Pause(0.05);
        Pixels now = Grab(screen);
        if (now != last) {
            last = now;
            still = Now();
        }
    }
    int left = width, top = height, right = -1, bottom = -1;
    const size_t bytes = last.size() / (size_t(width) * height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            if (memcmp(&last[(size_t(y) * width + x) * bytes], &desktop[(size_t(y) * width + x) * bytes], bytes)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    program.box = {left, top, right - left + 1, bottom - top + 1};
    program.reference = Grab(program.box);
    StopWine();
    Reap(pid);
    program.desktop = Grab(program.box);
}

// Milliseconds from the start until the windows are there as in the reference.
double StartCold(Program &program)
{
    StopWine();
    // The X server done with the windows of the last run.
    for (double wait = Now(); Grab(program.box) != program.desktop;) {
        if (Now() - wait > 10)
            Fail("the windows of the last run stay on the screen");
        Pause(0.01);
    }
    double start = Now();
    pid_t pid = Start(program.command);
    double elapsed = -1;
    while (Now() - start < 60) {
        if (Grab(program.box) == program.reference) {
            elapsed = (Now() - start) * 1000;
            break;
        }
        Pause(0.001);
    }
    StopWine();
    Reap(pid);
    return elapsed;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 7 || atoi(argv[1]) < 1) {
        fprintf(stderr, "usage: cold_start STARTS HOW NAME COMMAND OTHER-NAME OTHER-COMMAND\n");
        return 2;
    }
    display = XOpenDisplay(nullptr);
    if (!display)
        Fail("cannot open the display");
    root = DefaultRootWindow(display);
    width = DisplayWidth(display, DefaultScreen(display));
    height = DisplayHeight(display, DefaultScreen(display));
    int starts = atoi(argv[1]);
    Program programs[] = {{argv[3], argv[4], {}, {}, {}, {}}, {argv[5], argv[6], {}, {}, {}, {}}};

    StopWine();
    const Pixels desktop = Grab({0, 0, width, height});
    for (Program &program : programs)
        TakeReference(program, desktop);
    for (int i = 0; i < starts; i++)
        for (int k = 0; k < 2; k++) {  // a different one first each time
            Program &program = programs[(i + k) % 2];
            double elapsed = StartCold(program);
            if (elapsed < 0)
                Fail(program.name + " did not show its first paint within 60 s");
            program.times.push_back(elapsed);
        }
    printf("start-up from cold to the first paint done, %s, medians of %d starts\t%s\t%.1f\t%s\t%.1f\n", argv[2],
           starts, programs[0].name.c_str(), Median(programs[0].times), programs[1].name.c_str(),
           Median(programs[1].times));
    return 0;
}
