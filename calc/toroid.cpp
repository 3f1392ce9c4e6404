// A winding on a toroidal core: L (uH) = AL × N² / 10000, with AL in
// microhenries per 100 turns.
#include "calculators.h"

#include <math.h>

static const char Title[] = "Toroid";

namespace {

enum {
    TurnsButton = 1025,
    InductanceButton = 1026,
    AlButton = 1027,
    TurnsField = 1029,
    InductanceField = 1032,
    InductanceUnit = 1033,
    AlField = 1034,
};

enum Quantity { Turns, Inductance, Al };

}  // namespace

// Entered inductance to microhenries, and a computed one back, by list index.
//                                    mh      uh
static const double InductanceIn[] = {1000.0, 1.0};
static const double InductanceOut[] = {0.001, 1.0};

static void CreateToroidPage(const Page &page)
{
    CheckButton(page, TurnsButton);
    FillUnitSelector(page, InductanceUnit, InductanceUnits, 1);
    FocusControl(page, TurnsField);
}

int ComputeToroid(const Page &page)
{
    Quantity target = IsButtonChecked(page, AlButton) ? Al : IsButtonChecked(page, TurnsButton) ? Turns : Inductance;

    int unit;
    if (!ReadUnit(page, InductanceUnit, InductanceUnits, Title, "Invalid inductance units entered", unit))
        return 0;

    float turns = 0, inductance = 0, al = 0;
    if (target != Turns &&
        !ReadGivenField(page, TurnsField, Title, "Turns value missing", "Invalid turns value entered", turns))
        return 0;
    if (target != Inductance &&
        !ReadGivenField(page, InductanceField, Title,
                        "Inductance value missing", "Invalid inductance value entered", inductance))
        return 0;
    if (target != Al && !ReadGivenField(page, AlField, Title, "AL value missing", "Invalid AL value entered", al))
        return 0;

    double n = turns;
    double L = inductance * InductanceIn[unit];

    switch (target) {
    case Inductance:
        L = ((al * n) * n) * 0.0001;
        WriteResultField(page, InductanceField, static_cast<float>(L * InductanceOut[unit]), "%f");
        break;
    case Turns:
        WriteResultField(page, TurnsField, sqrt(L / al) * 100, "%f");
        break;
    case Al:
        WriteResultField(page, AlField, (L * 10000) / (n * n), "%f");
        break;
    }
    FocusControl(page, AlField);
    return 1;
}

const CalculatorPage ToroidPage = {CreateToroidPage, ComputeToroid};
