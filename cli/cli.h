// What the parts of tessaly-calc share: the command tables, a parsed command
// line, one computation's outcome, and standard output with its errors kept.
#pragma once

#include "calculators.h"

#include <string>
#include <vector>

extern const char Program[];

enum ExitStatus { Computed = 0, InputError = 1, UsageError = 2, OutputLost = 3 };

// One quantity of a page: its option (and output) name, its field, its unit
// drop-down, and the "Computing" button that makes it the target.
struct Quantity {
    const char *name;
    const char *description;
    int field;
    const char *unitOption;  // nullptr for a field without a unit drop-down
    int unitControl;
    const UnitList *units;
    int radio;  // 0 when no button computes it
};

struct Command {
    const char *name;
    const char *summary;
    const char *notes;  // printed under the usage line of its help
    const CalculatorPage *page;
    const Quantity *quantities;
    int count;
};

extern const Command Commands[];
extern const int CommandCount;

const Command *FindCommand(const std::string &name);
const char *MeaningOf(const UnitList &units, int index);
// The quantities whose unit option is the first of its drop-down, so that a
// drop-down shared by several fields is listed once.
std::vector<const Quantity *> UnitSelectors(const Command &command);
std::vector<std::string> ComputableNames(const Command &command);
std::vector<std::string> UnitTexts(const UnitList &units);
// "a", "a or b", "a, b or c"
std::string Alternatives(const std::vector<std::string> &words);

void PrintProgramHelp();
void PrintCommandHelp(const Command &command);
void PrintBatchHelp();
// The manual page and the bash completion, from the tables --help prints.
std::string ManualPage();
std::string BashCompletion();

enum class Format { Text, Csv, Json };

// A swept quantity. Its points are from + i * step for i below count, the
// last one to itself when the step lands on it; or the listed values.
struct Sweep {
    const Quantity *quantity = nullptr;
    std::string spec;  // as given, for messages
    bool range = false;  // from:to[:step]; otherwise a list
    bool stepGiven = false;
    double from = 0, to = 0, step = 0;
    long count = 0;
    std::vector<double> values;
};

struct Field {
    int control;
    std::string text;
};

struct UnitChoice {
    int control;
    int index;
};

struct Request {
    const Command *command = nullptr;
    bool help = false;
    Format format = Format::Text;
    bool formatGiven = false;
    int computeRadio = 0;         // 0: the page's default
    std::vector<Field> fields;    // texts typed, in the order given
    std::vector<UnitChoice> units;
    std::vector<Sweep> sweeps;    // outer first
    long steps = 0;               // --steps N, 0 when not given
};

// Parses the words after the command name into the request; on a usage
// error gives false with the message.
bool ParseOptions(const Command &command, const std::vector<std::string> &words, Request &request,
                  std::string &error);
bool ReadFormat(const std::string &text, Format &format);
// An argument as a message may show it: control and non-ASCII bytes
// escaped, and cut when very long.
std::string Printable(const std::string &argument);

// Checks the sweeps of a request (their points, the limit, --steps) before
// anything is computed.
bool ResolveSweeps(Request &request, std::string &error);
long PointCount(const Request &request);
// The fields of point index of the request's sweeps, the last sweep
// varying fastest.
std::vector<Field> SweepPoints(const Request &request, long index);
// The text a point puts into its field: the program's own number text, with
// more decimals than six only where six would not hold the value as read.
std::string PointText(double value);
bool ParseSweep(const Command &command, const std::string &spec, Sweep &sweep, std::string &error);

// One computation on a fresh page: the field texts afterwards, which ones
// the page wrote, and the page's message if it ended on one.
struct Outcome {
    std::vector<std::string> texts;      // by quantity, in table order
    std::vector<std::string> unitTexts;  // by quantity, "" without units
    std::vector<bool> written;
    bool computed = false;
    int target = -1;  // the quantity whose button is checked, -1 for none
    std::string message;  // the page's message; empty when it computed or ended silently
};

Outcome ComputePoint(const Request &request, const std::vector<Field> &points);

// Standard output, every write checked: after the first failure nothing
// more is written and the run ends with OutputLost.
void Emit(const std::string &text);
bool OutputFailed();
// Flushes and closes standard output; on a write error says so on standard
// error and gives OutputLost, otherwise the status given.
int FinishOutput(int status);
void Complain(const std::string &message);  // "tessaly-calc: message" on standard error

// The results of one request in its format: a table of points, or the
// fields of one computation. line is the batch line number, 0 outside batch.
struct TableState {
    std::string lastHeader;  // CSV prints its header again when the columns change
    size_t columns = 0;
};
void EmitOutcome(const Request &request, const Outcome &outcome, long line, TableState &state);
// A batch line that is not a command: its error in the row of its result.
void EmitLineError(Format format, long line, const std::string &message, TableState &state);

int RunRequest(Request &request, long line, TableState &state);
int RunBatch(const std::vector<std::string> &words);
