// tessaly-calc: Tessaly's calculators from the command line. A sub-command
// fills an in-memory page from its options, runs the page's own creation and
// compute routines, and prints the fields the routine wrote: the digits and
// the messages are the window's own, because the code is.
#include "calculators.h"
#include "memory_page.h"
#include "version.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char Program[] = "tessaly-calc";

enum ExitStatus { Computed = 0, InputError = 1, UsageError = 2 };

// One quantity of a page: its option (and output) name, its field, its unit
// drop-down, and the "Computing" button that makes it the target.
struct Quantity {
    const char *name;
    const char *description;
    int field;
    const char *unitOption;  // nullptr for a field without a unit drop-down
    int unitControl;
    const UnitList *units;
    int radio;               // 0 when no button computes it
};

//   name           description                                           field unit option         unit  units              radio
const Quantity ResonanceQuantities[] = {
    {"frequency",   "resonant frequency",                                 1004, "frequency-unit",   1005, &FrequencyUnits,   1001},
    {"inductance",  "inductance",                                         1006, "inductance-unit",  1007, &InductanceUnits,  1002},
    {"capacitance", "capacitance",                                        1008, "capacitance-unit", 1009, &CapacitanceUnits, 1003},
};

const Quantity CapacitiveReactanceQuantities[] = {
    {"frequency",   "frequency",                                          1009, "frequency-unit",   1010, &FrequencyUnits,   1007},
    {"capacitance", "capacitance",                                        1011, "capacitance-unit", 1012, &CapacitanceUnits, 1008},
    {"reactance",   "capacitive reactance",                               1013, "reactance-unit",   1014, &ReactanceUnits,   1006},
};

const Quantity InductiveReactanceQuantities[] = {
    {"frequency",   "frequency",                                          1009, "frequency-unit",   1010, &FrequencyUnits,   1007},
    {"inductance",  "inductance",                                         1011, "inductance-unit",  1012, &InductanceUnits,  1008},
    {"reactance",   "inductive reactance",                                1013, "reactance-unit",   1014, &ReactanceUnits,   1006},
};

// No buttons: the frequency field decides what is computed.
const Quantity WavelengthQuantities[] = {
    {"frequency",       "frequency",                                      1024, "frequency-unit",   1025, &FrequencyUnits,   0},
    {"velocity-factor", "velocity or K factor",                           1023, nullptr,            0,    nullptr,           0},
    {"quarter-wave",    "quarter wavelength",                             1019, "length-unit",      1020, &WavelengthUnits,  0},
    {"half-wave",       "half wavelength",                                1026, "length-unit",      1020, &WavelengthUnits,  0},
    {"full-wave",       "full wavelength",                                1027, "length-unit",      1020, &WavelengthUnits,  0},
};

const Quantity AirInductorQuantities[] = {
    {"turns",       "number of turns",                                    1029, nullptr,            0,    nullptr,           1025},
    {"length",      "coil length",                                        1030, "length-unit",      1031, &DimensionUnits,   1024},
    {"diameter",    "coil diameter",                                      1027, "diameter-unit",    1028, &DimensionUnits,   0},
    {"inductance",  "inductance",                                         1032, "inductance-unit",  1033, &InductanceUnits,  1026},
};

const Quantity ToroidQuantities[] = {
    {"turns",       "number of turns",                                    1029, nullptr,            0,    nullptr,           1025},
    {"inductance",  "inductance",                                         1032, "inductance-unit",  1033, &InductanceUnits,  1026},
    {"al",          "AL, microhenries per 100 turns",                     1034, nullptr,            0,    nullptr,           1027},
};

const Quantity ThermistorQuantities[] = {
    {"r25",         "resistance at 25 degrees Celsius",                   1043, nullptr,            0,    nullptr,           0},
    {"beta",        "B (beta) constant, kelvin",                          1038, nullptr,            0,    nullptr,           1037},
    {"temperature", "temperature, degrees Celsius",                       1041, nullptr,            0,    nullptr,           1035},
    {"resistance",  "resistance at the temperature, in the unit of r25",  1039, nullptr,            0,    nullptr,           1036},
};

struct Command {
    const char *name;
    const char *summary;
    const char *notes;  // printed under the usage line of its help
    const CalculatorPage *page;
    const Quantity *quantities;
    int count;
};

template <size_t N>
constexpr int CountOf(const Quantity (&)[N])
{
    return static_cast<int>(N);
}

//   name                    summary; then the notes of its help; the page and its quantities
const Command Commands[] = {
    {"resonance",            "frequency, inductance or capacitance of an LC circuit",
     "f = 1 / (2 pi sqrt(L C)), with 2 pi taken as 6.283.",
     &ResonancePage, ResonanceQuantities, CountOf(ResonanceQuantities)},
    {"capacitive-reactance", "reactance, frequency or capacitance: X = 1 / (2 pi f C)",
     "2 pi is taken as 6.283.",
     &CapacitiveReactancePage, CapacitiveReactanceQuantities, CountOf(CapacitiveReactanceQuantities)},
    {"inductive-reactance",  "reactance, frequency or inductance: X = 2 pi f L",
     "2 pi is taken as 6.283.",
     &InductiveReactancePage, InductiveReactanceQuantities, CountOf(InductiveReactanceQuantities)},
    {"wavelength",           "wavelengths of a frequency, or the frequency of a wavelength",
     "There is no --compute: a frequency that is empty or zero is computed from\n"
     "the first wave given, in the order quarter, half, full; any other frequency\n"
     "gives the three wavelengths. The speed of light is taken as 300000 km/s.",
     &WavelengthPage, WavelengthQuantities, CountOf(WavelengthQuantities)},
    {"air-inductor",         "turns, length or inductance of a single-layer air-core coil",
     "L = r^2 N^2 / (9 r + 10 l), in microhenries and inches.",
     &AirInductorPage, AirInductorQuantities, CountOf(AirInductorQuantities)},
    {"toroid",               "turns, inductance or AL value of a winding on a toroid core",
     "L (uH) = AL N^2 / 10000.",
     &ToroidPage, ToroidQuantities, CountOf(ToroidQuantities)},
    {"thermistor",           "temperature, resistance or B value of an NTC thermistor",
     "R = R25 e^(B (1 / (T + 273.15) - 1 / 298.15)).",
     &ThermistorPage, ThermistorQuantities, CountOf(ThermistorQuantities)},
};

// What each unit text stands for, in the order of its list.
struct UnitMeanings {
    const UnitList *units;
    const char *meanings[4];
};

//   list                index 0          index 1          index 2            index 3
const UnitMeanings Meanings[] = {
    {&FrequencyUnits,   {"hertz",         "kilohertz",     "megahertz"}},
    {&InductanceUnits,  {"millihenries",  "microhenries"}},
    {&CapacitanceUnits, {"microfarads",   "picofarads"}},
    {&ReactanceUnits,   {"ohms",          "kilohms",       "megohms"}},
    {&DimensionUnits,   {"centimetres",   "millimetres",   "inches"}},
    {&WavelengthUnits,  {"metres",        "centimetres",   "feet and inches", "inches"}},
};

const char *MeaningOf(const UnitList &units, int index)
{
    for (const UnitMeanings &entry : Meanings)
        if (entry.units == &units)
            return entry.meanings[index];
    return "";
}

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
    RecordingIsButtonChecked,  RecordingCheckButton,    RecordingAddUnitText,
    RecordingSelectUnitText,   RecordingGetUnitSelection, RecordingGetFieldText,
    RecordingSetFieldText,     RecordingSetPageText,    RecordingShowErrorBox,
    RecordingFocusControl,
};

// "a", "a or b", "a, b or c"
std::string Alternatives(const std::vector<std::string> &words)
{
    std::string text;
    for (size_t i = 0; i < words.size(); i++) {
        if (i > 0)
            text += i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

std::vector<std::string> UnitTexts(const UnitList &units)
{
    return std::vector<std::string>(units.texts, units.texts + units.count);
}

std::vector<std::string> ComputableNames(const Command &command)
{
    std::vector<std::string> names;
    for (int i = 0; i < command.count; i++)
        if (command.quantities[i].radio)
            names.push_back(command.quantities[i].name);
    return names;
}

// The quantities whose unit option is the first of its drop-down, so that a
// drop-down shared by several fields is listed once.
std::vector<const Quantity *> UnitSelectors(const Command &command)
{
    std::vector<const Quantity *> selectors;
    for (int i = 0; i < command.count; i++) {
        const Quantity &quantity = command.quantities[i];
        bool seen = std::any_of(selectors.begin(), selectors.end(),
                                [&](const Quantity *q) { return q->unitControl == quantity.unitControl; });
        if (quantity.unitOption && !seen)
            selectors.push_back(&quantity);
    }
    return selectors;
}

void PrintProgramHelp()
{
    printf("Usage: %s COMMAND [OPTIONS]\n"
           "       %s COMMAND --help\n"
           "       %s --help | --version\n"
           "\n"
           "Tessaly's calculators from the command line, with the window's digits and\n"
           "messages.\n"
           "\n"
           "Commands:\n",
           Program, Program, Program);
    for (const Command &command : Commands)
        printf("  %-22s %s\n", command.name, command.summary);
    printf("\n"
           "--QUANTITY VALUE fills the field of that quantity. VALUE is the text that\n"
           "would be typed into it, read the same way: by its leading number (\"7abc\"\n"
           "reads 7), and an empty VALUE is an empty field. --compute QUANTITY picks the\n"
           "quantity to compute, as the \"Computing\" buttons do. Units are written as\n"
           "the window lists them, exactly and case-sensitively: \"mHz\" is megahertz and\n"
           "\"mOhms\" megohms. Whatever is not given keeps the page's defaults.\n"
           "\n"
           "Output: a line \"QUANTITY VALUE UNIT\" for each field the calculator wrote,\n"
           "with the value exactly as the window shows it; the unit is the text of the\n"
           "field's unit list and is left out for a field that has none.\n"
           "\n"
           "Exit status: 0 computed; 1 input error, with the window's message on standard\n"
           "error; 2 usage error.\n");
}

void PrintCommandHelp(const Command &command)
{
    // The defaults are the page's own, as its creation leaves them.
    MemoryPage fresh;
    command.page->Create(fresh.page());

    std::string summary = command.summary;
    summary[0] = static_cast<char>(toupper(static_cast<unsigned char>(summary[0])));
    printf("Usage: %s %s [OPTIONS]\n\n%s.\n%s\n\nQuantities:\n", Program, command.name, summary.c_str(),
           command.notes);
    for (int i = 0; i < command.count; i++) {
        const Quantity &quantity = command.quantities[i];
        std::string option = std::string("--") + quantity.name + " VALUE";
        std::string description = quantity.description;
        if (quantity.unitOption)
            description += std::string(", in --") + quantity.unitOption;
        if (!fresh.Text(quantity.field).empty())
            description += "; default " + fresh.Text(quantity.field);
        printf("  %-26s %s\n", option.c_str(), description.c_str());
    }

    std::vector<const Quantity *> selectors = UnitSelectors(command);
    if (!selectors.empty())
        printf("\nUnits:\n");
    for (const Quantity *quantity : selectors) {
        std::string option = std::string("--") + quantity->unitOption + " UNIT";
        printf("  %-26s default %s\n", option.c_str(), fresh.Text(quantity->unitControl).c_str());
        for (int u = 0; u < quantity->units->count; u++)
            printf("      %-22s %s\n", quantity->units->texts[u], MeaningOf(*quantity->units, u));
    }

    std::vector<std::string> computable = ComputableNames(command);
    if (!computable.empty()) {
        std::string target;
        for (int i = 0; i < command.count; i++)
            if (command.quantities[i].radio && fresh.Checked(command.quantities[i].radio))
                target = command.quantities[i].name;
        printf("\nComputing:\n  %-26s %s; default %s\n", "--compute QUANTITY", Alternatives(computable).c_str(),
               target.c_str());
    }
}

int Usage(const std::string &message, const char *command)
{
    fprintf(stderr, "%s: %s\n", Program, message.c_str());
    if (command)
        fprintf(stderr, "Try '%s %s --help'.\n", Program, command);
    else
        fprintf(stderr, "Try '%s --help'.\n", Program);
    return UsageError;
}

int RunCommand(const Command &command, int argc, char **argv)
{
    RecordingPage recording;
    Page page = {&RecordingPageControls, &recording};
    MemoryPage &memory = recording.memory;
    command.page->Create(page);

    bool optionsEnded = false;
    for (int i = 0; i < argc; i++) {
        std::string argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-')
            return Usage("unexpected argument '" + argument + "'", command.name);
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h")
            argument = "--help";
        if (argument[1] != '-')
            return Usage("unknown option '" + argument + "'", command.name);

        size_t equals = argument.find('=');
        std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        std::string option = "--" + name;
        bool inlineValue = equals != std::string::npos;

        if (name == "help") {
            if (inlineValue)
                return Usage("option '--help' takes no value", command.name);
            PrintCommandHelp(command);
            return Computed;
        }

        const Quantity *field = nullptr, *unit = nullptr;
        bool compute = name == "compute" && !ComputableNames(command).empty();
        for (int q = 0; q < command.count; q++) {
            const Quantity &quantity = command.quantities[q];
            if (!field && name == quantity.name)
                field = &quantity;
            if (!unit && quantity.unitOption && name == quantity.unitOption)
                unit = &quantity;
        }
        if (!field && !unit && !compute)
            return Usage("unknown option '" + option + "'", command.name);

        std::string value;
        if (inlineValue)
            value = argument.substr(equals + 1);
        else if (i + 1 < argc)
            value = argv[++i];
        else
            return Usage("option '" + option + "' needs a value", command.name);

        if (field) {
            memory.Type(field->field, value);
        } else if (unit) {
            const UnitList &units = *unit->units;
            int index = 0;
            while (index < units.count && value != units.texts[index])
                index++;
            if (index == units.count)
                return Usage("unknown unit '" + value + "' for " + option + "; use " +
                                 Alternatives(UnitTexts(units)),
                             command.name);
            memory.Choose(unit->unitControl, index);
        } else {
            int radio = 0;
            for (int q = 0; q < command.count; q++)
                if (command.quantities[q].radio && value == command.quantities[q].name)
                    radio = command.quantities[q].radio;
            if (!radio)
                return Usage("cannot compute '" + value + "'; use " + Alternatives(ComputableNames(command)),
                             command.name);
            memory.Click(radio);
        }
    }

    recording.written.clear();
    int result = command.page->Compute(page);
    if (!memory.errorBoxes.empty()) {
        fprintf(stderr, "%s: %s\n", Program, memory.errorBoxes[0].text.c_str());
        return InputError;
    }
    // A page also ends silently, on a unit drop-down without a selection.
    if (!result) {
        fprintf(stderr, "%s: %s computed nothing\n", Program, command.name);
        return InputError;
    }
    for (int q = 0; q < command.count; q++) {
        const Quantity &quantity = command.quantities[q];
        const std::vector<int> &written = recording.written;
        if (std::find(written.begin(), written.end(), quantity.field) == written.end())
            continue;
        printf("%s %s", quantity.name, memory.Text(quantity.field).c_str());
        if (quantity.unitOption)
            printf(" %s", memory.Text(quantity.unitControl).c_str());
        printf("\n");
    }
    return Computed;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return Usage("no command given", nullptr);
    std::string first = argv[1];
    if (first == "--help" || first == "-h") {
        PrintProgramHelp();
        return Computed;
    }
    if (first == "--version") {
        printf("%s %s\n", Program, TESSALY_VERSION_TEXT);
        return Computed;
    }
    if (first.size() > 1 && first[0] == '-')
        return Usage("unknown option '" + first + "'", nullptr);
    for (const Command &command : Commands)
        if (first == command.name)
            return RunCommand(command, argc - 2, argv + 2);
    return Usage("unknown command '" + first + "'", nullptr);
}
