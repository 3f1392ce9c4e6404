// tessaly-calc: Tessaly's calculators from the command line. A sub-command
// fills an in-memory page from its options, runs the page's own creation and
// compute routines, and prints the fields the routine wrote, once or for
// each point of a sweep, or for each line of a batch: the digits and the
// messages are the window's own, because the code is.
#include "cli.h"
#include "memory_page.h"
#include "version.h"

#include <signal.h>
#include <stdio.h>

#include <algorithm>

namespace {

// A memory page that also records which fields were written, so that a
// result equal to what the field already held is printed all the same.
struct RecordingPage {
    MemoryPage memory;
    std::vector<int> written;
};

MemoryPage *MemoryOf(PageWindow window)
{
    return &static_cast<RecordingPage *>(window)->memory;
}

bool RecordingIsButtonChecked(PageWindow window, int id)
{
    return MemoryPageControls.IsButtonChecked(MemoryOf(window), id);
}

void RecordingCheckButton(PageWindow window, int id)
{
    MemoryPageControls.CheckButton(MemoryOf(window), id);
}

void RecordingAddUnitText(PageWindow window, int id, const char *text)
{
    MemoryPageControls.AddUnitText(MemoryOf(window), id, text);
}

void RecordingSelectUnitText(PageWindow window, int id, const char *text)
{
    MemoryPageControls.SelectUnitText(MemoryOf(window), id, text);
}

int RecordingGetUnitSelection(PageWindow window, int id)
{
    return MemoryPageControls.GetUnitSelection(MemoryOf(window), id);
}

int RecordingGetFieldText(PageWindow window, int id, char *buffer)
{
    return MemoryPageControls.GetFieldText(MemoryOf(window), id, buffer);
}

void RecordingSetFieldText(PageWindow window, int id, const char *text)
{
    static_cast<RecordingPage *>(window)->written.push_back(id);
    MemoryPageControls.SetFieldText(MemoryOf(window), id, text);
}

void RecordingSetPageText(PageWindow window, const char *text)
{
    MemoryPageControls.SetPageText(MemoryOf(window), text);
}

void RecordingShowErrorBox(PageWindow window, const char *title, const char *text)
{
    MemoryPageControls.ShowErrorBox(MemoryOf(window), title, text);
}

void RecordingFocusControl(PageWindow window, int id)
{
    MemoryPageControls.FocusControl(MemoryOf(window), id);
}

const PageControls RecordingPageControls = {
    RecordingIsButtonChecked,  RecordingCheckButton,      RecordingAddUnitText,
    RecordingSelectUnitText,   RecordingGetUnitSelection, RecordingGetFieldText,
    RecordingSetFieldText,     RecordingSetPageText,      RecordingShowErrorBox,
    RecordingFocusControl,
};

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
int RunProgramOption(const std::string &option, int argc, char **argv)
{
    if (argc > 2)
        return Usage("unexpected argument '" + Printable(argv[2]) + "' after '" + option + "'", nullptr);
    if (option == "--version")
        Emit(std::string(Program) + " " + TESSALY_VERSION_TEXT + "\n");
    else
        PrintProgramHelp();
    return Computed;
}

}  // namespace

Outcome ComputePoint(const Request &request, const std::vector<Field> &points)
{
    const Command &command = *request.command;
    RecordingPage recording;
    Page page = {&RecordingPageControls, &recording};
    MemoryPage &memory = recording.memory;
    command.page->Create(page);
    // As a user would: the button, the units, then the texts.
    if (request.computeRadio)
        memory.Click(request.computeRadio);
    for (const UnitChoice &unit : request.units)
        memory.Choose(unit.control, unit.index);
    for (const Field &field : request.fields)
        memory.Type(field.control, field.text);
    for (const Field &point : points)
        memory.Type(point.control, point.text);

    recording.written.clear();
    Outcome outcome;
    outcome.computed = command.page->Compute(page) != 0;
    if (!memory.errorBoxes.empty())
        outcome.message = memory.errorBoxes[0].text;
    for (int q = 0; q < command.count; q++) {
        const Quantity &quantity = command.quantities[q];
        const std::vector<int> &written = recording.written;
        outcome.texts.push_back(memory.Text(quantity.field));
        outcome.unitTexts.push_back(quantity.unitOption ? memory.Text(quantity.unitControl) : "");
        outcome.written.push_back(std::find(written.begin(), written.end(), quantity.field) != written.end());
        if (quantity.radio && memory.Checked(quantity.radio))
            outcome.target = q;
    }
    return outcome;
}

int RunRequest(Request &request, long line, TableState &state)
{
    int status = Computed;
    long count = PointCount(request);
    for (long i = 0; i < count && !OutputFailed(); i++) {
        Outcome outcome = ComputePoint(request, SweepPoints(request, i));
        // A page also ends silently, on a unit drop-down without a selection.
        if (!outcome.computed)
            status = InputError;
        EmitOutcome(request, outcome, line, state);
    }
    return status;
}

int main(int argc, char **argv)
{
#ifdef SIGPIPE
    // A reader that went away is a write error to report, not a silent death.
    signal(SIGPIPE, SIG_IGN);
#endif
    if (argc < 2)
        return Usage("no command given", nullptr);
    std::string first = argv[1];
    if (first == "-h")
        first = "--help";
    if (first == "--help" || first == "--version")
        return FinishOutput(RunProgramOption(first, argc, argv));
    if (first.size() > 1 && first[0] == '-')
        return Usage("unknown option '" + Printable(first) + "'", nullptr);
    std::vector<std::string> words(argv + 2, argv + argc);
    if (first == "batch")
        return FinishOutput(RunBatch(words));
    const Command *command = FindCommand(first);
    if (!command)
        return Usage("unknown command '" + Printable(first) + "'", nullptr);

    Request request;
    std::string error;
    if (!ParseOptions(*command, words, request, error))
        return Usage(error, command->name);
    if (request.help) {
        PrintCommandHelp(*command);
        return FinishOutput(Computed);
    }
    TableState state;
    return FinishOutput(RunRequest(request, 0, state));
}
