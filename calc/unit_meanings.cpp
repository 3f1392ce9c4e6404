// What each unit text stands for, in the order of its list: the words
// tessaly-calc's help prints and the browser page speaks, where the texts
// are the window's ("mHz" is megahertz, "uh" microhenries).
#include "page.h"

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
