// What the parts of tessaly-calc share: the command tables, the program's own
// options, a parsed command line, the computations on reused pages, and
// standard output with its errors kept. The program is main and this.
#pragma once

#include "calculators.h"
#include "decimal.h"

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

extern const char Program[];

enum ExitStatus { Computed = 0, InputError = 1, UsageError = 2, OutputLost = 3 };

// One quantity of a command: its page's published description (its name
// is the option's and the output's), with tessaly-calc's own words for it.
struct Quantity : QuantityDescription {
    const char *description;  // its line in the help
    const char *unitOption;   // nullptr for a field without a unit drop-down
};

// A command for each calculator page, in the order of the page table.
struct Command {
    const char *name;
    const char *summary;
    const char *notes;  // printed under the usage line of its help
    const PageDescription *description;
    const Quantity *quantities;
    int count;
};

const Command *CommandList();
int CommandCount();

const Command *FindCommand(std::string_view name);
const char *MeaningOf(const UnitList &units, int index);
// The quantities whose unit option is the first of its drop-down, so that a
// drop-down shared by several fields is listed once.
std::vector<const Quantity *> UnitSelectors(const Command &command);
std::vector<std::string> ComputableNames(const Command &command);
std::vector<std::string> UnitTexts(const UnitList &units);
// "a", "a or b", "a, b or c"
std::string Alternatives(const std::vector<std::string> &words);

// The program's own options, apart from the quantities: where each may be
// given, the value it takes and its help, for parsing, --help, the manual
// page and the completion alike.
enum class OptionName { Format, Sweep, Steps, XScale, YScale, Help, Version };
enum OptionScope { AfterProgram = 1, AfterCommand = 2, AfterBatch = 4 };

struct OptionForm {
    const char *value;  // the value's name in the help, nullptr for none
    const char *text;
};

struct ProgramOption {
    OptionName which;
    const char *name;  // without its dashes
    char letter;       // its one-letter form, 0 for none
    unsigned scopes;   // OptionScope bits
    OptionForm forms[3];
};

extern const ProgramOption ProgramOptions[];
extern const int ProgramOptionCount;
const ProgramOption &OptionOf(OptionName which);

void PrintProgramHelp();
void PrintCommandHelp(const Command &command);
void PrintBatchHelp();
// The manual page and the bash completion, from the tables --help prints.
std::string ManualPage();
std::string BashCompletion();

enum class Format { Text, Csv, Json, Svg };
// A chart's axis; Unset where no option chose, which draws as Auto.
enum class Scale { Unset, Auto, Linear, Log };

// A swept quantity, its points checked before any computation: a list's
// items as written, a range's exact decimals. A range's texts are kept
// only for a chart, which looks at them all; a table walks them as it
// computes, holding one at a time.
struct Sweep {
    const Quantity *quantity = nullptr;
    std::string spec;    // as given, for messages
    bool range = false;  // from:to[:step]; otherwise a list
    bool stepGiven = false;
    Decimal from, to, step;
    long steps = 0;  // the request's --steps, for FROM:TO
    long count = 0;  // its points
    PointTexts points;
};

struct Field {
    int control;
    std::string_view text;  // in the words the request was read from
};

struct UnitChoice {
    int control;
    int index;
};

uint64_t NewSerial();

struct Request {
    const Command *command = nullptr;
    bool help = false;
    Format format = Format::Text;
    bool formatGiven = false;
    int computeRadio = 0;       // 0: the page's default
    std::vector<Field> fields;  // texts typed, in the order given
    std::vector<UnitChoice> units;
    std::vector<Sweep> sweeps;  // outer first
    long steps = 0;             // --steps N, 0 when not given
    Scale xScale = Scale::Unset, yScale = Scale::Unset;
    // A range's points worked out again as a table is written, not kept:
    // tessaly-calc's own choice, which Clear leaves as it is. A chart, and
    // ComputePoint, need them kept.
    bool walkPoints = false;
    // Names what the request holds, for the page prepared from it: new for
    // each request made or cleared.
    uint64_t serial = NewSerial();

    // Empties it for the next one, its storage kept.
    void Clear();
};

// Parses the words after the command name into the request; on a usage
// error gives false with the message. The request's texts point into the
// words, which must outlive it.
bool ParseOptions(const Command &command, const std::vector<std::string_view> &words, Request &request,
                  std::string &error);
// The words after "batch": its format, or help.
bool ParseBatchOptions(const std::vector<std::string_view> &words, Format &format, bool &help, std::string &error);
bool ReadFormat(std::string_view text, Format &format);
// An argument as a message may show it: control and non-ASCII bytes
// escaped, and cut when very long.
std::string Printable(std::string_view argument);

// Checks the sweeps of a request and works out their points, before
// anything is computed.
bool ResolveSweeps(Request &request, std::string &error);
bool ParseSweep(const Command &command, std::string_view spec, Sweep &sweep, std::string &error);
long PointCount(const Request &request);
// Gives each point of the sweep to the sink in turn, from its kept texts
// or worked out again as they were checked.
void WalkPoints(const Sweep &sweep, PointSink &sink);

// The quantity a request computes: the one whose button its --compute, or
// else the page's default, leaves checked; -1 on a page without buttons.
int TargetOf(const Command &command, int computeRadio);

struct MemoryPage;

// One computation: the page as the calculator left it, which fields it
// wrote and read, and its message if it ended on one. Valid until the next
// computation.
struct Outcome {
    const Command *command = nullptr;
    MemoryPage *page = nullptr;
    const size_t *fields = nullptr;  // the page's slot of each quantity's field
    const size_t *units = nullptr;   // and of its unit drop-down
    bool computed = false;
    const std::string *message = nullptr;  // the page's message, if it gave one

    const std::string &Text(int q) const;
    const std::string &UnitText(int q) const;  // "" without units
    bool Written(int q) const;
    bool Read(int q) const;
};

// Point index of the request's sweeps (the last sweep varying fastest), on
// the command's page as a user would fill it: the button, the units, the
// texts, the point; then OK. The points must be kept (see walkPoints).
Outcome ComputePoint(const Request &request, long index);

// Standard output, every write checked: after the first failure nothing
// more is written and the run ends with OutputLost. Held in one buffer and
// written in large blocks, or at once to a terminal.
void Emit(std::string_view text);
std::string &OutputBuffer();  // to append to, then EndOutput
void EndOutput();
void FlushOutput();
// Everything made kept in OutputBuffer and never written, for a caller that
// reads it back and empties it itself (the fuzz target).
void HoldOutput();
// The output's bytes as made, with no CR LF on Windows: for a file format.
void KeepLineEnds();
bool OutputFailed();
// Flushes and closes standard output; on a write error says so on standard
// error and gives OutputLost, otherwise the status given.
int FinishOutput(int status);
// "tessaly-calc: message" on standard error, after what standard output holds.
void Complain(std::string_view message);

// The results of one request in its format: a table of points, or the
// fields of one computation. line is the batch line number, 0 outside batch.
struct TableState {
    std::string lastHeader;  // CSV prints its header again when the columns change
    std::string header;      // the one being made
    std::string cell;        // and its cell being made
    size_t columns = 0;
    // What the last row's header was made from.
    const Command *command = nullptr;
    bool numbered = false;
    std::vector<std::string> units;
};
void EmitOutcome(const Request &request, const Outcome &outcome, long line, TableState &state);
// A batch line that is not a command: its error in the row of its result.
void EmitLineError(Format format, long line, std::string_view message, TableState &state);
// Text as every format shows it: controls (C0, C1, DEL, the bidirectional
// ones) and bytes that are not UTF-8 as U+FFFD; in a CSV cell with its
// quotes doubled.
void AppendShown(std::string &out, std::string_view text, bool doubleQuotes);

int RunRequest(const Request &request, long line, TableState &state);

// A sweep as an SVG chart (chart.cpp): its options checked once the sweeps
// are resolved, and the chart drawn, titled with the command as typed.
bool ReadScale(std::string_view text, Scale &scale);
bool CheckChart(const Request &request, std::string &error);
// A quantity's unit as a chart's axis writes it ("MHz" for the list's
// "mHz", "µH per 100 turns" for al); empty for none.
std::string UnitSymbol(std::string_view quantity, std::string_view unit);
std::string TypedCommand(int argc, char **argv);
int DrawChart(const Request &request, const std::string &typed);
// A batch line's command read into a request, its words kept for the
// request to point into; false with the message for a line that is not one.
struct BatchLine {
    std::string storage;
    std::vector<std::string_view> words, options;

    bool Parse(std::string_view line, Format format, Request &request, std::string &error);
};
int RunBatch(const std::vector<std::string_view> &words);
// The whole program, as main calls it.
int RunProgram(int argc, char **argv);
