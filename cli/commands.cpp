// The command tables, derived from the pages' published descriptions: a
// command for each calculator page, a quantity for each of its fields, with
// the ids, units, buttons and messages the page publishes. tessaly-calc adds
// only its own words: each command's summary and notes and each quantity's
// line in the help (the units' meanings are the calculators'); a new page works
// without them, its help naming it by its title and its quantities by their
// names. Options, help, the manual page and the completion all read these
// tables.
#include "cli.h"
#include "page_table.h"

#include <algorithm>

extern const char Program[] = "tessaly-calc";

namespace {

struct CommandWords {
    const char *name;
    const char *summary;
    const char *notes;                     // printed under the usage line of its help
    std::vector<const char *> quantities;  // in the order of the page's quantities
};

// clang-format off
const CommandWords Words[] = {
    {"resonance",            "frequency, inductance or capacitance of an LC circuit",
     "f = 1 / (2 pi sqrt(L C)), with 2 pi taken as 6.283.",
     {"resonant frequency", "inductance", "capacitance"}},
    {"capacitive-reactance", "reactance, frequency or capacitance: X = 1 / (2 pi f C)",
     "2 pi is taken as 6.283.",
     {"frequency", "capacitance", "capacitive reactance"}},
    {"inductive-reactance",  "reactance, frequency or inductance: X = 2 pi f L",
     "2 pi is taken as 6.283.",
     {"frequency", "inductance", "inductive reactance"}},
    {"wavelength",           "wavelengths of a frequency, or the frequency of a wavelength",
     "There is no --compute: a frequency that is empty or zero is computed from\n"
     "the first wave given, in the order quarter, half, full; any other frequency\n"
     "gives the three wavelengths. The speed of light is taken as 300000 km/s.",
     {"frequency", "velocity or K factor", "quarter wavelength", "half wavelength", "full wavelength"}},
    {"air-inductor",         "turns, length or inductance of a single-layer air-core coil",
     "L = r^2 N^2 / (9 r + 10 l), in microhenries and inches.",
     {"number of turns", "coil length", "coil diameter", "inductance"}},
    {"toroid",               "turns, inductance or AL value of a winding on a toroid core",
     "L (uH) = AL N^2 / 10000.",
     {"number of turns", "inductance", "AL, microhenries per 100 turns"}},
    {"thermistor",           "temperature, resistance or B value of an NTC thermistor",
     "R = R25 e^(B (1 / (T + 273.15) - 1 / 298.15)).",
     {"resistance at 25 degrees Celsius", "B (beta) constant, kelvin", "temperature, degrees Celsius",
      "resistance at the temperature, in the unit of r25"}},
};
// clang-format on

struct CommandTable {
    std::vector<Command> commands;
    std::vector<std::vector<Quantity>> quantities;
    std::vector<std::string> unitOptions;

    CommandTable()
    {
        // Stable storage first: the tables point into it.
        size_t options = 0;
        for (const PageDescription *page : PageDescriptions)
            if (page)
                options += static_cast<size_t>(page->quantityCount);
        unitOptions.reserve(options);
        for (const PageDescription *page : PageDescriptions) {
            if (!page)
                continue;
            const CommandWords *words = nullptr;
            for (const CommandWords &entry : Words)
                if (std::string(entry.name) == page->name)
                    words = &entry;
            std::vector<Quantity> list;
            for (int q = 0; q < page->quantityCount; q++) {
                const QuantityDescription &published = page->quantities[q];
                const char *unitOption = nullptr;
                if (published.unitControl) {
                    unitOptions.push_back(std::string(published.unitName) + "-unit");
                    unitOption = unitOptions.back().c_str();
                }
                // A page without words of its own here is named by its
                // description alone.
                size_t index = static_cast<size_t>(q);
                const char *description =
                    words && index < words->quantities.size() ? words->quantities[index] : published.name;
                list.push_back({published, description, unitOption});
            }
            quantities.push_back(list);
            commands.push_back({page->name, words ? words->summary : page->title, words ? words->notes : "", page,
                                nullptr, page->quantityCount});
        }
        for (size_t c = 0; c < commands.size(); c++)
            commands[c].quantities = quantities[c].data();
    }
};

const CommandTable &Table()
{
    static const CommandTable table;
    return table;
}

}  // namespace

const Command *CommandList()
{
    return Table().commands.data();
}

int CommandCount()
{
    return static_cast<int>(Table().commands.size());
}

const Command *FindCommand(std::string_view name)
{
    for (const Command &command : Table().commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

const char *MeaningOf(const UnitList &units, int index)
{
    return UnitMeaning(units, index);
}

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
        if (command.quantities[i].button)
            names.push_back(command.quantities[i].name);
    return names;
}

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
