// A winding on a toroidal core: L (uH) = AL × N² / 10000, with AL in
// microhenries per 100 turns.
#include "calculators.h"

#include <math.h>

// Solves the winding formula for turns, inductance or AL, depending on the checked button.
// Inductance is the only quantity with a unit, so it is converted to microhenries on the way in
// and back to the selected unit on the way out. A unit or field that fails to read ends the
// calculation with 0 and leaves the result field unwritten.
static const char Title[] = "Toroid";

namespace {

enum Quantity { Turns, Inductance, Al };

}  // namespace

// clang-format off
static const QuantityDescription Quantities[] = {
//   name          field                   unit drop-down               unit name     units             default
//   button                         initial  missing                     invalid                             invalid units
    {"turns",      IDC_TOROID_TURNS,       0,                           nullptr,      nullptr,          0,
     IDC_TOROID_TURNS_BUTTON,       nullptr, "Turns value missing",      "Invalid turns value entered",      nullptr},
    {"inductance", IDC_TOROID_INDUCTANCE,  IDC_TOROID_INDUCTANCE_UNIT,  "inductance", &InductanceUnits, 1,  // uh
     IDC_TOROID_INDUCTANCE_BUTTON,  nullptr, "Inductance value missing", "Invalid inductance value entered", "Invalid inductance units entered"},
    {"al",         IDC_TOROID_AL,          0,                           nullptr,      nullptr,          0,
     IDC_TOROID_AL_BUTTON,          nullptr, "AL value missing",         "Invalid AL value entered",         nullptr},
};
// clang-format on

static void CreateToroidPage(const Page &page)
{
    // Turns is the starting target, matching defaultTarget in the description.
    CheckButton(page, Quantities[Turns].button);
    FillUnitSelector(page, Quantities[Inductance]);
    FocusControl(page, Quantities[Turns].field);
}

int ComputeToroid(const Page &page)
{
    // Inductance is the fallback when neither button tested here is checked.
    Quantity target = IsButtonChecked(page, Quantities[Al].button)      ? Al
                      : IsButtonChecked(page, Quantities[Turns].button) ? Turns
                                                                        : Inductance;

    int unit;
    // The unit is needed for every target: it scales the entered inductance or, when inductance is
    // the target, the result.
    if (!ReadUnit(page, Quantities[Inductance], Title, unit))
        return 0;

    float turns = 0, inductance = 0, al = 0;
    if ((target != Turns && !ReadGivenField(page, Quantities[Turns], Title, turns)) ||
        (target != Inductance && !ReadGivenField(page, Quantities[Inductance], Title, inductance)) ||
        (target != Al && !ReadGivenField(page, Quantities[Al], Title, al)))
        return 0;

    double n = turns;
    // With inductance as the target this is 0 until its case replaces it.
    double L = inductance * InductanceToMicrohenries[unit];

    switch (target) {
    case Inductance:
        // AL is per 100 turns and inductance grows with the square of the turns, hence the
        // division by 100 squared. AL 50 with 20 turns gives 50 * 400 * 0.0001 = 2 uH.
        L = ((al * n) * n) * 0.0001;
        WriteResultField(page, Quantities[Inductance].field, static_cast<float>(L * MicrohenriesToInductance[unit]),
                         "%f");
        break;
    case Turns:
        // The inverse of the case above: 2 uH with AL 50 gives sqrt(0.04) * 100 = 20. The result
        // is not rounded to whole turns.
        WriteResultField(page, Quantities[Turns].field, sqrt(L / al) * 100, "%f");
        break;
    case Al:
        // 2 uH on 20 turns gives 20000 / 400 = 50. The turns are a divisor here, so they must not
        // be zero.
        WriteResultField(page, Quantities[Al].field, (L * 10000) / (n * n), "%f");
        break;
    }
    FocusControl(page, Quantities[Al].field);
    return 1;
}

const CalculatorPage ToroidPage = {CreateToroidPage, ComputeToroid};

const PageDescription ToroidDescription = {
    .name = "toroid",
    .title = Title,
    .calculator = &ToroidPage,
    .pageText = nullptr,
    .labels = nullptr,
    .labelCount = 0,
    .quantities = Quantities,
    .quantityCount = CountOf(Quantities),
    .defaultTarget = Turns,
    .firstField = Turns,
};
