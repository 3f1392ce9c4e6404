// tessaly-calc as a user runs it, natively, in rates per second: what a
// computation costs in a batch against a process per computation; the
// program against another build of itself (batch lines of a mixed batch
// and of the seven commands in turn, the points of a long sweep in each
// format, and the peak memory of a long sweep as a table); and against GNU units, the calculator a Linux
// user has at hand, both one process per computation and many computations
// on one standard input; and a long sweep drawn as a chart against the
// same sweep as a table, its rate and its size.
//
// Every figure is one line of tab-separated fields for tools/bench.sh:
//   measure, the program's side, its rate, the other side, its rate
// Each program is first run once untimed, with its output kept and counted,
// so a figure is never that of a program that failed or wrote too little.
// The timed runs write to /dev/null and include each process's start-up.
//
// Usage: cli_bench [--quick] processes TESSALY-CALC
//        cli_bench [--quick] compare MIXED-BATCH TESSALY-CALC NAME OTHER-TESSALY-CALC OTHER-NAME
//        cli_bench [--quick] memory TESSALY-CALC NAME OTHER-TESSALY-CALC OTHER-NAME
//        cli_bench [--quick] units TESSALY-CALC UNITS
//        cli_bench [--quick] chart TESSALY-CALC
//        cli_bench [--quick] chart-size TESSALY-CALC
// --quick makes every count a hundred times smaller: the rows, not the figures.
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

namespace {

typedef std::vector<std::string> Words;

const std::vector<Words> Computations = {
    {"resonance", "--inductance", "10", "--capacitance", "100"},
    {"capacitive-reactance", "--frequency", "7", "--capacitance", "100", "--capacitance-unit", "pf"},
    {"inductive-reactance", "--compute", "inductance", "--frequency", "7", "--reactance", "500"},
    {"wavelength", "--frequency", "7", "--length-unit", "cm"},
    {"air-inductor", "--turns", "10", "--diameter", "2.54", "--length", "2.54"},
    {"toroid", "--inductance", "110", "--al", "1.1"},
    {"thermistor", "--r25", "10000", "--beta", "3950", "--temperature", "0"},
};

int scale = 1;  // 100 with --quick

double Now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Runs the program with its arguments, standard input from a file and
// standard output to another; false unless it exits 0, or 1 where failed
// lines are allowed (a batch with the pages' messages in it). The peak
// resident kilobytes of the process, when asked for.
bool Run(const Words &command, const char *input, const char *output, bool messages = false, long *peak = nullptr)
{
    Words copies = command;
    std::vector<char *> argv;
    for (std::string &word : copies)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage;
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid)
        return false;
    if (peak)
        *peak = usage.ru_maxrss;
    return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || (messages && WEXITSTATUS(status) == 1));
}

[[noreturn]] void Fail(const std::string &what)
{
    fprintf(stderr, "cli_bench: %s\n", what.c_str());
    exit(1);
}

std::string Temporary()
{
    char path[] = "/tmp/cli_bench.XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        Fail("no temporary file");
    close(fd);
    return path;
}

struct Scratch {
    std::string input = Temporary(), output = Temporary(), other = Temporary();
    ~Scratch()
    {
        unlink(input.c_str());
        unlink(output.c_str());
        unlink(other.c_str());
    }
};

void WriteFile(const std::string &path, const std::string &text)
{
    FILE *file = fopen(path.c_str(), "w");
    if (!file || fwrite(text.data(), 1, text.size(), file) != text.size() || fclose(file) != 0)
        Fail("cannot write " + path);
}

long CountLines(const std::string &path)
{
    FILE *file = fopen(path.c_str(), "r");
    if (!file)
        Fail("cannot read " + path);
    long lines = 0;
    int c;
    while ((c = getc(file)) != EOF)
        lines += c == '\n';
    fclose(file);
    return lines;
}

// One command over an input: runs it once into a file and checks that it
// wrote the lines expected (any number when lines is -1), the first of them
// `first` when given, then times one more run to /dev/null. Seconds.
double Time(const Words &command, const std::string &input, long lines, const std::string &output,
            const char *first = nullptr, bool messages = false)
{
    const std::string name = command[0] + " " + command[1];
    if (!Run(command, input.c_str(), output.c_str(), messages))
        Fail(name + " failed");
    long written = CountLines(output);
    if (lines >= 0 && written != lines)
        Fail(name + " wrote " + std::to_string(written) + " lines where " + std::to_string(lines) + " were expected");
    if (first) {
        char line[256] = "";
        FILE *file = fopen(output.c_str(), "r");
        if (!file || !fgets(line, sizeof line, file))
            Fail("cannot read " + output);
        fclose(file);
        line[strcspn(line, "\n")] = 0;
        if (strcmp(line, first) != 0)
            Fail(name + " wrote '" + line + "' where '" + first + "' was expected");
    }
    double start = Now();
    if (!Run(command, input.c_str(), "/dev/null", messages))
        Fail(name + " failed");
    return Now() - start;
}

// Computations per second, each in a process of its own: each command line
// of `lines` run in turn, `count` processes in all.
double PerProcess(const std::vector<Words> &commands, int count)
{
    double start = Now();
    for (int i = 0; i < count; i++)
        if (!Run(commands[i % commands.size()], "/dev/null", "/dev/null"))
            Fail(commands[i % commands.size()][0] + " failed");
    return count / (Now() - start);
}

std::string Joined(const Words &words)
{
    std::string line;
    for (const std::string &word : words)
        line += (line.empty() ? "" : " ") + word;
    return line;
}

std::string Grouped(long n)
{
    std::string digits = std::to_string(n), text;
    for (size_t i = 0; i < digits.size(); i++)
        text += (i && (digits.size() - i) % 3 == 0 ? "," : "") + digits.substr(i, 1);
    return text;
}

// Whether two outputs are the same bytes, and if not, the first line where
// they differ, as each has it.
std::string Difference(const std::string &one, const std::string &two)
{
    FILE *a = fopen(one.c_str(), "r"), *b = fopen(two.c_str(), "r");
    if (!a || !b)
        Fail("cannot read the outputs");
    std::string line;  // so far the same in both
    long number = 1;
    int x, y;
    while ((x = getc(a)) == (y = getc(b)) && x != EOF) {
        line = x == '\n' ? "" : line + char(x);
        number += x == '\n';
    }
    std::string said = "the same bytes";
    if (x != y) {
        std::string restA = line, restB = line;
        for (; x != EOF && x != '\n' && restA.size() < 60; x = getc(a))
            restA += char(x);
        for (; y != EOF && y != '\n' && restB.size() < 60; y = getc(b))
            restB += char(y);
        said = "differs from line " + std::to_string(number) + ": '" + restA + "' where it was '" + restB + "'";
    }
    fclose(a);
    fclose(b);
    return said;
}

void Row(const std::string &measure, const std::string &ours, double a, const std::string &theirs, double b)
{
    printf("%s\t%s\t%.0f\t%s\t%.0f\n", measure.c_str(), ours.c_str(), a, theirs.c_str(), b);
    fflush(stdout);
}

void Processes(const std::string &program)
{
    Scratch scratch;
    const long lines = 200000 / scale;
    std::string text;
    for (long i = 0; i < lines; i++)
        text += Joined(Computations[i % Computations.size()]) + "\n";
    WriteFile(scratch.input, text);
    std::vector<Words> commands;
    for (const Words &computation : Computations) {
        commands.push_back({program});
        commands.back().insert(commands.back().end(), computation.begin(), computation.end());
    }
    double perProcess = PerProcess(commands, 2000 / scale);
    double batch = lines / Time({program, "batch"}, scratch.input, lines, scratch.output);
    Row("computations per second, the seven calculators in turn", "tessaly-calc batch of " + Grouped(lines) + " lines",
        batch, "one tessaly-calc process each", perProcess);
}

// The lines of a file, at most count of them.
std::string FirstLines(const std::string &path, long count)
{
    FILE *file = fopen(path.c_str(), "r");
    if (!file)
        Fail("cannot read " + path);
    std::string text;
    int c;
    while (count > 0 && (c = getc(file)) != EOF) {
        text += static_cast<char>(c);
        count -= c == '\n';
    }
    fclose(file);
    return text;
}

// The two builds take turns on the same inputs: a mixed batch (as
// bench/mixed_input makes it), the seven commands in turn, long sweeps.
void Compare(const std::string &mixed, const std::string &program, const std::string &name, const std::string &other,
             const std::string &otherName)
{
    Scratch scratch;
    const long mixedLines = 100000 / scale;
    WriteFile(scratch.input, FirstLines(mixed, mixedLines));
    double now = Time({program, "batch"}, scratch.input, -1, scratch.output, nullptr, true);
    double then = Time({other, "batch"}, scratch.input, -1, scratch.other, nullptr, true);
    std::string same = "output against " + otherName + ": mixed batch " + Difference(scratch.output, scratch.other);
    Row("batch lines per second, a mixed batch of " + Grouped(mixedLines) + " lines", name, mixedLines / now, otherName,
        mixedLines / then);

    const long lines = 200000 / scale;
    std::string text;
    for (long i = 0; i < lines; i++)
        text += Joined(Computations[i % Computations.size()]) + "\n";
    WriteFile(scratch.input, text);
    now = Time({program, "batch"}, scratch.input, lines, scratch.output);
    then = Time({other, "batch"}, scratch.input, lines, scratch.other);
    same += "; seven commands " + Difference(scratch.output, scratch.other);
    Row("batch lines per second, the seven calculators in turn, " + Grouped(lines) + " lines", name, lines / now,
        otherName, lines / then);

    const long points = 1000000 / scale;
    const std::string sweep = "inductance=1:" + std::to_string(points) + ":1";
    for (const char *format : {"text", "csv", "json"}) {
        long expected = points + (strcmp(format, "csv") == 0);  // its header
        Words command = {"", "resonance", "--capacitance", "100", "--sweep", sweep, "--format", format};
        command[0] = program;
        now = Time(command, "/dev/null", expected, scratch.output);
        command[0] = other;
        then = Time(command, "/dev/null", expected, scratch.other);
        same += std::string("; --format ") + format + " " + Difference(scratch.output, scratch.other);
        Row(std::string("sweep points per second, ") + Grouped(points) + " points, --format " + format, name,
            points / now, otherName, points / then);
    }
    printf("%s\n", same.c_str());
}

// Resonance of 1 to 1000 uH with 100 pF, in kHz: the same computations for
// both, tessaly-calc with its own defaults and units given the formula.
void Units(const std::string &program, const std::string &units)
{
    Scratch scratch;
    const long lines = 100000 / scale;
    const int processes = 500 / scale;
    std::string ours, theirs;
    std::vector<Words> ourCommands, theirCommands;
    for (long i = 0; i < lines; i++) {
        std::string inductance = std::to_string(1 + i % 1000);
        ours += "resonance --inductance " + inductance + " --capacitance 100\n";
        std::string formula = "1/(2 pi sqrt(" + inductance + " microhenry 100 picofarad))";
        theirs += formula + "\nkHz\n";
        if (i < processes) {
            ourCommands.push_back({program, "resonance", "--inductance", inductance, "--capacitance", "100"});
            theirCommands.push_back({units, "--terse", formula, "kHz"});
        }
    }
    // One process of each in turn, so that both see the same machine.
    double a = 0, b = 0;
    for (int i = 0; i < processes; i++) {
        a += 1 / PerProcess({ourCommands[i]}, 1);
        b += 1 / PerProcess({theirCommands[i]}, 1);
    }
    a = processes / a;
    b = processes / b;
    Row("resonance computations per second, one process each", "tessaly-calc", a, "GNU units", b);
    WriteFile(scratch.input, ours);
    a = lines / Time({program, "batch"}, scratch.input, lines, scratch.output, "frequency 15915.963867 kHz");
    std::string theirInput = Temporary();
    WriteFile(theirInput, theirs);
    b = lines / Time({units, "--terse"}, theirInput, lines, scratch.output, "15915.494");
    unlink(theirInput.c_str());
    Row("resonance computations per second, " + Grouped(lines) + " on one standard input", "tessaly-calc batch", a,
        "GNU units --terse", b);
}

// The peak resident memory of a million-point sweep as a CSV table, the
// two builds taking turns, in megabytes.
void Memory(const std::string &program, const std::string &name, const std::string &other, const std::string &otherName)
{
    Scratch scratch;
    const long points = 1000000 / scale;
    Words command = {"",         "resonance", "--capacitance",
                     "100",      "--sweep",   "inductance=1:" + std::to_string(points) + ":1",
                     "--format", "csv"};
    long peaks[2];
    for (int side = 0; side < 2; side++) {
        command[0] = side ? other : program;
        if (!Run(command, "/dev/null", scratch.output.c_str(), false, &peaks[side]))
            Fail(command[0] + " failed");
        if (CountLines(scratch.output) != points + 1)
            Fail(command[0] + " wrote too few lines");
    }
    printf("peak memory of a %s-point sweep, --format csv\t%s\t%.1f\t%s\t%.1f\n", Grouped(points).c_str(), name.c_str(),
           peaks[0] / 1024.0, otherName.c_str(), peaks[1] / 1024.0);
    fflush(stdout);
}

long FileSize(const std::string &path)
{
    FILE *file = fopen(path.c_str(), "rb");
    if (!file || fseek(file, 0, SEEK_END) != 0)
        Fail("cannot read " + path);
    long size = ftell(file);
    fclose(file);
    return size;
}

// A sweep of a million points drawn as a chart and written as a table: the
// points per second of each, or the kilobytes each writes.
void Chart(const std::string &program, bool sizes)
{
    Scratch scratch;
    const long points = 1000000 / scale;
    Words command = {program,    "resonance", "--capacitance",
                     "100",      "--sweep",   "inductance=1:" + std::to_string(points) + ":1",
                     "--format", "csv"};
    double csv = Time(command, "/dev/null", points + 1, scratch.output);
    command.back() = "svg";
    double svg = Time(command, "/dev/null", -1, scratch.other, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    std::string measure = Grouped(points) + " sweep points";
    if (sizes)
        printf("kilobytes written, %s\t--format svg\t%.3f\t--format csv\t%.3f\n", measure.c_str(),
               FileSize(scratch.other) / 1000.0, FileSize(scratch.output) / 1000.0);
    else
        Row("points per second, " + measure + " drawn and tabled", "--format svg", points / svg, "--format csv",
            points / csv);
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--quick") {
        scale = 100;
        args.erase(args.begin());
    }
    if (args.size() == 2 && args[0] == "processes")
        Processes(args[1]);
    else if (args.size() == 6 && args[0] == "compare")
        Compare(args[1], args[2], args[3], args[4], args[5]);
    else if (args.size() == 5 && args[0] == "memory")
        Memory(args[1], args[2], args[3], args[4]);
    else if (args.size() == 3 && args[0] == "units")
        Units(args[1], args[2]);
    else if (args.size() == 2 && (args[0] == "chart" || args[0] == "chart-size"))
        Chart(args[1], args[0] == "chart-size");
    else {
        fprintf(stderr,
                "usage: cli_bench [--quick] processes TESSALY-CALC\n"
                "       cli_bench [--quick] compare MIXED-BATCH TESSALY-CALC NAME OTHER-TESSALY-CALC OTHER-NAME\n"
                "       cli_bench [--quick] memory TESSALY-CALC NAME OTHER-TESSALY-CALC OTHER-NAME\n"
                "       cli_bench [--quick] units TESSALY-CALC UNITS\n"
                "       cli_bench [--quick] chart|chart-size TESSALY-CALC\n");
        return 2;
    }
    return 0;
}
