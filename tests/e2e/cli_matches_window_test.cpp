// tessaly-calc.exe and the real window, given the same inputs, show the same
// texts: the results with their units, and the messages of input errors.
#include "calculators.h"
#include "driver.h"
#include "exp_log_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Outcome {
    DWORD status;
    std::string out;
    std::string err;
};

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
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            backslashes++;
            continue;
        }
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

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

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0))
        return outcome;
    if (!CreatePipe(&errRead, &errWrite, &inherit, 0)) {
        CloseHandle(outRead);
        CloseHandle(outWrite);
        return outcome;
    }
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    if (output != Output::Read)
        CloseHandle(outRead);
    HANDLE in =
        input ? CreateFileA(input, GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING, 0, nullptr) : nullptr;

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output == Output::None ? nullptr : outWrite;
    startup.hStdError = errWrite;
    startup.hStdInput = in == INVALID_HANDLE_VALUE ? nullptr : in;
    PROCESS_INFORMATION process = {};
    BOOL started =
        CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    // Only the child may hold the write ends, or the reads never see the end.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (in && in != INVALID_HANDLE_VALUE)
        CloseHandle(in);
    if (!started) {
        if (output == Output::Read)
            CloseHandle(outRead);
        CloseHandle(errRead);
        return outcome;
    }
    if (output == Output::Read)
        outcome.out = ReadAll(outRead);
    outcome.err = ReadAll(errRead);
    WaitForSingleObject(process.hProcess, 10000);
    GetExitCodeProcess(process.hProcess, &outcome.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return outcome;
}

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
            EXPECT_EQ(outcome.err.compare(0, 45, "tessaly-calc: write error on standard output:"), 0) << outcome.err;
        }
    }
}

// One option given to both: a field's text, or a unit by its list text.
struct Setting {
    const char *option;
    int control;
    bool unit;
    const char *value;
};

// A field the page writes, as tessaly-calc names and prints it.
struct Shown {
    const char *name;
    int field;
    int unitControl;  // 0 for a field without units
};

struct Case {
    const char *tab;
    const char *command;
    const char *compute;  // nullptr: the page's default
    int radio;
    std::vector<Setting> settings;
    std::vector<Shown> shown;  // empty: an input error is expected
};

//                                  name               field  unit drop-down
const Shown ResonanceFrequency =    {"frequency",       IDC_RESONANCE_FREQUENCY,  IDC_RESONANCE_FREQUENCY_UNIT};
const Shown ResonanceInductance =   {"inductance",      IDC_RESONANCE_INDUCTANCE,  IDC_RESONANCE_INDUCTANCE_UNIT};
const Shown ResonanceCapacitance =  {"capacitance",     IDC_RESONANCE_CAPACITANCE,  IDC_RESONANCE_CAPACITANCE_UNIT};
const Shown ReactanceFrequency =    {"frequency",       IDC_REACTANCE_FREQUENCY,  IDC_REACTANCE_FREQUENCY_UNIT};
const Shown ReactanceCapacitance =  {"capacitance",     IDC_REACTANCE_COMPONENT,  IDC_REACTANCE_COMPONENT_UNIT};
const Shown ReactanceInductance =   {"inductance",      IDC_REACTANCE_COMPONENT,  IDC_REACTANCE_COMPONENT_UNIT};
const Shown Reactance =             {"reactance",       IDC_REACTANCE_REACTANCE,  IDC_REACTANCE_REACTANCE_UNIT};
const Shown WaveFrequency =         {"frequency",       IDC_WAVELENGTH_FREQUENCY,  IDC_WAVELENGTH_FREQUENCY_UNIT};
const Shown VelocityFactor =        {"velocity-factor", IDC_WAVELENGTH_VELOCITY,  0};
const Shown QuarterWave =           {"quarter-wave",    IDC_WAVELENGTH_QUARTER,  IDC_WAVELENGTH_LENGTH_UNIT};
const Shown HalfWave =              {"half-wave",       IDC_WAVELENGTH_HALF,  IDC_WAVELENGTH_LENGTH_UNIT};
const Shown FullWave =              {"full-wave",       IDC_WAVELENGTH_FULL,  IDC_WAVELENGTH_LENGTH_UNIT};
const Shown CoilTurns =             {"turns",           IDC_INDUCTOR_TURNS,  0};
const Shown CoilLength =            {"length",          IDC_INDUCTOR_LENGTH,  IDC_INDUCTOR_LENGTH_UNIT};
const Shown CoilInductance =        {"inductance",      IDC_INDUCTOR_INDUCTANCE,  IDC_INDUCTOR_INDUCTANCE_UNIT};
const Shown ToroidTurns =           {"turns",           IDC_TOROID_TURNS,  0};
const Shown ToroidInductance =      {"inductance",      IDC_TOROID_INDUCTANCE,  IDC_TOROID_INDUCTANCE_UNIT};
const Shown ToroidAl =              {"al",              IDC_TOROID_AL,  0};
const Shown ThermistorResistance =  {"resistance",      IDC_THERMISTOR_RESISTANCE,  0};
const Shown ThermistorTemperature = {"temperature",     IDC_THERMISTOR_TEMPERATURE,  0};
const Shown ThermistorBeta =        {"beta",            IDC_THERMISTOR_BETA,  0};

// Each case: the tab and the command, the --compute choice and its button
// (none: the default), the options with the controls they set (a field's
// text, or a unit by its text), and the fields compared (none: an input error).
const std::vector<Case> &Cases()
{
    static const std::vector<Case> cases = {
        {"&Resonance", "resonance", nullptr, 0,
         {{"--inductance", IDC_RESONANCE_INDUCTANCE, false, "10"}, {"--capacitance", IDC_RESONANCE_CAPACITANCE, false, "100"}},
         {ResonanceFrequency}},
        {"&Resonance", "resonance", nullptr, 0,
         {{"--inductance", IDC_RESONANCE_INDUCTANCE, false, "10"}, {"--capacitance", IDC_RESONANCE_CAPACITANCE, false, "100"}, {"--frequency-unit", IDC_RESONANCE_FREQUENCY_UNIT, true, "Hz"}},
         {ResonanceFrequency}},
        {"&Resonance", "resonance", "inductance", IDC_RESONANCE_INDUCTANCE_BUTTON,
         {{"--frequency", IDC_RESONANCE_FREQUENCY, false, "7abc"}, {"--frequency-unit", IDC_RESONANCE_FREQUENCY_UNIT, true, "mHz"}, {"--capacitance", IDC_RESONANCE_CAPACITANCE, false, "100"},
          {"--inductance-unit", IDC_RESONANCE_INDUCTANCE_UNIT, true, "mh"}},
         {ResonanceInductance}},
        {"&Resonance", "resonance", "capacitance", IDC_RESONANCE_CAPACITANCE_BUTTON,
         {{"--frequency", IDC_RESONANCE_FREQUENCY, false, "7"}, {"--frequency-unit", IDC_RESONANCE_FREQUENCY_UNIT, true, "mHz"}, {"--inductance", IDC_RESONANCE_INDUCTANCE, false, "10"},
          {"--capacitance-unit", IDC_RESONANCE_CAPACITANCE_UNIT, true, "uf"}},
         {ResonanceCapacitance}},
        {"&Resonance", "resonance", nullptr, 0, {{"--inductance", IDC_RESONANCE_INDUCTANCE, false, "10"}}, {}},
        {"&Resonance", "resonance", "capacitance", IDC_RESONANCE_CAPACITANCE_BUTTON,
         {{"--frequency", IDC_RESONANCE_FREQUENCY, false, "x"}, {"--inductance", IDC_RESONANCE_INDUCTANCE, false, "10"}}, {}},
        {"&Capacitive Reactance", "capacitive-reactance", nullptr, 0,
         {{"--frequency", IDC_REACTANCE_FREQUENCY, false, "7"}, {"--capacitance", IDC_REACTANCE_COMPONENT, false, "100"}, {"--capacitance-unit", IDC_REACTANCE_COMPONENT_UNIT, true, "pf"},
          {"--reactance-unit", IDC_REACTANCE_REACTANCE_UNIT, true, "kOhms"}},
         {Reactance}},
        {"&Capacitive Reactance", "capacitive-reactance", "frequency", IDC_REACTANCE_FREQUENCY_BUTTON,
         {{"--capacitance", IDC_REACTANCE_COMPONENT, false, "100"}, {"--capacitance-unit", IDC_REACTANCE_COMPONENT_UNIT, true, "pf"}, {"--reactance", IDC_REACTANCE_REACTANCE, false, "50"},
          {"--frequency-unit", IDC_REACTANCE_FREQUENCY_UNIT, true, "Hz"}},
         {ReactanceFrequency}},
        {"&Capacitive Reactance", "capacitive-reactance", "capacitance", IDC_REACTANCE_COMPONENT_BUTTON,
         {{"--frequency", IDC_REACTANCE_FREQUENCY, false, "7"}, {"--reactance", IDC_REACTANCE_REACTANCE, false, "50"}, {"--capacitance-unit", IDC_REACTANCE_COMPONENT_UNIT, true, "pf"}},
         {ReactanceCapacitance}},
        {"&Capacitive Reactance", "capacitive-reactance", nullptr, 0, {{"--frequency", IDC_REACTANCE_FREQUENCY, false, "7"}}, {}},
        {"&Inductive Reactance", "inductive-reactance", nullptr, 0,
         {{"--frequency", IDC_REACTANCE_FREQUENCY, false, "7"}, {"--inductance", IDC_REACTANCE_COMPONENT, false, "10"}, {"--inductance-unit", IDC_REACTANCE_COMPONENT_UNIT, true, "uh"}},
         {Reactance}},
        {"&Inductive Reactance", "inductive-reactance", "inductance", IDC_REACTANCE_COMPONENT_BUTTON,
         {{"--frequency", IDC_REACTANCE_FREQUENCY, false, "7"}, {"--reactance", IDC_REACTANCE_REACTANCE, false, "500"}},
         {ReactanceInductance}},
        {"&Inductive Reactance", "inductive-reactance", "frequency", IDC_REACTANCE_FREQUENCY_BUTTON,
         {{"--inductance", IDC_REACTANCE_COMPONENT, false, "10"}, {"--reactance", IDC_REACTANCE_REACTANCE, false, "0"}}, {}},
        {"&Wavelength", "wavelength", nullptr, 0,
         {{"--frequency", IDC_WAVELENGTH_FREQUENCY, false, "7"}, {"--length-unit", IDC_WAVELENGTH_LENGTH_UNIT, true, "feet/in"}},
         {QuarterWave, HalfWave, FullWave}},
        {"&Wavelength", "wavelength", nullptr, 0,
         {{"--frequency", IDC_WAVELENGTH_FREQUENCY, false, "3500"}, {"--frequency-unit", IDC_WAVELENGTH_FREQUENCY_UNIT, true, "kHz"}, {"--velocity-factor", IDC_WAVELENGTH_VELOCITY, false, ""},
          {"--length-unit", IDC_WAVELENGTH_LENGTH_UNIT, true, "cm"}},
         {VelocityFactor, QuarterWave, HalfWave, FullWave}},
        {"&Wavelength", "wavelength", nullptr, 0,
         {{"--full-wave", IDC_WAVELENGTH_FULL, false, "140' 6.86\""}, {"--length-unit", IDC_WAVELENGTH_LENGTH_UNIT, true, "feet/in"}},
         {WaveFrequency}},
        {"&Wavelength", "wavelength", nullptr, 0,
         {{"--half-wave", IDC_WAVELENGTH_HALF, false, "1"}, {"--length-unit", IDC_WAVELENGTH_LENGTH_UNIT, true, "inches"}, {"--frequency-unit", IDC_WAVELENGTH_FREQUENCY_UNIT, true, "kHz"}},
         {WaveFrequency}},
        {"&Wavelength", "wavelength", nullptr, 0, {{"--quarter-wave", IDC_WAVELENGTH_QUARTER, false, " "}}, {}},
        {"In&ductors (Air)", "air-inductor", nullptr, 0,
         {{"--turns", IDC_INDUCTOR_TURNS, false, "100"}, {"--diameter", IDC_INDUCTOR_DIAMETER, false, "2"}, {"--diameter-unit", IDC_INDUCTOR_DIAMETER_UNIT, true, "inches"},
          {"--length", IDC_INDUCTOR_LENGTH, false, "1"}, {"--length-unit", IDC_INDUCTOR_LENGTH_UNIT, true, "inches"}},
         {CoilInductance}},
        {"In&ductors (Air)", "air-inductor", "turns", IDC_INDUCTOR_TURNS_BUTTON,
         {{"--inductance", IDC_INDUCTOR_INDUCTANCE, false, "0.01"}, {"--inductance-unit", IDC_INDUCTOR_INDUCTANCE_UNIT, true, "mh"}, {"--diameter", IDC_INDUCTOR_DIAMETER, false, "2.54"},
          {"--length", IDC_INDUCTOR_LENGTH, false, "5.08"}},
         {CoilTurns}},
        {"In&ductors (Air)", "air-inductor", "length", IDC_INDUCTOR_LENGTH_BUTTON,
         {{"--turns", IDC_INDUCTOR_TURNS, false, "100"}, {"--inductance", IDC_INDUCTOR_INDUCTANCE, false, "526.315796"}, {"--diameter", IDC_INDUCTOR_DIAMETER, false, "50.8"},
          {"--diameter-unit", IDC_INDUCTOR_DIAMETER_UNIT, true, "mm"}, {"--length-unit", IDC_INDUCTOR_LENGTH_UNIT, true, "cm"}},
         {CoilLength}},
        {"In&ductors (Air)", "air-inductor", "length", IDC_INDUCTOR_LENGTH_BUTTON,
         {{"--turns", IDC_INDUCTOR_TURNS, false, "100"}, {"--inductance", IDC_INDUCTOR_INDUCTANCE, false, "526"}, {"--diameter", IDC_INDUCTOR_DIAMETER, false, ""}}, {}},
        {"&Toroids", "toroid", nullptr, 0,
         {{"--inductance", IDC_TOROID_INDUCTANCE, false, "110"}, {"--al", IDC_TOROID_AL, false, "1.1"}},
         {ToroidTurns}},
        {"&Toroids", "toroid", "inductance", IDC_TOROID_INDUCTANCE_BUTTON,
         {{"--turns", IDC_TOROID_TURNS, false, "1000"}, {"--al", IDC_TOROID_AL, false, "1.1"}, {"--inductance-unit", IDC_TOROID_INDUCTANCE_UNIT, true, "mh"}},
         {ToroidInductance}},
        {"&Toroids", "toroid", "al", IDC_TOROID_AL_BUTTON,
         {{"--turns", IDC_TOROID_TURNS, false, "0"}, {"--inductance", IDC_TOROID_INDUCTANCE, false, "1.96"}},
         {ToroidAl}},
        {"&Toroids", "toroid", "al", IDC_TOROID_AL_BUTTON, {{"--turns", IDC_TOROID_TURNS, false, "abc"}}, {}},
        {"T&hermistors", "thermistor", nullptr, 0,
         {{"--r25", IDC_THERMISTOR_R25, false, "10000"}, {"--beta", IDC_THERMISTOR_BETA, false, "3950"}, {"--temperature", IDC_THERMISTOR_TEMPERATURE, false, "-40"}},
         {ThermistorResistance}},
        // large resistances, whose last digits show the rounding of e^x
        {"T&hermistors", "thermistor", nullptr, 0,
         {{"--r25", IDC_THERMISTOR_R25, false, "3.03869e+07"}, {"--beta", IDC_THERMISTOR_BETA, false, "7518.42"}, {"--temperature", IDC_THERMISTOR_TEMPERATURE, false, "-29.789"}},
         {ThermistorResistance}},
        {"T&hermistors", "thermistor", nullptr, 0,
         {{"--r25", IDC_THERMISTOR_R25, false, "2.39006e+11"}, {"--beta", IDC_THERMISTOR_BETA, false, "224.86"}, {"--temperature", IDC_THERMISTOR_TEMPERATURE, false, "34.394"}},
         {ThermistorResistance}},
        {"T&hermistors", "thermistor", "temperature", IDC_THERMISTOR_TEMPERATURE_BUTTON,
         {{"--r25", IDC_THERMISTOR_R25, false, "10000"}, {"--resistance", IDC_THERMISTOR_RESISTANCE, false, "1000"}, {"--beta", IDC_THERMISTOR_BETA, false, "3950"}},
         {ThermistorTemperature}},
        {"T&hermistors", "thermistor", "beta", IDC_THERMISTOR_BETA_BUTTON,
         {{"--r25", IDC_THERMISTOR_R25, false, "10000"}, {"--resistance", IDC_THERMISTOR_RESISTANCE, false, "1000"}, {"--temperature", IDC_THERMISTOR_TEMPERATURE, false, "100"}},
         {ThermistorBeta}},
        {"T&hermistors", "thermistor", "temperature", IDC_THERMISTOR_TEMPERATURE_BUTTON, {{"--r25", IDC_THERMISTOR_R25, false, "1e4"}}, {}},
    };
    // clang-format on
    return cases;
}

int UnitIndex(Tessaly &app, int control, const std::string &text)
{
    std::vector<std::string> texts = app.UnitTexts(control);
    for (size_t i = 0; i < texts.size(); i++)
        if (texts[i] == text)
            return static_cast<int>(i);
    return -1;
}

TEST(CliMatchesWindow, SameInputsShowTheSameTexts)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    for (const Case &c : Cases()) {
        std::vector<std::string> arguments = {c.command};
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
        app.SelectTab("&About Tessaly");
        app.SelectTab(c.tab);
        if (c.radio)
            app.ClickRadio(c.radio);
        for (const Setting &setting : c.settings) {
            if (setting.unit) {
                int index = UnitIndex(app, setting.control, setting.value);
                ASSERT_GE(index, 0) << setting.value;
                app.ChooseUnit(setting.control, index);
            } else {
                app.SetText(setting.control, setting.value);
            }
        }
        app.PressOK();

        Outcome outcome = RunCalc(arguments);
        ErrorBox box;
        bool boxShown = app.FindErrorBox(box);
        if (c.shown.empty()) {
            ASSERT_TRUE(boxShown);
            app.Dismiss(box);
            EXPECT_EQ(outcome.status, 1u);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err, "tessaly-calc: " + box.text + "\n");
            continue;
        }
        ASSERT_FALSE(boxShown) << box.text;
        std::string window;
        for (const Shown &shown : c.shown) {
            window += std::string(shown.name) + " " + app.Text(shown.field);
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
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (quoted) {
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

// A sweep: the command line, and for the window the button, the settings
// and the field of each column of the CSV (the page's quantities in order),
// with the swept columns typed from the row as the sweep typed them.
struct SweepCase {
    const char *tab;
    std::vector<std::string> arguments;
    int radio;
    std::vector<Setting> settings;
    std::vector<int> columns;
    std::vector<size_t> swept;
};

TEST(CliMatchesWindow, SweepPointsShowTheSameTexts)
{
    // clang-format off
    const std::vector<SweepCase> cases = {
        // a point with the page's message among them
        {"&Resonance", {"resonance", "--inductance", "10", "--sweep", "capacitance=0:100:50", "--frequency-unit", "mHz"},
         0, {{"--inductance", IDC_RESONANCE_INDUCTANCE, false, "10"}, {"--frequency-unit", IDC_RESONANCE_FREQUENCY_UNIT, true, "mHz"}},
         {IDC_RESONANCE_FREQUENCY, IDC_RESONANCE_INDUCTANCE, IDC_RESONANCE_CAPACITANCE}, {2}},
        {"&Toroids", {"toroid", "--compute", "inductance", "--sweep", "turns=10:30:10", "--sweep", "al=1.1,49"},
         IDC_TOROID_INDUCTANCE_BUTTON, {}, {IDC_TOROID_TURNS, IDC_TOROID_INDUCTANCE, IDC_TOROID_AL}, {0, 2}},
        // texts with quotes, quoted in the CSV
        {"&Wavelength", {"wavelength", "--sweep", "frequency=3.5:7", "--steps", "2", "--length-unit", "feet/in"},
         0, {{"--length-unit", IDC_WAVELENGTH_LENGTH_UNIT, true, "feet/in"}}, {IDC_WAVELENGTH_FREQUENCY, IDC_WAVELENGTH_VELOCITY, IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL}, {0}},
        {"T&hermistors", {"thermistor", "--r25", "10000", "--beta", "3950", "--sweep", "temperature=-40:125:82.5"},
         0, {{"--r25", IDC_THERMISTOR_R25, false, "10000"}, {"--beta", IDC_THERMISTOR_BETA, false, "3950"}}, {IDC_THERMISTOR_R25, IDC_THERMISTOR_BETA, IDC_THERMISTOR_TEMPERATURE, IDC_THERMISTOR_RESISTANCE}, {2}},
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
        arguments.push_back("--format=csv");
        Outcome outcome = RunCalc(arguments);
        std::vector<std::vector<std::string>> records = CsvRecords(outcome.out);
        ASSERT_GE(records.size(), 2u) << outcome.err;
        for (size_t r = 1; r < records.size(); r++) {
            const std::vector<std::string> &row = records[r];
            ASSERT_EQ(row.size(), c.columns.size() + 1);
            app.SelectTab("&About Tessaly");
            app.SelectTab(c.tab);
            if (c.radio)
                app.ClickRadio(c.radio);
            for (const Setting &setting : c.settings) {
                if (setting.unit)
                    app.ChooseUnit(setting.control, UnitIndex(app, setting.control, setting.value));
                else
                    app.SetText(setting.control, setting.value);
            }
            for (size_t column : c.swept)
                app.SetText(c.columns[column], row[column]);
            app.PressOK();
            ErrorBox box;
            if (app.FindErrorBox(box)) {
                app.Dismiss(box);
                EXPECT_EQ(row.back(), box.text);
                continue;
            }
            EXPECT_EQ(row.back(), "");
            for (size_t column = 0; column < c.columns.size(); column++)
                EXPECT_EQ(row[column], app.Text(c.columns[column])) << "column " << records[0][column];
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
    app.SelectTab("T&hermistors");
    Random random = {ThermistorSeed};
    Checksum sum;
    for (int i = 0; i < WindowStates; i++) {
        ThermistorState state = RandomThermistorState(random);
        const std::string computed = state.computed;
        const Shown &shown = computed == "temperature"  ? ThermistorTemperature
                             : computed == "resistance" ? ThermistorResistance
                                                        : ThermistorBeta;
        std::vector<std::string> arguments = {"thermistor",     "--compute",     shown.name,        "--r25",
                                              state.r25,        "--temperature", state.temperature, "--resistance",
                                              state.resistance, "--beta",        state.beta};
        std::string line;
        for (const std::string &argument : arguments)
            line += " " + argument;
        SCOPED_TRACE(line);
        app.ClickRadio(FindQuantity(ThermistorDescription, state.computed)->button);
        app.SetText(IDC_THERMISTOR_R25, state.r25);
        app.SetText(IDC_THERMISTOR_TEMPERATURE, state.temperature);
        app.SetText(IDC_THERMISTOR_RESISTANCE, state.resistance);
        app.SetText(IDC_THERMISTOR_BETA, state.beta);
        app.PressOK();
        std::string window = app.Text(shown.field);
        Outcome outcome = RunCalc(arguments);
        EXPECT_EQ(outcome.out, std::string(shown.name) + " " + window + "\n");
        sum.Add(window);
    }
    EXPECT_EQ(sum.value, WindowChecksum) << std::hex << "0x" << sum.value;
}

// All the thermistor states whose texts the native tests hold against MPFR's
// correctly rounded results, in one batch of the 32-bit program: the same texts.
TEST(CliUnderWine, ThermistorStatesInBatchShowTheCorrectlyRoundedTexts)
{
    using namespace exp_log_cases;
    char folder[MAX_PATH], input[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, folder), 0u);
    ASSERT_NE(GetTempFileNameA(folder, "tes", 0, input), 0u);
    Random random = {ThermistorSeed};
    std::string lines;
    for (int i = 0; i < ThermistorStates; i++)
        lines += BatchLine(RandomThermistorState(random));
    FILE *file = fopen(input, "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(fwrite(lines.data(), 1, lines.size(), file), lines.size());
    fclose(file);
    Outcome outcome = RunCalc({"batch"}, Output::Read, input);
    DeleteFileA(input);
    EXPECT_EQ(outcome.status, 0u) << outcome.err.substr(0, 400);
    EXPECT_EQ(BatchChecksum(outcome.out), ThermistorChecksum);
}

}  // namespace
