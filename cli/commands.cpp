// The command tables: each calculator's quantities, fields, unit lists and
// buttons, which options, help, the manual page and the completion all read.
#include "cli.h"

#include <algorithm>

extern const char Program[] = "tessaly-calc";

namespace {

//   name           description                                           field unit option         unit  units radio
const Quantity ResonanceQuantities[] = {
    {"frequency", "resonant frequency", 1004, "frequency-unit", 1005, &FrequencyUnits, 1001},
    {"inductance", "inductance", 1006, "inductance-unit", 1007, &InductanceUnits, 1002},
    {"capacitance", "capacitance", 1008, "capacitance-unit", 1009, &CapacitanceUnits, 1003},
};

const Quantity CapacitiveReactanceQuantities[] = {
    {"frequency", "frequency", 1009, "frequency-unit", 1010, &FrequencyUnits, 1007},
    {"capacitance", "capacitance", 1011, "capacitance-unit", 1012, &CapacitanceUnits, 1008},
    {"reactance", "capacitive reactance", 1013, "reactance-unit", 1014, &ReactanceUnits, 1006},
};

const Quantity InductiveReactanceQuantities[] = {
    {"frequency", "frequency", 1009, "frequency-unit", 1010, &FrequencyUnits, 1007},
    {"inductance", "inductance", 1011, "inductance-unit", 1012, &InductanceUnits, 1008},
    {"reactance", "inductive reactance", 1013, "reactance-unit", 1014, &ReactanceUnits, 1006},
};

// No buttons: the frequency field decides what is computed.
const Quantity WavelengthQuantities[] = {
    {"frequency", "frequency", 1024, "frequency-unit", 1025, &FrequencyUnits, 0},
    {"velocity-factor", "velocity or K factor", 1023, nullptr, 0, nullptr, 0},
    {"quarter-wave", "quarter wavelength", 1019, "length-unit", 1020, &WavelengthUnits, 0},
    {"half-wave", "half wavelength", 1026, "length-unit", 1020, &WavelengthUnits, 0},
    {"full-wave", "full wavelength", 1027, "length-unit", 1020, &WavelengthUnits, 0},
};

const Quantity AirInductorQuantities[] = {
    {"turns", "number of turns", 1029, nullptr, 0, nullptr, 1025},
    {"length", "coil length", 1030, "length-unit", 1031, &DimensionUnits, 1024},
    {"diameter", "coil diameter", 1027, "diameter-unit", 1028, &DimensionUnits, 0},
    {"inductance", "inductance", 1032, "inductance-unit", 1033, &InductanceUnits, 1026},
};

const Quantity ToroidQuantities[] = {
    {"turns", "number of turns", 1029, nullptr, 0, nullptr, 1025},
    {"inductance", "inductance", 1032, "inductance-unit", 1033, &InductanceUnits, 1026},
    {"al", "AL, microhenries per 100 turns", 1034, nullptr, 0, nullptr, 1027},
};

const Quantity ThermistorQuantities[] = {
    {"r25", "resistance at 25 degrees Celsius", 1043, nullptr, 0, nullptr, 0},
    {"beta", "B (beta) constant, kelvin", 1038, nullptr, 0, nullptr, 1037},
    {"temperature", "temperature, degrees Celsius", 1041, nullptr, 0, nullptr, 1035},
    {"resistance", "resistance at the temperature, in the unit of r25", 1039, nullptr, 0, nullptr, 1036},
};

template <size_t N>
constexpr int CountOf(const Quantity (&)[N])
{
    return static_cast<int>(N);
}

// What each unit text stands for, in the order of its list.
struct UnitMeanings {
    const UnitList *units;
    const char *meanings[4];
};

//   list                index 0          index 1          index 2            index 3
const UnitMeanings Meanings[] = {
    {&FrequencyUnits, {"hertz", "kilohertz", "megahertz"}},
    {&InductanceUnits, {"millihenries", "microhenries"}},
    {&CapacitanceUnits, {"microfarads", "picofarads"}},
    {&ReactanceUnits, {"ohms", "kilohms", "megohms"}},
    {&DimensionUnits, {"centimetres", "millimetres", "inches"}},
    {&WavelengthUnits, {"metres", "centimetres", "feet and inches", "inches"}},
};

}  // namespace

//   name                    summary; then the notes of its help; the page and its quantities
extern const Command Commands[] = {
    {"resonance", "frequency, inductance or capacitance of an LC circuit",
     "f = 1 / (2 pi sqrt(L C)), with 2 pi taken as 6.283.", &ResonancePage, ResonanceQuantities,
     CountOf(ResonanceQuantities)},
    {"capacitive-reactance", "reactance, frequency or capacitance: X = 1 / (2 pi f C)", "2 pi is taken as 6.283.",
     &CapacitiveReactancePage, CapacitiveReactanceQuantities, CountOf(CapacitiveReactanceQuantities)},
    {"inductive-reactance", "reactance, frequency or inductance: X = 2 pi f L", "2 pi is taken as 6.283.",
     &InductiveReactancePage, InductiveReactanceQuantities, CountOf(InductiveReactanceQuantities)},
    {"wavelength", "wavelengths of a frequency, or the frequency of a wavelength",
     "There is no --compute: a frequency that is empty or zero is computed from\n"
     "the first wave given, in the order quarter, half, full; any other frequency\n"
     "gives the three wavelengths. The speed of light is taken as 300000 km/s.",
     &WavelengthPage, WavelengthQuantities, CountOf(WavelengthQuantities)},
    {"air-inductor", "turns, length or inductance of a single-layer air-core coil",
     "L = r^2 N^2 / (9 r + 10 l), in microhenries and inches.", &AirInductorPage, AirInductorQuantities,
     CountOf(AirInductorQuantities)},
    {"toroid", "turns, inductance or AL value of a winding on a toroid core", "L (uH) = AL N^2 / 10000.", &ToroidPage,
     ToroidQuantities, CountOf(ToroidQuantities)},
    {"thermistor", "temperature, resistance or B value of an NTC thermistor",
     "R = R25 e^(B (1 / (T + 273.15) - 1 / 298.15)).", &ThermistorPage, ThermistorQuantities,
     CountOf(ThermistorQuantities)},
};

extern const int CommandCount = static_cast<int>(sizeof Commands / sizeof Commands[0]);

const Command *FindCommand(std::string_view name)
{
    for (int i = 0; i < CommandCount; i++)
        if (name == Commands[i].name) return &Commands[i];
    return nullptr;
}

const char *MeaningOf(const UnitList &units, int index)
{
    for (const UnitMeanings &entry : Meanings)
        if (entry.units == &units) return entry.meanings[index];
    return "";
}

std::string Alternatives(const std::vector<std::string> &words)
{
    std::string text;
    for (size_t i = 0; i < words.size(); i++) {
        if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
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
        if (command.quantities[i].radio) names.push_back(command.quantities[i].name);
    return names;
}

std::vector<const Quantity *> UnitSelectors(const Command &command)
{
    std::vector<const Quantity *> selectors;
    for (int i = 0; i < command.count; i++) {
        const Quantity &quantity = command.quantities[i];
        bool seen = std::any_of(selectors.begin(), selectors.end(),
                                [&](const Quantity *q) { return q->unitControl == quantity.unitControl; });
        if (quantity.unitOption && !seen) selectors.push_back(&quantity);
    }
    return selectors;
}
