// Single-layer air-core coil: L = r² N² / (9 r + 10 l), with L in
// microhenries and the coil radius r and length l in inches.
#include "calculators.h"

#include <math.h>

static const char Title[] = "Inductor";

namespace {

enum {
    LengthButton = 1024,
    TurnsButton = 1025,
    InductanceButton = 1026,
    DiameterField = 1027,
    DiameterUnit = 1028,
    TurnsField = 1029,
    LengthField = 1030,
    LengthUnit = 1031,
    InductanceField = 1032,
    InductanceUnit = 1033,
};

enum Quantity { Length, Turns, Inductance };

}  // namespace

// Entered value to inches or microhenries, and a computed value back to the
// selected unit, by list index. The factors are the doubles nearest to
// 1/5.08, 1/50.8, 1/2.54 and 1/25.4, not quotients worked at run time.
//                                       cm                   mm                   inches
static const double DiameterToRadius[] = {0.19685039370078738, 0.01968503937007874, 0.5};
static const double LengthIn[] =         {0.39370078740157477, 0.03937007874015748, 1.0};
static const double LengthOut[] =        {2.54,                25.4,                1.0};
//                                       mh      uh
static const double InductanceIn[] =     {1000.0, 1.0};
static const double InductanceOut[] =    {0.001,  1.0};

static void CreateAirInductorPage(const Page &page)
{
    CheckButton(page, InductanceButton);
    FillUnitSelector(page, LengthUnit, DimensionUnits, 0);
    FillUnitSelector(page, DiameterUnit, DimensionUnits, 0);
    FillUnitSelector(page, InductanceUnit, InductanceUnits, 1);
    FocusControl(page, TurnsField);
}

int ComputeAirInductor(const Page &page)
{
    Quantity target = IsButtonChecked(page, LengthButton) ? Length
                      : IsButtonChecked(page, TurnsButton) ? Turns
                                                          : Inductance;

    int lengthUnit, diameterUnit, inductanceUnit;
    if (!ReadUnit(page, LengthUnit, DimensionUnits, Title, "Invalid length units entered", lengthUnit) ||
        !ReadUnit(page, DiameterUnit, DimensionUnits, Title, "Invalid diameter units entered", diameterUnit) ||
        !ReadUnit(page, InductanceUnit, InductanceUnits, Title, "Invalid inductance units entered", inductanceUnit))
        return 0;

    float turns = 0, inductance = 0, diameter = 0, length = 0;
    if (target != Turns &&
        !ReadGivenField(page, TurnsField, Title, "Turns value missing", "Invalid turns value entered", turns))
        return 0;
    if (target != Inductance &&
        !ReadGivenField(page, InductanceField, Title,
                        "Inductance value missing", "Invalid inductance value entered", inductance))
        return 0;
    if (!ReadGivenField(page, DiameterField, Title,
                        "Diameter value missing", "Invalid diameter value entered", diameter))
        return 0;
    if (target != Length &&
        !ReadGivenField(page, LengthField, Title, "Length value missing", "Invalid length value entered", length))
        return 0;

    double n = turns;
    double L = inductance * InductanceIn[inductanceUnit];
    double r = diameter * DiameterToRadius[diameterUnit];
    double l = length * LengthIn[lengthUnit];

    switch (target) {
    case Inductance:
        L = ((r * r) * n * n) / (10 * l + 9 * r);
        WriteResultField(page, InductanceField, static_cast<float>(L * InductanceOut[inductanceUnit]), "%f");
        break;
    case Turns:
        n = sqrt((10 * l + 9 * r) * L / (r * r));
        WriteResultField(page, TurnsField, n, "%f");
        break;
    case Length:
        l = ((r * r) * n * n - (r * L) * 9) / (L * 10);
        WriteResultField(page, LengthField, static_cast<float>(l * LengthOut[lengthUnit]), "%f");
        break;
    }
    FocusControl(page, TurnsField);
    return 1;
}

const CalculatorPage AirInductorPage = {CreateAirInductorPage, ComputeAirInductor};
