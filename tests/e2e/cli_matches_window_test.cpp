// tessaly-calc.exe and the real window, given the same inputs, show the same
// texts: the results with their units, and the messages of input errors.
#include "page_table.h"
#include "driver.h"
#include "exp_log_cases.h"
#include "find_quantity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What one run of the program left behind. The status stays DWORD(-1) if the pipes or the process
// couldn't be made, which matches none of the statuses the tests expect. Both texts have their CRs
// removed.
struct Outcome {
    DWORD status;
    std::string out;
    std::string err;
};

// The program is looked for in the folder of the running test, not in the current directory. The +
// 1 keeps the separator; with no separator at all, npos + 1 wraps to 0 and the bare file name is
// left.
std::string ProgramPath()
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text(path, length);
    return text.substr(0, text.find_last_of("\\/") + 1) + "tessaly-calc.exe";
}

// An argument as the C runtime splits a command line: backslashes are
// literal except before a quote.
std::string Quoted(const std::string &argument)
{
    // Quotes go round every argument, needed or not, so that an empty text or a single space still
    // arrives as an argument of its own.
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            backslashes++;
            continue;
        }
        // Held-back backslashes are written once the next character is known. Before an ordinary
        // character they stay as they are; before a quote they are doubled and one more escapes
        // the quote. So 6.86" becomes 6.86\", and one backslash before a quote becomes three.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote follows here, so trailing backslashes are doubled or the last would escape
    // it.
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

// Reads until every write end of the pipe is closed, then closes the handle, which the caller must
// not use again.
std::string ReadAll(HANDLE pipe)
{
    std::string text;
    char buffer[4096];
    DWORD got;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(pipe);
    // a console program's text mode ends its lines with CR LF
    std::string lines;
    for (char c : text)
        if (c != '\r')
            lines += c;
    return lines;
}

// Where the program's standard output goes: a pipe read to the end, a pipe
// whose reading end is closed before it starts, or nowhere at all.
enum class Output { Read, Unread, None };

// Standard input is the file named, if any.
Outcome RunCalc(const std::vector<std::string> &arguments, Output output = Output::Read, const char *input = nullptr)
{
    Outcome outcome = {DWORD(-1), "", ""};
    std::string path = ProgramPath();
    std::string commandLine = Quoted(path);
    for (const std::string &argument : arguments)
        commandLine += " " + Quoted(argument);

    // Makes both ends of each pipe inheritable, as the child must inherit the write ends it is
    // given.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0))
        return outcome;
    if (!CreatePipe(&errRead, &errWrite, &inherit, 0)) {
        CloseHandle(outRead);
        CloseHandle(outWrite);
        return outcome;
    }
    // The read ends belong to this process alone, so they are taken out of the inheritance again.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    // Closed before the child starts, so that its very first write already finds no reader;
    // closing it later would leave a race.
    if (output != Output::Read)
        CloseHandle(outRead);
    HANDLE in =
        input ? CreateFileA(input, GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING, 0, nullptr) : nullptr;

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // With this flag the three handles are taken as given, so a null one really means that the
    // child has no such stream.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output == Output::None ? nullptr : outWrite;
    startup.hStdError = errWrite;
    // A file that couldn't be opened is treated like no input at all.
    startup.hStdInput = in == INVALID_HANDLE_VALUE ? nullptr : in;
    PROCESS_INFORMATION process = {};
    // The path names the exact program to run, without a search, and the command line repeats it
    // as the child's first argument. Handles pass to the child only because inheritance is TRUE
    // here.
    BOOL started =
        CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    // Only the child may hold the write ends, or the reads never see the end.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (in && in != INVALID_HANDLE_VALUE)
        CloseHandle(in);
    // Only the read ends are still open at this point; outRead is already closed unless it was to
    // be read.
    if (!started) {
        if (output == Output::Read)
            CloseHandle(outRead);
        CloseHandle(errRead);
        return outcome;
    }
    if (output == Output::Read)
        outcome.out = ReadAll(outRead);
    outcome.err = ReadAll(errRead);
    // The wait comes after the reads: a child with more output than the pipe holds would block on
    // writing, and waiting first would only run into the timeout. A child still running after ten
    // seconds leaves STILL_ACTIVE as the status, which fails the checks.
    WaitForSingleObject(process.hProcess, 10000);
    GetExitCodeProcess(process.hProcess, &outcome.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return outcome;
}

// Runs a computation and the three kinds of information text, each with both ways of losing the
// output. Each must report the loss on standard error and end with status 3, distinct from the 1
// of an input error.
TEST(CliUnderWine, LostOutputIsAnError)
{
    // clang-format off
    const std::vector<std::vector<std::string>> commands = {
        {"resonance", "--inductance", "10", "--capacitance", "100"}, {"--help"}, {"--version"},
        {"wavelength", "--help"}};
    for (const std::vector<std::string> &arguments : commands) {
        for (Output output : {Output::Unread, Output::None}) {
            SCOPED_TRACE(arguments[0] + (output == Output::None ? ", no standard output" : ", a pipe nobody reads"));
            Outcome outcome = RunCalc(arguments, output);
            EXPECT_EQ(outcome.status, 3u);
            // The 45 characters are the message up to and including its last colon; what follows
            // it is not compared.
            EXPECT_EQ(outcome.err.compare(0, 45, "tessaly-calc: write error on standard output:"), 0) << outcome.err;
        }
    }
}

// One option given to both: a field's text, or a unit by its list text.
struct Setting {
    // The option keeps its two leading dashes, since it goes to the command line unchanged and
    // Apply skips them.
    const char *option;
    const char *value;
};

// A field the page writes, as tessaly-calc names and prints it: its quantity.
using Shown = QuantityDescription;

// One set of inputs, turned into a command line for the program and into typing and choices for
// the window. The shown fields must stand in the order in which the program prints them, because
// its whole output is compared with the text built from them.
struct Case {
    const PageDescription *page;
    const char *compute;  // nullptr: the page's default
    std::vector<Setting> settings;
    std::vector<Shown> shown;  // empty: an input error is expected
};

// Finds the page by address, so it must be the very object in PageDescriptions and not a copy. The
// position there is also the position in PageTable. A page not found gives an empty label.
const char *TabOf(const PageDescription &page)
{
    for (int number = 0; number < PageCount; number++)
        if (PageDescriptions[number] == &page)
            return PageTable[number].label;
    return "";
}

// The "Computing" button of the quantity a --compute names; 0 for the default.
int ButtonOf(const PageDescription &page, const char *compute)
{
    // The name must be a quantity of this page, as the result of the search is used without a
    // test.
    return compute ? FindQuantity(page, compute)->button : 0;
}

// The position of a unit in the drop-down, matched exactly, capitals included; -1 if the list
// lacks it.
int UnitIndex(Tessaly &app, int control, const std::string &text)
{
    std::vector<std::string> texts = app.UnitTexts(control);
    for (size_t i = 0; i < texts.size(); i++)
        if (texts[i] == text)
            return static_cast<int>(i);
    return -1;
}

// On a fresh page of the window, what the settings say: "--NAME" types into
// the quantity's field, "--NAME-unit" chooses in the drop-down of that name.
void Apply(Tessaly &app, const PageDescription &page, const std::vector<Setting> &settings)
{
    for (const Setting &setting : settings) {
        // Without its dashes the name is tried as a quantity first, then as a unit. On the
        // wavelength page "length-unit" is no quantity, so the loop below looks for the unit name
        // "length" and takes its drop-down.
        std::string name = setting.option + 2;
        if (const QuantityDescription *quantity = FindQuantity(page, name.c_str())) {
            app.SetText(quantity->field, setting.value);
            continue;
        }
        int control = 0;
        for (int i = 0; i < page.quantityCount; i++)
            if (page.quantities[i].unitName && name == std::string(page.quantities[i].unitName) + "-unit")
                control = page.quantities[i].unitControl;
        // A fatal failure returns only from Apply: the test is marked as failed, but its caller
        // goes on with the case.
        ASSERT_NE(control, 0) << setting.option;
        int index = UnitIndex(app, control, setting.value);
        ASSERT_GE(index, 0) << setting.value;
        app.ChooseUnit(control, index);
    }
}

// The frequency and reactance are alike on both reactance pages.
const Shown ResonanceFrequency = *FindQuantity(ResonanceDescription, "frequency");
// These are copies made at start-up, each from a search whose result is dereferenced, so a name
// changed in a description must be changed here too.
const Shown ResonanceInductance = *FindQuantity(ResonanceDescription, "inductance");
const Shown ResonanceCapacitance = *FindQuantity(ResonanceDescription, "capacitance");
const Shown ReactanceFrequency = *FindQuantity(CapacitiveReactanceDescription, "frequency");
const Shown ReactanceCapacitance = *FindQuantity(CapacitiveReactanceDescription, "capacitance");
const Shown ReactanceInductance = *FindQuantity(InductiveReactanceDescription, "inductance");
// The inductive page's cases show this one as well, so its field and unit control must have the
// same numbers on both pages.
const Shown Reactance = *FindQuantity(CapacitiveReactanceDescription, "reactance");
const Shown WaveFrequency = *FindQuantity(WavelengthDescription, "frequency");
const Shown VelocityFactor = *FindQuantity(WavelengthDescription, "velocity-factor");
const Shown QuarterWave = *FindQuantity(WavelengthDescription, "quarter-wave");
const Shown HalfWave = *FindQuantity(WavelengthDescription, "half-wave");
const Shown FullWave = *FindQuantity(WavelengthDescription, "full-wave");
const Shown CoilTurns = *FindQuantity(AirInductorDescription, "turns");
const Shown CoilLength = *FindQuantity(AirInductorDescription, "length");
const Shown CoilInductance = *FindQuantity(AirInductorDescription, "inductance");
const Shown ToroidTurns = *FindQuantity(ToroidDescription, "turns");
const Shown ToroidInductance = *FindQuantity(ToroidDescription, "inductance");
const Shown ToroidAl = *FindQuantity(ToroidDescription, "al");
const Shown ThermistorResistance = *FindQuantity(ThermistorDescription, "resistance");
const Shown ThermistorTemperature = *FindQuantity(ThermistorDescription, "temperature");
const Shown ThermistorBeta = *FindQuantity(ThermistorDescription, "beta");

// Each case: the tab and the command, the --compute choice and its button
// (none: the default), the options with the controls they set (a field's
// text, or a unit by its text), and the fields compared (none: an input error).
const std::vector<Case> &Cases()
{
    // Some inputs look wrong on purpose. "7abc" stands where a result is expected and "x" where a
    // message is, so a leading number is enough. An empty velocity factor still gives results, and
    // the factor is listed as shown because the page fills it in. Zero turns with al computed must
    // give a result, not a message.
    static const std::vector<Case> cases = {
        {&ResonanceDescription, nullptr,
         {{"--inductance", "10"}, {"--capacitance", "100"}},
         {ResonanceFrequency}},
        {&ResonanceDescription, nullptr,
         {{"--inductance", "10"}, {"--capacitance", "100"}, {"--frequency-unit", "Hz"}},
         {ResonanceFrequency}},
        {&ResonanceDescription, "inductance",
         {{"--frequency", "7abc"}, {"--frequency-unit", "mHz"}, {"--capacitance", "100"},
          {"--inductance-unit", "mh"}},
         {ResonanceInductance}},
        {&ResonanceDescription, "capacitance",
         {{"--frequency", "7"}, {"--frequency-unit", "mHz"}, {"--inductance", "10"},
          {"--capacitance-unit", "uf"}},
         {ResonanceCapacitance}},
        {&ResonanceDescription, nullptr, {{"--inductance", "10"}}, {}},
        {&ResonanceDescription, "capacitance",
         {{"--frequency", "x"}, {"--inductance", "10"}}, {}},
        {&CapacitiveReactanceDescription, nullptr,
         {{"--frequency", "7"}, {"--capacitance", "100"}, {"--capacitance-unit", "pf"},
          {"--reactance-unit", "kOhms"}},
         {Reactance}},
        {&CapacitiveReactanceDescription, "frequency",
         {{"--capacitance", "100"}, {"--capacitance-unit", "pf"}, {"--reactance", "50"},
          {"--frequency-unit", "Hz"}},
         {ReactanceFrequency}},
        {&CapacitiveReactanceDescription, "capacitance",
         {{"--frequency", "7"}, {"--reactance", "50"}, {"--capacitance-unit", "pf"}},
         {ReactanceCapacitance}},
        {&CapacitiveReactanceDescription, nullptr, {{"--frequency", "7"}}, {}},
        {&InductiveReactanceDescription, nullptr,
         {{"--frequency", "7"}, {"--inductance", "10"}, {"--inductance-unit", "uh"}},
         {Reactance}},
        {&InductiveReactanceDescription, "inductance",
         {{"--frequency", "7"}, {"--reactance", "500"}},
         {ReactanceInductance}},
        {&InductiveReactanceDescription, "frequency",
         {{"--inductance", "10"}, {"--reactance", "0"}}, {}},
        {&WavelengthDescription, nullptr,
         {{"--frequency", "7"}, {"--length-unit", "feet/in"}},
         {QuarterWave, HalfWave, FullWave}},
        {&WavelengthDescription, nullptr,
         {{"--frequency", "3500"}, {"--frequency-unit", "kHz"}, {"--velocity-factor", ""},
          {"--length-unit", "cm"}},
         {VelocityFactor, QuarterWave, HalfWave, FullWave}},
        {&WavelengthDescription, nullptr,
         {{"--full-wave", "140' 6.86\""}, {"--length-unit", "feet/in"}},
         {WaveFrequency}},
        {&WavelengthDescription, nullptr,
         {{"--half-wave", "1"}, {"--length-unit", "inches"}, {"--frequency-unit", "kHz"}},
         {WaveFrequency}},
        {&WavelengthDescription, nullptr, {{"--quarter-wave", " "}}, {}},
        {&AirInductorDescription, nullptr,
         {{"--turns", "100"}, {"--diameter", "2"}, {"--diameter-unit", "inches"},
          {"--length", "1"}, {"--length-unit", "inches"}},
         {CoilInductance}},
        {&AirInductorDescription, "turns",
         {{"--inductance", "0.01"}, {"--inductance-unit", "mh"}, {"--diameter", "2.54"},
          {"--length", "5.08"}},
         {CoilTurns}},
        {&AirInductorDescription, "length",
         {{"--turns", "100"}, {"--inductance", "526.315796"}, {"--diameter", "50.8"},
          {"--diameter-unit", "mm"}, {"--length-unit", "cm"}},
         {CoilLength}},
        {&AirInductorDescription, "length",
         {{"--turns", "100"}, {"--inductance", "526"}, {"--diameter", ""}}, {}},
        {&ToroidDescription, nullptr,
         {{"--inductance", "110"}, {"--al", "1.1"}},
         {ToroidTurns}},
        {&ToroidDescription, "inductance",
         {{"--turns", "1000"}, {"--al", "1.1"}, {"--inductance-unit", "mh"}},
         {ToroidInductance}},
        {&ToroidDescription, "al",
         {{"--turns", "0"}, {"--inductance", "1.96"}},
         {ToroidAl}},
        {&ToroidDescription, "al", {{"--turns", "abc"}}, {}},
        {&ThermistorDescription, nullptr,
         {{"--r25", "10000"}, {"--beta", "3950"}, {"--temperature", "-40"}},
         {ThermistorResistance}},
        // large resistances, whose last digits show the rounding of e^x
        {&ThermistorDescription, nullptr,
         {{"--r25", "3.03869e+07"}, {"--beta", "7518.42"}, {"--temperature", "-29.789"}},
         {ThermistorResistance}},
        {&ThermistorDescription, nullptr,
         {{"--r25", "2.39006e+11"}, {"--beta", "224.86"}, {"--temperature", "34.394"}},
         {ThermistorResistance}},
        {&ThermistorDescription, "temperature",
         {{"--r25", "10000"}, {"--resistance", "1000"}, {"--beta", "3950"}},
         {ThermistorTemperature}},
        {&ThermistorDescription, "beta",
         {{"--r25", "10000"}, {"--resistance", "1000"}, {"--temperature", "100"}},
         {ThermistorBeta}},
        {&ThermistorDescription, "temperature", {{"--r25", "1e4"}}, {}},
    };
    // clang-format on
    return cases;
}

// Each case goes through the window and through a run of the program. Either both give results,
// compared line by line as one text, or both give the same message. All cases share one window, so
// each must leave it without an open message box.
TEST(CliMatchesWindow, SameInputsShowTheSameTexts)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    for (const Case &c : Cases()) {
        // The page's name is also the program's command word.
        std::vector<std::string> arguments = {c.page->name};
        if (c.compute) {
            arguments.push_back("--compute");
            arguments.push_back(c.compute);
        }
        for (const Setting &setting : c.settings) {
            arguments.push_back(setting.option);
            arguments.push_back(setting.value);
        }
        std::string line;
        for (const std::string &argument : arguments)
            line += " " + argument;
        SCOPED_TRACE(line);

        // a fresh page, with the defaults tessaly-calc starts from
        app.SelectTab(PageTable[AboutPageNumber].label);
        app.SelectTab(TabOf(*c.page));
        // With no --compute nothing is clicked, so the page's own default choice is tested against
        // the program's.
        if (int button = ButtonOf(*c.page, c.compute))
            app.ClickRadio(button);
        Apply(app, *c.page, c.settings);
        app.PressOK();

        Outcome outcome = RunCalc(arguments);
        ErrorBox box;
        bool boxShown = app.FindErrorBox(box);
        // An input error must leave standard output empty, and standard error must hold the
        // window's message after the program's name.
        if (c.shown.empty()) {
            // Fatal, because the lines below need the box that the search filled in.
            ASSERT_TRUE(boxShown);
            app.Dismiss(box);
            EXPECT_EQ(outcome.status, 1u);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err, "tessaly-calc: " + box.text + "\n");
            continue;
        }
        ASSERT_FALSE(boxShown) << box.text;
        // Builds what the program should print, one line a field, such as "frequency 5033.069824
        // kHz".
        std::string window;
        for (const Shown &shown : c.shown) {
            window += std::string(shown.name) + " " + app.Text(shown.field);
            // Quantities without a unit have just the name and the number on their line.
            if (shown.unitControl)
                window += " " + app.Text(shown.unitControl);
            window += "\n";
        }
        EXPECT_EQ(outcome.status, 0u);
        EXPECT_EQ(outcome.out, window);
        EXPECT_EQ(outcome.err, "");
    }
}

// The records of tessaly-calc's CSV (RFC 4180), its line ends already LF.
std::vector<std::vector<std::string>> CsvRecords(const std::string &text)
{
    // Splits the text one character at a time, with the quoted flag deciding whether commas and
    // line ends separate or belong to the cell. A record is stored only at its line end, so text
    // after the last one is not returned.
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (quoted) {
            // Two quotes inside a quoted cell stand for one. In "5' 6""" the first quote opens the
            // cell, the next two give the inch mark and the last closes it, leaving 5' 6".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(cell);
            cell.clear();
        } else if (c == '\n') {
            record.push_back(cell);
            records.push_back(record);
            record.clear();
            cell.clear();
        } else {
            cell += c;
        }
    }
    return records;
}

// A sweep: the command line, and for the window the settings, with the
// swept columns typed from the row as the sweep typed them. The columns of
// the CSV are the page's quantities in order.
struct SweepCase {
    // The arguments and the settings state the same inputs twice and must be changed together. The
    // swept numbers index both the page's quantities and the cells of a row: on the toroid page 0
    // is the turns and 2 the al.
    const PageDescription *page;
    std::vector<std::string> arguments;
    std::vector<Setting> settings;
    std::vector<size_t> swept;
};

// Runs each sweep once, then types every row of its CSV into a fresh page and compares. The first
// sweep gives the capacitances 0, 50 and 100, so three rows; the toroid's three turns by two al
// values give six.
TEST(CliMatchesWindow, SweepPointsShowTheSameTexts)
{
    // clang-format off
    const std::vector<SweepCase> cases = {
        // a point with the page's message among them
        {&ResonanceDescription, {"resonance", "--inductance", "10", "--sweep", "capacitance=0:100:50", "--frequency-unit", "mHz"},
         {{"--inductance", "10"}, {"--frequency-unit", "mHz"}}, {2}},
        {&ToroidDescription, {"toroid", "--compute", "inductance", "--sweep", "turns=10:30:10", "--sweep", "al=1.1,49"},
         {}, {0, 2}},
        // texts with quotes, quoted in the CSV
        {&WavelengthDescription, {"wavelength", "--sweep", "frequency=3.5:7", "--steps", "2", "--length-unit", "feet/in"},
         {{"--length-unit", "feet/in"}}, {0}},
        {&ThermistorDescription, {"thermistor", "--r25", "10000", "--beta", "3950", "--sweep", "temperature=-40:125:82.5"},
         {{"--r25", "10000"}, {"--beta", "3950"}}, {2}},
    };
    // clang-format on
    Tessaly app;
    ASSERT_TRUE(app.Started());
    for (const SweepCase &c : cases) {
        std::string line;
        for (const std::string &argument : c.arguments)
            line += " " + argument;
        SCOPED_TRACE(line);
        std::vector<std::string> arguments = c.arguments;
        // Added to a copy, so that the cases hold only the sweep itself.
        arguments.push_back("--format=csv");
        Outcome outcome = RunCalc(arguments);
        std::vector<std::vector<std::string>> records = CsvRecords(outcome.out);
        // The header and at least one point; without this an empty output would pass with nothing
        // compared.
        ASSERT_GE(records.size(), 2u) << outcome.err;
        size_t columns = static_cast<size_t>(c.page->quantityCount);
        const char *compute = nullptr;
        // Stops one short of the end so that the word after --compute exists. Only the form in two
        // words is recognised, so the cases must write it that way. The pointer stays good because
        // the case outlives the loop.
        for (size_t i = 0; i + 1 < c.arguments.size(); i++)
            if (c.arguments[i] == "--compute")
                compute = c.arguments[i + 1].c_str();
        for (size_t r = 1; r < records.size(); r++) {
            const std::vector<std::string> &row = records[r];
            // One cell a quantity and a last one for the message, which is empty when the point
            // was computed.
            ASSERT_EQ(row.size(), columns + 1);
            app.SelectTab(PageTable[AboutPageNumber].label);
            app.SelectTab(TabOf(*c.page));
            if (int button = ButtonOf(*c.page, compute))
                app.ClickRadio(button);
            Apply(app, *c.page, c.settings);
            // The window gets the text from the CSV, so the comparison doesn't depend on working
            // out the sweep's points a second time.
            for (size_t column : c.swept)
                app.SetText(c.page->quantities[column].field, row[column]);
            app.PressOK();
            ErrorBox box;
            // For a point with a message only the message is compared, not the other cells.
            if (app.FindErrorBox(box)) {
                app.Dismiss(box);
                EXPECT_EQ(row.back(), box.text);
                continue;
            }
            EXPECT_EQ(row.back(), "");
            // Inputs are compared as well as results, which shows that the program reports the
            // texts it was given just as the fields hold them.
            for (size_t column = 0; column < columns; column++)
                EXPECT_EQ(row[column], app.Text(c.page->quantities[column].field)) << "column " << records[0][column];
        }
    }
}

// Random thermistor states, resistances up to 1e12 among them: the window and
// tessaly-calc.exe show the same texts, and their checksum is that of the
// correctly rounded results (confirmed natively against MPFR).
TEST(CliMatchesWindow, ThermistorStatesShowTheCorrectlyRoundedTexts)
{
    using namespace exp_log_cases;
    Tessaly app;
    ASSERT_TRUE(app.Started());
    // The page is opened once and kept: every state clicks its button and fills all four fields,
    // so nothing of the state before it remains in them.
    app.SelectTab(TabOf(ThermistorDescription));
    // The fixed seed makes each run draw the same states in the same order, which the constant
    // checksum relies on. Changing the seed, the number of states or the way they are drawn
    // changes the sum.
    Random random = {ThermistorSeed};
    Checksum sum;
    for (int i = 0; i < WindowStates; i++) {
        ThermistorState state = RandomThermistorState(random);
        // As a std::string, so that the comparisons below are of the text and not of addresses.
        const std::string computed = state.computed;
        const Shown &shown = computed == "temperature"  ? ThermistorTemperature
                             : computed == "resistance" ? ThermistorResistance
                                                        : ThermistorBeta;
        // All four quantities are given, the one to be computed too, just as all four fields are
        // filled in the window.
        std::vector<std::string> arguments = {"thermistor",     "--compute",     shown.name,        "--r25",
                                              state.r25,        "--temperature", state.temperature, "--resistance",
                                              state.resistance, "--beta",        state.beta};
        std::string line;
        for (const std::string &argument : arguments)
            line += " " + argument;
        SCOPED_TRACE(line);
        app.ClickRadio(FindQuantity(ThermistorDescription, state.computed)->button);
        app.SetText(FindQuantity(ThermistorDescription, "r25")->field, state.r25);
        app.SetText(ThermistorTemperature.field, state.temperature);
        app.SetText(ThermistorResistance.field, state.resistance);
        app.SetText(ThermistorBeta.field, state.beta);
        app.PressOK();
        std::string window = app.Text(shown.field);
        Outcome outcome = RunCalc(arguments);
        EXPECT_EQ(outcome.out, std::string(shown.name) + " " + window + "\n");
        // Only the window's text is summed; the comparison above ties the program's output to it.
        sum.Add(window);
    }
    // On a mismatch the sum obtained is printed in hexadecimal.
    EXPECT_EQ(sum.value, WindowChecksum) << std::hex << "0x" << sum.value;
}

// All the thermistor states whose texts the native tests hold against MPFR's
// correctly rounded results, in one batch of the 32-bit program: the same texts.
TEST(CliUnderWine, ThermistorStatesInBatchShowTheCorrectlyRoundedTexts)
{
    using namespace exp_log_cases;
    char folder[MAX_PATH], input[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, folder), 0u);
    // With 0 as its number, the call picks an unused name and creates the file, which is then
    // opened again for writing.
    ASSERT_NE(GetTempFileNameA(folder, "tes", 0, input), 0u);
    // The same seed as in the window test, so the batch begins with the states drawn there.
    Random random = {ThermistorSeed};
    std::string lines;
    for (int i = 0; i < ThermistorStates; i++)
        lines += BatchLine(RandomThermistorState(random));
    // Binary mode keeps the line ends as BatchLine wrote them.
    FILE *file = fopen(input, "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(fwrite(lines.data(), 1, lines.size(), file), lines.size());
    fclose(file);
    // The file is closed by now, so all the lines are on hand for the child, and it is deleted
    // only after the run has ended.
    Outcome outcome = RunCalc({"batch"}, Output::Read, input);
    DeleteFileA(input);
    // A batch can complain about many lines, so only the first 400 characters of its errors are
    // shown.
    EXPECT_EQ(outcome.status, 0u) << outcome.err.substr(0, 400);
    // One sum stands for the whole output, so a mismatch tells that some text differs but not
    // which.
    EXPECT_EQ(BatchChecksum(outcome.out), ThermistorChecksum);
}

}  // namespace
