// LC resonance: f = 1 / (2 pi sqrt(L C)), worked in kilohertz, microhenries
// and picofarads. 2 pi is taken as 6.283 on purpose: the published results
// of the page are those of that constant.
#include "calculators.h"

#include <math.h>

namespace {

// Solves the resonance formula for whichever of the three quantities has its button checked and
// writes the result into that quantity's own field. The compute step reads the units, then the two
// given values, then rejects zeros, and only after that converts to working units, solves and
// converts back to the selected unit. A failure at any of these steps returns 0 before a result is
// written. The enumerators index the quantity table, so its rows must stay in this order.
enum Quantity { Frequency, Inductance, Capacitance };

}  // namespace

// clang-format off
static const QuantityDescription Quantities[] = {
//   name           field                      unit drop-down                  unit name      units              default
//   button                            initial  missing                         invalid                             invalid units
    {"frequency",   IDC_RESONANCE_FREQUENCY,   IDC_RESONANCE_FREQUENCY_UNIT,   "frequency",   &FrequencyUnits,   1,  // kHz
     IDC_RESONANCE_FREQUENCY_BUTTON,   nullptr, "Frequency value is missing",   "Invalid frequency value entered",   "Invalid frequency units entered"},
    {"inductance",  IDC_RESONANCE_INDUCTANCE,  IDC_RESONANCE_INDUCTANCE_UNIT,  "inductance",  &InductanceUnits,  1,  // uh
     IDC_RESONANCE_INDUCTANCE_BUTTON,  nullptr, "Inductance value is missing",  "Invalid inductance value entered",  "Invalid inductance units entered"},
    {"capacitance", IDC_RESONANCE_CAPACITANCE, IDC_RESONANCE_CAPACITANCE_UNIT, "capacitance", &CapacitanceUnits, 1,  // pf
     IDC_RESONANCE_CAPACITANCE_BUTTON, nullptr, "Capacitance value is missing", "Invalid capacitance value entered", "Invalid capacitance units entered"},
};
// clang-format on

static const char Title[] = "Resonance";

// Entered value to working unit, and working unit to the selected unit,
// by list index. Working units: kHz, uH, pF.
// clang-format off
//                                              Hz          kHz   mHz
static const double FrequencyToKilohertz[] =    {0.001,      1.0,  1000.0};
// Each factor is the reciprocal of the one at the same index above, so a value converted in and
// back out keeps its magnitude.
static const double KilohertzToFrequency[] =    {1000.0,     1.0,  0.001};
//                                              uf          pf
static const double CapacitanceToPicofarads[] = {1000000.0,  1.0};
static const double PicofaradsToCapacitance[] = {0.000001,   1.0};
// clang-format on
static_assert(OneForEachUnit(FrequencyToKilohertz, FrequencyUnitCount), "a factor for each frequency unit");
static_assert(OneForEachUnit(KilohertzToFrequency, FrequencyUnitCount), "a factor for each frequency unit");
static_assert(OneForEachUnit(CapacitanceToPicofarads, CapacitanceUnitCount), "a factor for each capacitance unit");
static_assert(OneForEachUnit(PicofaradsToCapacitance, CapacitanceUnitCount), "a factor for each capacitance unit");

// The button checked here is the same choice that defaultTarget names in the description below, so
// the two must change together.
static void CreateResonancePage(const Page &page)
{
    CheckButton(page, Quantities[Frequency].button);
    FillUnitSelector(page, Quantities[Capacitance]);
    FillUnitSelector(page, Quantities[Inductance]);
    FillUnitSelector(page, Quantities[Frequency]);
    FocusControl(page, Quantities[Frequency].field);
}

int ComputeResonance(const Page &page)
{
    // Capacitance is the fallback: it is chosen whenever neither of the other two buttons is
    // checked.
    Quantity target = IsButtonChecked(page, Quantities[Frequency].button)    ? Frequency
                      : IsButtonChecked(page, Quantities[Inductance].button) ? Inductance
                                                                             : Capacitance;

    int frequencyUnit, capacitanceUnit, inductanceUnit;
    // The target's unit is read as well, because its result is converted to that unit. An invalid
    // unit stops the calculation even before a number is looked at.
    if (!ReadUnit(page, Quantities[Frequency], Title, frequencyUnit) ||
        !ReadUnit(page, Quantities[Capacitance], Title, capacitanceUnit) ||
        !ReadUnit(page, Quantities[Inductance], Title, inductanceUnit))
        return 0;

    // An empty field reads as 0 here, and a zero is reported as missing below.
    float inductance = 0, capacitance = 0, frequency = 0;
    // The target's own field is skipped, so text left there from an earlier result cannot stop the
    // calculation. Its variable stays 0.
    if ((target != Inductance && !ReadNumberOrZero(page, Quantities[Inductance], Title, inductance)) ||
        (target != Capacitance && !ReadNumberOrZero(page, Quantities[Capacitance], Title, capacitance)) ||
        (target != Frequency && !ReadNumberOrZero(page, Quantities[Frequency], Title, frequency)))
        return 0;

    // These checks run after both given values have been read, so unreadable text is reported
    // ahead of a missing value. They also keep zero out of the divisors below.
    if ((target != Capacitance && !CheckNotZero(page, Quantities[Capacitance], Title, capacitance)) ||
        (target != Frequency && !CheckNotZero(page, Quantities[Frequency], Title, frequency)) ||
        (target != Inductance && !CheckNotZero(page, Quantities[Inductance], Title, inductance)))
        return 0;

    // The target's value is still 0 here and is overwritten in the switch.
    double l = inductance * InductanceToMicrohenries[inductanceUnit];
    double c = capacitance * CapacitanceToPicofarads[capacitanceUnit];
    double f = frequency * FrequencyToKilohertz[frequencyUnit];

    double t;
    switch (target) {
    case Frequency:
        // The factor 1000000 makes up for microhenries and picofarads giving kilohertz. With 100
        // uH and 100 pF the root is 100, and 1000000 / 628.3 gives about 1591.6 kHz.
        f = 1000000.0 / (sqrt(c * l) * 6.283);
        WriteResultField(page, Quantities[Frequency].field, static_cast<float>(f * KilohertzToFrequency[frequencyUnit]),
                         "%f");
        FocusControl(page, Quantities[Capacitance].field);
        break;
    case Inductance:
        // This is sqrt(L C) in working units, so its square divided by one part gives the other.
        // At 1591.6 kHz it is about 100, and 100 * 100 / 100 pF gives about 100 uH.
        t = 1000000.0 / (f * 6.283);
        l = t * t / c;
        WriteResultField(page, Quantities[Inductance].field,
                         static_cast<float>(l * MicrohenriesToInductance[inductanceUnit]), "%f");
        FocusControl(page, Quantities[Capacitance].field);
        break;
    case Capacitance:
        t = 1000000.0 / (f * 6.283);
        c = t * t / l;
        WriteResultField(page, Quantities[Capacitance].field,
                         static_cast<float>(c * PicofaradsToCapacitance[capacitanceUnit]), "%f");
        FocusControl(page, Quantities[Inductance].field);
        break;
    }
    // Reached only when a result has been written.
    return 1;
}

const CalculatorPage ResonancePage = {CreateResonancePage, ComputeResonance};

// The target and first field are given as indexes into the quantity table, not as control ids.
const PageDescription ResonanceDescription = {
    .name = "resonance",
    .title = Title,
    .calculator = &ResonancePage,
    .pageText = nullptr,
    .labels = nullptr,
    .labelCount = 0,
    .quantities = Quantities,
    .quantityCount = CountOf(Quantities),
    .defaultTarget = Frequency,
    .firstField = Frequency,
};
