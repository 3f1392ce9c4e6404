// Single-layer air-core coil: L = r² N² / (9 r + 10 l), with L in
// microhenries and the coil radius r and length l in inches.
#include "calculators.h"

#include <math.h>

// Shared by the error reports of the unit and field reads and by the page description below, so
// all of them carry the same title.
static const char Title[] = "Inductor";

namespace {

// These values index Quantities, so their order must match its rows; defaultTarget and firstField
// in the description use them too.
enum Quantity { Turns, Length, Diameter, Inductance };

}  // namespace

// The diameter is always given.
// clang-format off
static const QuantityDescription Quantities[] = {
//   name          field                     unit drop-down                 unit name     units             default
//   button                           initial  missing                     invalid                             invalid units
    {"turns",      IDC_INDUCTOR_TURNS,       0,                             nullptr,      nullptr,          0,
     IDC_INDUCTOR_TURNS_BUTTON,       nullptr, "Turns value missing",      "Invalid turns value entered",      nullptr},
    {"length",     IDC_INDUCTOR_LENGTH,      IDC_INDUCTOR_LENGTH_UNIT,      "length",     &DimensionUnits,  0,  // cm
     IDC_INDUCTOR_LENGTH_BUTTON,      nullptr, "Length value missing",     "Invalid length value entered",     "Invalid length units entered"},
    {"diameter",   IDC_INDUCTOR_DIAMETER,    IDC_INDUCTOR_DIAMETER_UNIT,    "diameter",   &DimensionUnits,  0,  // cm
     0,                               nullptr, "Diameter value missing",   "Invalid diameter value entered",   "Invalid diameter units entered"},
    {"inductance", IDC_INDUCTOR_INDUCTANCE,  IDC_INDUCTOR_INDUCTANCE_UNIT,  "inductance", &InductanceUnits, 1,  // uh
     IDC_INDUCTOR_INDUCTANCE_BUTTON,  nullptr, "Inductance value missing", "Invalid inductance value entered", "Invalid inductance units entered"},
};
// clang-format on

// Entered dimension to inches, and a computed length back to the
// selected unit, by list index. The factors are the doubles nearest to
// 1/5.08, 1/50.8, 1/2.54 and 1/25.4, not quotients worked at run time.
// clang-format off
//                                        cm                   mm                   inches
static const double DiameterToRadius[] = {0.19685039370078738, 0.01968503937007874, 0.5};
// The columns follow the order of the unit drop-down's entries, since the selected list index
// picks the factor: 10 with cm selected becomes 3.937 inches.
static const double LengthToInches[] =   {0.39370078740157477, 0.03937007874015748, 1.0};
static const double InchesToLength[] =   {2.54,                25.4,                1.0};
// clang-format on
static_assert(OneForEachUnit(DiameterToRadius, DimensionUnitCount), "a factor for each dimension unit");
static_assert(OneForEachUnit(LengthToInches, DimensionUnitCount), "a factor for each dimension unit");
static_assert(OneForEachUnit(InchesToLength, DimensionUnitCount), "a factor for each dimension unit");

// The button checked here must stay the one for the description's defaultTarget, Inductance.
static void CreateAirInductorPage(const Page &page)
{
    CheckButton(page, Quantities[Inductance].button);
    FillUnitSelector(page, Quantities[Length]);
    FillUnitSelector(page, Quantities[Diameter]);
    FillUnitSelector(page, Quantities[Inductance]);
    FocusControl(page, Quantities[Turns].field);
}

// Solves the coil formula for whichever quantity's button is checked. Returns 0 as soon as a unit
// or field cannot be read, before any result is written, and 1 once the result is in its field.
int ComputeAirInductor(const Page &page)
{
    // Inductance is the fallback, so a page with no button checked still computes something.
    // Diameter has no button and can never become the target.
    Quantity target = IsButtonChecked(page, Quantities[Length].button)  ? Length
                      : IsButtonChecked(page, Quantities[Turns].button) ? Turns
                                                                        : Inductance;

    int lengthUnit, diameterUnit, inductanceUnit;
    // The target's unit is read as well, because the result is converted to it before it is
    // written.
    if (!ReadUnit(page, Quantities[Length], Title, lengthUnit) ||
        !ReadUnit(page, Quantities[Diameter], Title, diameterUnit) ||
        !ReadUnit(page, Quantities[Inductance], Title, inductanceUnit))
        return 0;

    // The target's variable keeps this 0, as its field is not read; the switch then computes the
    // real value from the others.
    float turns = 0, inductance = 0, diameter = 0, length = 0;
    // Skipping the target's field means that an empty or stale result there cannot stop the
    // calculation. The order of the tests decides which bad field is reported first: turns,
    // inductance, diameter, length.
    if ((target != Turns && !ReadGivenField(page, Quantities[Turns], Title, turns)) ||
        (target != Inductance && !ReadGivenField(page, Quantities[Inductance], Title, inductance)) ||
        !ReadGivenField(page, Quantities[Diameter], Title, diameter) ||
        (target != Length && !ReadGivenField(page, Quantities[Length], Title, length)))
        return 0;

    // From here on everything is in the formula's units, microhenries and inches, and in double.
    // The diameter factor also halves: 5 cm gives r = 0.984 inches.
    double n = turns;
    double L = inductance * InductanceToMicrohenries[inductanceUnit];
    double r = diameter * DiameterToRadius[diameterUnit];
    double l = length * LengthToInches[lengthUnit];

    switch (target) {
    case Inductance:
        // With n = 100, r = 0.5 and l = 1 this is 2500 / 14.5, about 172.4 microhenries.
        L = ((r * r) * n * n) / (10 * l + 9 * r);
        WriteResultField(page, Quantities[Inductance].field,
                         static_cast<float>(L * MicrohenriesToInductance[inductanceUnit]), "%f");
        break;
    case Turns:
        // The formula solved for N: 14.5 * 172.4 / 0.25 is about 10000, whose root gives back the
        // 100 turns.
        n = sqrt((10 * l + 9 * r) * L / (r * r));
        WriteResultField(page, Quantities[Turns].field, n, "%f");
        break;
    case Length:
        // The formula solved for l: (2500 - 775.9) / 1724 gives back 1 inch, which is then
        // converted to the selected unit.
        l = ((r * r) * n * n - (r * L) * 9) / (L * 10);
        WriteResultField(page, Quantities[Length].field, static_cast<float>(l * InchesToLength[lengthUnit]), "%f");
        break;
    case Diameter:  // always given
        break;
    }
    FocusControl(page, Quantities[Turns].field);
    return 1;
}

const CalculatorPage AirInductorPage = {CreateAirInductorPage, ComputeAirInductor};

const PageDescription AirInductorDescription = {
    .name = "air-inductor",
    .title = Title,
    .calculator = &AirInductorPage,
    .pageText = nullptr,
    .labels = nullptr,
    .labelCount = 0,
    .quantities = Quantities,
    .quantityCount = CountOf(Quantities),
    .defaultTarget = Inductance,
    .firstField = Turns,
};
