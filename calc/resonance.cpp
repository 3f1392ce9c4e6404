// LC resonance: f = 1 / (2 pi sqrt(L C)), worked in kilohertz, microhenries
// and picofarads. 2 pi is taken as 6.283 on purpose: the published results
// of the page are those of that constant.
#include "calculators.h"

#include <math.h>

static const char Title[] = "Resonance";

namespace {

enum {
    FrequencyButton = 1001,
    InductanceButton = 1002,
    FrequencyField = 1004,
    FrequencyUnit = 1005,
    InductanceField = 1006,
    InductanceUnit = 1007,
    CapacitanceField = 1008,
    CapacitanceUnit = 1009,
};

enum Quantity { Frequency, Inductance, Capacitance };

}  // namespace

// Entered value to working unit, and working unit to the selected unit,
// by list index. Working units: kHz, uH, pF.
//                                      Hz     kHz  mHz
static const double FrequencyIn[] =  {0.001, 1.0, 1000.0};
static const double FrequencyOut[] = {1000.0, 1.0, 0.001};
//                                      mh      uh
static const double InductanceIn[] = {1000.0, 1.0};
static const double InductanceOut[] = {0.001, 1.0};
//                                      uf         pf
static const double CapacitanceIn[] = {1000000.0, 1.0};
static const double CapacitanceOut[] = {0.000001, 1.0};

static void CreateResonancePage(const Page &page)
{
    CheckButton(page, FrequencyButton);
    FillUnitSelector(page, CapacitanceUnit, CapacitanceUnits, 1);
    FillUnitSelector(page, InductanceUnit, InductanceUnits, 1);
    FillUnitSelector(page, FrequencyUnit, FrequencyUnits, 1);
    FocusControl(page, FrequencyField);
}

int ComputeResonance(const Page &page)
{
    Quantity target = IsButtonChecked(page, FrequencyButton) ? Frequency
                      : IsButtonChecked(page, InductanceButton) ? Inductance
                                                               : Capacitance;

    int frequencyUnit, capacitanceUnit, inductanceUnit;
    if (!ReadUnit(page, FrequencyUnit, FrequencyUnits, Title, "Invalid frequency units entered", frequencyUnit) ||
        !ReadUnit(page, CapacitanceUnit, CapacitanceUnits, Title, "Invalid capacitance units entered", capacitanceUnit) ||
        !ReadUnit(page, InductanceUnit, InductanceUnits, Title, "Invalid inductance units entered", inductanceUnit))
        return 0;

    float inductance = 0, capacitance = 0, frequency = 0;
    if (target != Inductance &&
        !ReadGivenField(page, InductanceField, Title, nullptr, "Invalid inductance value entered", inductance))
        return 0;
    if (target != Capacitance &&
        !ReadGivenField(page, CapacitanceField, Title, nullptr, "Invalid capacitance value entered", capacitance))
        return 0;
    if (target != Frequency &&
        !ReadGivenField(page, FrequencyField, Title, nullptr, "Invalid frequency value entered", frequency))
        return 0;

    if (target != Capacitance && capacitance == 0) {
        ReportInputError(page, Title, "Capacitance value is missing", CapacitanceField);
        return 0;
    }
    if (target != Frequency && frequency == 0) {
        ReportInputError(page, Title, "Frequency value is missing", FrequencyField);
        return 0;
    }
    if (target != Inductance && inductance == 0) {
        ReportInputError(page, Title, "Inductance value is missing", InductanceField);
        return 0;
    }

    double l = inductance * InductanceIn[inductanceUnit];
    double c = capacitance * CapacitanceIn[capacitanceUnit];
    double f = frequency * FrequencyIn[frequencyUnit];

    double t;
    switch (target) {
    case Frequency:
        f = 1000000.0 / (sqrt(c * l) * 6.283);
        WriteResultField(page, FrequencyField, static_cast<float>(f * FrequencyOut[frequencyUnit]), "%f");
        FocusControl(page, CapacitanceField);
        break;
    case Inductance:
        t = 1000000.0 / (f * 6.283);
        l = t * t / c;
        WriteResultField(page, InductanceField, static_cast<float>(l * InductanceOut[inductanceUnit]), "%f");
        FocusControl(page, CapacitanceField);
        break;
    case Capacitance:
        t = 1000000.0 / (f * 6.283);
        c = t * t / l;
        WriteResultField(page, CapacitanceField, static_cast<float>(c * CapacitanceOut[capacitanceUnit]), "%f");
        FocusControl(page, InductanceField);
        break;
    }
    return 1;
}

const CalculatorPage ResonancePage = {CreateResonancePage, ComputeResonance};
