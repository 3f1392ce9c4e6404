// tessaly-calc's batch against one process per computation, natively: the
// same commands, each calculator in turn, with standard output to
// /dev/null. The batch's time includes its own start-up.
// Usage: cli_bench TESSALY-CALC
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

namespace {

const std::vector<std::vector<std::string>> Computations = {
    {"resonance", "--inductance", "10", "--capacitance", "100"},
    {"capacitive-reactance", "--frequency", "7", "--capacitance", "100", "--capacitance-unit", "pf"},
    {"inductive-reactance", "--compute", "inductance", "--frequency", "7", "--reactance", "500"},
    {"wavelength", "--frequency", "7", "--length-unit", "cm"},
    {"air-inductor", "--turns", "10", "--diameter", "2.54", "--length", "2.54"},
    {"toroid", "--inductance", "110", "--al", "1.1"},
    {"thermistor", "--r25", "10000", "--beta", "3950", "--temperature", "0"},
};

const int Processes = 2000;
const int BatchLines = 200000;

double Now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Runs the program once with the arguments, input from the file (or
// /dev/null), output to /dev/null; false unless it exits 0.
bool Run(const char *program, const std::vector<std::string> &arguments, const char *input)
{
    std::vector<std::string> copies = arguments;
    std::vector<char *> argv = {const_cast<char *>(program)};
    for (std::string &argument : copies)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: cli_bench TESSALY-CALC\n");
        return 2;
    }
    const char *program = argv[1];

    double start = Now();
    for (int i = 0; i < Processes; i++)
        if (!Run(program, Computations[i % Computations.size()], "/dev/null")) {
            fprintf(stderr, "cli_bench: a computation failed\n");
            return 1;
        }
    double perProcess = Processes / (Now() - start);

    char input[] = "/tmp/cli_bench.XXXXXX";
    int fd = mkstemp(input);
    FILE *file = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (!file)
        return 1;
    for (int i = 0; i < BatchLines; i++) {
        const std::vector<std::string> &computation = Computations[i % Computations.size()];
        for (size_t w = 0; w < computation.size(); w++)
            fprintf(file, "%s%s", w ? " " : "", computation[w].c_str());
        fputc('\n', file);
    }
    fclose(file);
    start = Now();
    bool ran = Run(program, {"batch"}, input);
    double batch = BatchLines / (Now() - start);
    unlink(input);
    if (!ran) {
        fprintf(stderr, "cli_bench: the batch failed\n");
        return 1;
    }
    printf("tessaly-calc, %d processes: %.0f computations/s; batch of %d lines: %.0f computations/s; ratio %.0f\n",
           Processes, perProcess, BatchLines, batch, batch / perProcess);
    return 0;
}
