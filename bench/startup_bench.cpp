// Start-up: what the user waits for, from process start until the first
// paint is done: tessaly.exe with its main window and About page shown and
// painted, against bare_tabs.exe (the platform alone showing the same
// windows, tabs and icon) and bare_dialog.exe (a dialog and nothing else).
// A window is painted when neither it nor any of its visible controls has
// an update region left. The programs take turns, so that all see the same
// machine; each figure is a median, printed as one line of tab-separated
// fields for tools/bench.sh.
#include "median.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace {

std::string Beside(const char *name)
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text(path, length);
    return text.substr(0, text.find_last_of("\\/") + 1) + name;
}

struct Search {
    DWORD processId;
    bool page;     // Tessaly: a shown page owned by its main window
    HWND shown;    // the window found
    HWND closing;  // the window that ends the program
};

BOOL CALLBACK FindShown(HWND window, LPARAM parameter)
{
    Search *search = reinterpret_cast<Search *>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search->processId || !IsWindowVisible(window))
        return TRUE;
    HWND owner = GetWindow(window, GW_OWNER);
    if (search->page ? owner == nullptr : owner != nullptr)
        return TRUE;
    search->shown = window;
    search->closing = search->page ? owner : window;
    return FALSE;
}

BOOL CALLBACK FindUnpainted(HWND window, LPARAM parameter)
{
    if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) {
        *reinterpret_cast<bool *>(parameter) = true;
        return FALSE;
    }
    return TRUE;
}

// True when the windows found and all their visible controls are painted.
bool Painted(const Search &search)
{
    bool unpainted = false;
    HWND windows[] = {search.shown, search.closing};
    for (HWND window : windows) {
        FindUnpainted(window, reinterpret_cast<LPARAM>(&unpainted));
        if (!unpainted)
            EnumChildWindows(window, FindUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    }
    return !unpainted;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// Milliseconds from CreateProcess to the windows shown and painted, or -1.
double StartOnce(const std::string &path, bool page)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + path + "\"";
    LARGE_INTEGER start, shown;
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    Search search = {process.dwProcessId, page, nullptr, nullptr};
    double elapsed = -1;
    for (int i = 0; i < 20000; i++) {
        if (!search.shown)
            EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
        if (search.shown && Painted(search)) {
            QueryPerformanceCounter(&shown);
            elapsed = 1000 * Seconds(start, shown);
            break;
        }
        Sleep(1);
    }
    if (search.closing)
        PostMessageA(search.closing, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return elapsed;
}

}  // namespace

int main(int argc, char **argv)
{
    int runs = argc > 1 ? atoi(argv[1]) : 21;
    struct Program {
        const char *name;
        bool page;
        std::vector<double> times;
    } programs[] = {
        {"tessaly.exe", true, {}},
        {"bare_dialog.exe", false, {}},
        {"bare_tabs.exe", true, {}},
    };
    const int count = sizeof programs / sizeof programs[0];
    // One start of each first: it loads the libraries and fonts into the caches.
    for (Program &program : programs)
        StartOnce(Beside(program.name), program.page);
    for (int i = 0; i < runs; i++) {
        for (int k = 0; k < count; k++) {  // a different one first each time
            Program &program = programs[(i + k) % count];
            double elapsed = StartOnce(Beside(program.name), program.page);
            if (elapsed < 0) {
                fprintf(stderr, "startup_bench: %s did not show its window\n", program.name);
                return 1;
            }
            program.times.push_back(elapsed);
        }
    }
    double tessaly = Median(programs[0].times), bare = Median(programs[1].times), tabs = Median(programs[2].times);
    printf("start-up to the first paint done, warm, medians of %d starts\ttessaly.exe\t%.1f\tbare_tabs.exe\t%.1f\n",
           runs, tessaly, tabs);
    printf("start-up to the first paint done, warm, medians of %d starts\ttessaly.exe\t%.1f\tbare_dialog.exe\t%.1f\n",
           runs, tessaly, bare);
    return 0;
}
