// Capacitive reactance X = 1 / (2 pi f C) and inductive reactance
// X = 2 pi f L: two pages on one template and one flow, worked in megahertz,
// ohms and microfarads or microhenries. 2 pi is taken as 6.283 on purpose,
// as on the Resonance page.
#include "calculators.h"

static const char Title[] = "Reactance";

namespace {

enum {
    ReactanceButton = 1006,
    FrequencyButton = 1007,
    SecondButton = 1008,  // capacitance or inductance
    FrequencyField = 1009,
    FrequencyUnit = 1010,
    SecondField = 1011,
    SecondUnit = 1012,
    ReactanceField = 1013,
    ReactanceUnit = 1014,
    SecondGroup = 1015,
};

enum Quantity { Reactance, Frequency, Second };

}  // namespace

// Entered value to working unit, and working unit to the selected unit, by
// list index. Working units: MHz, ohms, uF, uH.
//                                      Hz        kHz    mHz
static const double FrequencyIn[] =  {0.000001, 0.001, 1.0};
static const double FrequencyOut[] = {1000000.0, 1000.0, 1.0};
//                                      Ohms  kOhms   mOhms
static const double ReactanceIn[] =  {1.0, 1000.0, 1000000.0};
static const double ReactanceOut[] = {1.0, 0.001, 0.000001};
//                                      uf   pf
static const double CapacitanceIn[] = {1.0, 0.000001};
static const double CapacitanceOut[] = {1.0, 1000000.0};
//                                      mh      uh
static const double InductanceIn[] = {1000.0, 1.0};
static const double InductanceOut[] = {0.001, 1.0};

// The formulas take the two given quantities in working units.
static double CapacitiveFrequency(double c, double x) { return 1.0 / ((c * x) * 6.283); }
static double CapacitiveReactance(double f, double c) { return 1.0 / ((f * c) * 6.283); }
static double Capacitance(double f, double x) { return 1.0 / ((f * x) * 6.283); }
static double InductiveFrequency(double l, double x) { return x / (l * 6.283); }
static double InductiveReactance(double f, double l) { return (f * l) * 6.283; }
static double Inductance(double f, double x) { return x / (f * 6.283); }

// Everything in which the two pages differ.
namespace {

struct ReactanceKind {
    const char *pageText;
    const char *secondName;  // group box 1015 and radio button 1008
    const UnitList *secondUnits;
    const double *secondIn;
    const double *secondOut;
    const char *invalidUnits;
    const char *invalidValue;
    const char *missingValue;
    double (*frequency)(double second, double reactance);
    double (*reactance)(double frequency, double second);
    double (*second)(double frequency, double reactance);
};

}  // namespace

static const ReactanceKind Capacitive = {
    "Capacitive Reactance", "Capacitance", &CapacitanceUnits, CapacitanceIn, CapacitanceOut,
    "Invalid capacitance units entered", "Invalid capacitance value entered", "Capacitance value missing",
    CapacitiveFrequency, CapacitiveReactance, Capacitance,
};

static const ReactanceKind Inductive = {
    "Inductive Reactance", "Inductance", &InductanceUnits, InductanceIn, InductanceOut,
    "Invalid inductance units entered", "Invalid inductance value entered", "Inductance value missing",
    InductiveFrequency, InductiveReactance, Inductance,
};

static void CreateReactancePage(const Page &page, const ReactanceKind &kind)
{
    SetPageText(page, kind.pageText);
    SetFieldText(page, SecondGroup, kind.secondName);
    SetFieldText(page, SecondButton, kind.secondName);
    CheckButton(page, ReactanceButton);
    FillUnitSelector(page, SecondUnit, *kind.secondUnits, 0);  // uf or mh
    FillUnitSelector(page, FrequencyUnit, FrequencyUnits, 2);  // mHz
    FillUnitSelector(page, ReactanceUnit, ReactanceUnits, 0);  // Ohms
    FocusControl(page, FrequencyField);
}

static int ComputeReactance(const Page &page, const ReactanceKind &kind)
{
    Quantity target = IsButtonChecked(page, FrequencyButton) ? Frequency
                      : IsButtonChecked(page, ReactanceButton) ? Reactance
                                                              : Second;

    int frequencyUnit, secondUnit, reactanceUnit;
    if (!ReadUnit(page, FrequencyUnit, FrequencyUnits, Title, "Invalid frequency units entered", frequencyUnit) ||
        !ReadUnit(page, SecondUnit, *kind.secondUnits, Title, kind.invalidUnits, secondUnit) ||
        !ReadUnit(page, ReactanceUnit, ReactanceUnits, Title, "Invalid reactance units entered", reactanceUnit))
        return 0;

    float reactance = 0, second = 0, frequency = 0;
    if (target != Reactance &&
        !ReadGivenField(page, ReactanceField, Title, nullptr, "Invalid reactance value entered", reactance))
        return 0;
    if (target != Second && !ReadGivenField(page, SecondField, Title, nullptr, kind.invalidValue, second))
        return 0;
    if (target != Frequency &&
        !ReadGivenField(page, FrequencyField, Title, nullptr, "Invalid frequency value entered", frequency))
        return 0;

    if (target != Second && second == 0) {
        ReportInputError(page, Title, kind.missingValue, SecondField);
        return 0;
    }
    if (target != Frequency && frequency == 0) {
        ReportInputError(page, Title, "Frequency value missing", FrequencyField);
        return 0;
    }
    if (target != Reactance && reactance == 0) {
        ReportInputError(page, Title, "Reactance value missing", ReactanceField);
        return 0;
    }

    double f = frequency * FrequencyIn[frequencyUnit];
    double s = second * kind.secondIn[secondUnit];
    double x = reactance * ReactanceIn[reactanceUnit];

    switch (target) {
    case Frequency:
        WriteResultField(page, FrequencyField, static_cast<float>(kind.frequency(s, x) * FrequencyOut[frequencyUnit]), "%f");
        FocusControl(page, SecondField);
        break;
    case Reactance:
        WriteResultField(page, ReactanceField, static_cast<float>(kind.reactance(f, s) * ReactanceOut[reactanceUnit]), "%f");
        FocusControl(page, SecondField);
        break;
    case Second:
        WriteResultField(page, SecondField, static_cast<float>(kind.second(f, x) * kind.secondOut[secondUnit]), "%f");
        FocusControl(page, FrequencyField);
        break;
    }
    return 1;
}

static void CreateCapacitiveReactancePage(const Page &page) { CreateReactancePage(page, Capacitive); }
static void CreateInductiveReactancePage(const Page &page) { CreateReactancePage(page, Inductive); }
int ComputeCapacitiveReactance(const Page &page) { return ComputeReactance(page, Capacitive); }
int ComputeInductiveReactance(const Page &page) { return ComputeReactance(page, Inductive); }

const CalculatorPage CapacitiveReactancePage = {CreateCapacitiveReactancePage, ComputeCapacitiveReactance};
const CalculatorPage InductiveReactancePage = {CreateInductiveReactancePage, ComputeInductiveReactance};
