// What each unit text stands for, in the order of its list: the words
// tessaly-calc's help prints and the browser page speaks, where the texts
// are the window's ("mHz" is megahertz, "uh" microhenries). And the unit of
// each field that has no list, as its caption or its formula has it.
#include "calculators.h"

namespace {

struct UnitMeanings {
    const UnitList *units;
    const char *meanings[4];
};

// clang-format off
//   list                index 0          index 1          index 2            index 3
const UnitMeanings Meanings[] = {
    {&FrequencyUnits,   {"hertz",         "kilohertz",     "megahertz"}},
    {&InductanceUnits,  {"millihenries",  "microhenries"}},
    {&CapacitanceUnits, {"microfarads",   "picofarads"}},
    {&ReactanceUnits,   {"ohms",          "kilohms",       "megohms"}},
    {&DimensionUnits,   {"centimetres",   "millimetres",   "inches"}},
    {&WavelengthUnits,  {"metres",        "centimetres",   "feet and inches", "inches"}},
};

// A field left out is a plain number: turns, a velocity factor. A
// thermistor's two resistances compute alike in any one unit; their
// captions name none, and ohms are what data sheets give.
const struct {
    const PageDescription *page;
    int field;
    const char *meaning;
} FieldMeanings[] = {
    {&ToroidDescription,     IDC_TOROID_AL,              "microhenries per 100 turns"},
    {&ThermistorDescription, IDC_THERMISTOR_R25,         "ohms"},
    {&ThermistorDescription, IDC_THERMISTOR_BETA,        "kelvin"},
    {&ThermistorDescription, IDC_THERMISTOR_TEMPERATURE, "degrees Celsius"},
    {&ThermistorDescription, IDC_THERMISTOR_RESISTANCE,  "ohms"},
};
// clang-format on

}  // namespace

const char *UnitMeaning(const UnitList &units, int index)
{
    // A unit whose meaning is not written here yet is named by its text.
    for (const UnitMeanings &entry : Meanings)
        if (entry.units == &units && index < CountOf(entry.meanings) && entry.meanings[index])
            return entry.meanings[index];
    return units.texts[index];
}

const char *FieldUnitMeaning(const PageDescription &page, int field)
{
    for (const auto &entry : FieldMeanings)
        if (entry.page == &page && entry.field == field)
            return entry.meaning;
    return nullptr;
}
