// The program as a whole: the word after its name decides between a
// command, batch and the program's own options.
#include "cli.h"
#include "version.h"

#include <signal.h>
#include <stdio.h>

namespace {

// Returns the exit status, so a caller can write return Usage(...) and report and leave in one
// step. A null command points to the program's own help; a command's name points to that
// command's.
int Usage(const std::string &message, const char *command)
{
    Complain(message);
    if (command)
        fprintf(stderr, "Try '%s %s --help'.\n", Program, command);
    else
        fprintf(stderr, "Try '%s --help'.\n", Program);
    return UsageError;
}

// The program's own options, which stand alone.
int RunProgramOption(const ProgramOption &option, int argc, char **argv)
{
    std::string shown = std::string("--") + option.name;
    // argv[1] is the option itself, so argv[2] is the first word too many: "--version x" is
    // refused and names x.
    if (argc > 2)
        return Usage("unexpected argument '" + Printable(argv[2]) + "' after '" + shown + "'", nullptr);
    if (option.which == OptionName::Version)
        Emit(std::string(Program) + " " + TESSALY_VERSION_TEXT + "\n");
    else
        PrintProgramHelp();
    return Computed;
}

// Gives null for an option that lacks the AfterProgram scope, so RunProgram then refuses it as
// unknown.
const ProgramOption *ProgramLevelOption(const std::string &word)
{
    for (int i = 0; i < ProgramOptionCount; i++) {
        const ProgramOption &option = ProgramOptions[i];
        if ((option.scopes & AfterProgram) &&
            (word == std::string("--") + option.name || (option.letter && word == std::string("-") + option.letter)))
            return &option;
    }
    return nullptr;
}

}  // namespace

int RunProgram(int argc, char **argv)
{
#ifdef SIGPIPE
    // A reader that went away is a write error to report, not a silent death.
    signal(SIGPIPE, SIG_IGN);
#endif
    if (argc < 2)
        return Usage("no command given", nullptr);
    std::string first = argv[1];
    // Has to come before the test for a leading '-', which would refuse these options too.
    if (const ProgramOption *option = ProgramLevelOption(first))
        return FinishOutput(RunProgramOption(*option, argc, argv));
    // A lone "-" is not taken for an option and goes on to the command lookup.
    if (first.size() > 1 && first[0] == '-')
        return Usage("unknown option '" + Printable(first) + "'", nullptr);
    // These are views into argv, not copies; argc is at least 2 here, so the range is valid, if
    // perhaps empty.
    std::vector<std::string_view> words(argv + 2, argv + argc);
    if (first == "batch")
        return FinishOutput(RunBatch(words));
    const Command *command = FindCommand(first);
    if (!command)
        return Usage("unknown command '" + Printable(first) + "'", nullptr);

    Request request;
    // Lets ResolveSweeps only count a range's points, which are then worked out again as they are
    // used; an SVG chart keeps its points all the same.
    request.walkPoints = true;
    std::string error;
    if (!ParseOptions(*command, words, request, error))
        return Usage(error, command->name);
    // Tested before the format, so --help wins over a request for a chart.
    if (request.help) {
        PrintCommandHelp(*command);
        return FinishOutput(Computed);
    }
    if (request.format == Format::Svg)
        return FinishOutput(DrawChart(request, TypedCommand(argc, argv)));
    TableState state;
    return FinishOutput(RunRequest(request, 0, state));
}
