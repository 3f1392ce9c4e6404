// Capacitive reactance X = 1 / (2 pi f C) and inductive reactance
// X = 2 pi f L: two pages on one template and one flow, worked in megahertz,
// ohms and microfarads or microhenries. 2 pi is taken as 6.283 on purpose,
// as on the Resonance page.
#include "calculators.h"

static constexpr char Title[] = "Reactance";

namespace {

// ComputeReactance uses these as the target, and the page descriptions at the end use them as
// positions, so they must follow the order of CapacitiveQuantities and InductiveQuantities.
enum Quantity { Frequency, Component, Reactance };  // the descriptions' order

}  // namespace

// clang-format off
static constexpr QuantityDescription FrequencyQuantity = {
    "frequency", IDC_REACTANCE_FREQUENCY, IDC_REACTANCE_FREQUENCY_UNIT, "frequency", &FrequencyUnits, 2,  // mHz
    IDC_REACTANCE_FREQUENCY_BUTTON, nullptr,
    "Frequency value missing", "Invalid frequency value entered", "Invalid frequency units entered",
};

static constexpr QuantityDescription ReactanceQuantity = {
    "reactance", IDC_REACTANCE_REACTANCE, IDC_REACTANCE_REACTANCE_UNIT, "reactance", &ReactanceUnits, 0,  // Ohms
    IDC_REACTANCE_REACTANCE_BUTTON, nullptr,
    "Reactance value missing", "Invalid reactance value entered", "Invalid reactance units entered",
};
// clang-format on

// Entered value to working unit, and working unit to the selected unit, by
// list index. Working units: MHz, ohms, uF, uH.
// clang-format off
//                                               Hz         kHz     mHz
static const double FrequencyToMegahertz[] =     {0.000001,  0.001,  1.0};
static const double MegahertzToFrequency[] =     {1000000.0, 1000.0, 1.0};
//                                               Ohms       kOhms   mOhms
static const double ReactanceToOhms[] =          {1.0,       1000.0, 1000000.0};
static const double OhmsToReactance[] =          {1.0,       0.001,  0.000001};
//                                               uf         pf
static const double CapacitanceToMicrofarads[] = {1.0,       0.000001};
static const double MicrofaradsToCapacitance[] = {1.0,       1000000.0};
// clang-format on
static_assert(OneForEachUnit(FrequencyToMegahertz, FrequencyUnitCount), "a factor for each frequency unit");
static_assert(OneForEachUnit(MegahertzToFrequency, FrequencyUnitCount), "a factor for each frequency unit");
static_assert(OneForEachUnit(ReactanceToOhms, ReactanceUnitCount), "a factor for each reactance unit");
static_assert(OneForEachUnit(OhmsToReactance, ReactanceUnitCount), "a factor for each reactance unit");
static_assert(OneForEachUnit(CapacitanceToMicrofarads, CapacitanceUnitCount), "a factor for each capacitance unit");
static_assert(OneForEachUnit(MicrofaradsToCapacitance, CapacitanceUnitCount), "a factor for each capacitance unit");

// The formulas take the two given quantities in working units.
static double CapacitiveFrequency(double c, double x)
{
    // Megahertz times microfarads cancel their powers of ten, so no scale factor is needed. The
    // product c * x must not be zero, which ComputeReactance checks beforehand.
    return 1.0 / ((c * x) * 6.283);
}
static double CapacitiveReactance(double f, double c)
{
    // 1 MHz and 0.001 uF give 1 / (0.001 * 6.283), about 159.16 ohms.
    return 1.0 / ((f * c) * 6.283);
}
static double Capacitance(double f, double x)
{
    return 1.0 / ((f * x) * 6.283);
}
static double InductiveFrequency(double l, double x)
{
    // Megahertz and microhenries cancel in the same way: 62.83 ohms across 10 uH gives 62.83 /
    // 62.83 = 1 MHz.
    return x / (l * 6.283);
}
static double InductiveReactance(double f, double l)
{
    return (f * l) * 6.283;
}
static double Inductance(double f, double x)
{
    return x / (f * 6.283);
}

// Everything in which the two pages differ: the component, capacitor or
// inductor, its units, messages and factors, and the formulas.
namespace {

struct ReactanceKind {
    const char *pageText;
    const char *componentLabel;  // the component's group box and radio button
    const UnitList *componentUnits;
    const char *missing;
    const char *invalid;
    const char *invalidUnits;
    const double *componentToWorkingUnit;
    const double *workingUnitToComponent;
    double (*frequency)(double component, double reactance);
    double (*reactance)(double frequency, double component);
    double (*solve)(double frequency, double reactance);  // the component
};

}  // namespace

// clang-format off
static constexpr ReactanceKind Capacitive = {
    "Capacitive Reactance", "Capacitance", &CapacitanceUnits,
    "Capacitance value missing", "Invalid capacitance value entered", "Invalid capacitance units entered",
    CapacitanceToMicrofarads, MicrofaradsToCapacitance, CapacitiveFrequency, CapacitiveReactance, Capacitance,
};

// Uses the inductance factors shared with the other pages. Only their addresses are stored here,
// which is why this can be constexpr although the tables are defined in another file.
static constexpr ReactanceKind Inductive = {
    "Inductive Reactance", "Inductance", &InductanceUnits,
    "Inductance value missing", "Invalid inductance value entered", "Invalid inductance units entered",
    InductanceToMicrohenries, MicrohenriesToInductance, InductiveFrequency, InductiveReactance, Inductance,
};
// clang-format on

static constexpr int ComponentDefaultUnit = 0;  // uf or mh

// The component as the descriptions give it.
static constexpr QuantityDescription ComponentQuantity(const char *name, const ReactanceKind &kind)
{
    // Serves the descriptions alone: the create and compute functions take the control ids and the
    // kind directly, so a change here must be matched there. The name doubles as the name of the
    // unit drop-down.
    return {name,
            IDC_REACTANCE_COMPONENT,
            IDC_REACTANCE_COMPONENT_UNIT,
            name,
            kind.componentUnits,
            ComponentDefaultUnit,
            IDC_REACTANCE_COMPONENT_BUTTON,
            nullptr,
            kind.missing,
            kind.invalid,
            kind.invalidUnits};
}

// The two pages share a template, so the texts that tell them apart are set here. Reactance starts
// as the quantity to compute, and the focus goes to the frequency, the first value to enter.
static void CreateReactancePage(const Page &page, const ReactanceKind &kind)
{
    SetPageText(page, kind.pageText);
    SetFieldText(page, IDC_REACTANCE_COMPONENT_GROUP, kind.componentLabel);
    SetFieldText(page, IDC_REACTANCE_COMPONENT_BUTTON, kind.componentLabel);
    CheckButton(page, ReactanceQuantity.button);
    FillUnitSelector(page, IDC_REACTANCE_COMPONENT_UNIT, *kind.componentUnits, ComponentDefaultUnit);
    FillUnitSelector(page, FrequencyQuantity);
    FillUnitSelector(page, ReactanceQuantity);
    FocusControl(page, FrequencyQuantity.field);
}

static int ComputeReactance(const Page &page, const ReactanceKind &kind)
{
    Quantity target = IsButtonChecked(page, FrequencyQuantity.button)   ? Frequency
                      : IsButtonChecked(page, ReactanceQuantity.button) ? Reactance
                                                                        : Component;

    int frequencyUnit, componentUnit, reactanceUnit;
    if (!ReadUnit(page, FrequencyQuantity, Title, frequencyUnit) ||
        !ReadUnit(page, IDC_REACTANCE_COMPONENT_UNIT, *kind.componentUnits, Title, kind.invalidUnits, componentUnit) ||
        !ReadUnit(page, ReactanceQuantity, Title, reactanceUnit))
        return 0;

    // An empty field reads as 0 here, and a zero is reported as missing below.
    float reactance = 0, component = 0, frequency = 0;
    if ((target != Reactance && !ReadNumberOrZero(page, ReactanceQuantity, Title, reactance)) ||
        (target != Component &&
         !ReadGivenField(page, IDC_REACTANCE_COMPONENT, Title, nullptr, kind.invalid, component)) ||
        (target != Frequency && !ReadNumberOrZero(page, FrequencyQuantity, Title, frequency)))
        return 0;

    if (target != Component && component == 0) {
        ReportInputError(page, Title, kind.missing, IDC_REACTANCE_COMPONENT);
        return 0;
    }
    if ((target != Frequency && !CheckNotZero(page, FrequencyQuantity, Title, frequency)) ||
        (target != Reactance && !CheckNotZero(page, ReactanceQuantity, Title, reactance)))
        return 0;

    double f = frequency * FrequencyToMegahertz[frequencyUnit];
    double c = component * kind.componentToWorkingUnit[componentUnit];
    double x = reactance * ReactanceToOhms[reactanceUnit];

    switch (target) {
    case Frequency:
        WriteResultField(page, FrequencyQuantity.field,
                         static_cast<float>(kind.frequency(c, x) * MegahertzToFrequency[frequencyUnit]), "%f");
        FocusControl(page, IDC_REACTANCE_COMPONENT);
        break;
    case Reactance:
        WriteResultField(page, ReactanceQuantity.field,
                         static_cast<float>(kind.reactance(f, c) * OhmsToReactance[reactanceUnit]), "%f");
        FocusControl(page, IDC_REACTANCE_COMPONENT);
        break;
    case Component:
        WriteResultField(page, IDC_REACTANCE_COMPONENT,
                         static_cast<float>(kind.solve(f, x) * kind.workingUnitToComponent[componentUnit]), "%f");
        FocusControl(page, FrequencyQuantity.field);
        break;
    }
    return 1;
}

// CalculatorPage stores functions that take just the page, so these small wrappers bind the kind.
static void CreateCapacitiveReactancePage(const Page &page)
{
    CreateReactancePage(page, Capacitive);
}
static void CreateInductiveReactancePage(const Page &page)
{
    CreateReactancePage(page, Inductive);
}
int ComputeCapacitiveReactance(const Page &page)
{
    return ComputeReactance(page, Capacitive);
}
int ComputeInductiveReactance(const Page &page)
{
    return ComputeReactance(page, Inductive);
}

const CalculatorPage CapacitiveReactancePage = {CreateCapacitiveReactancePage, ComputeCapacitiveReactance};
const CalculatorPage InductiveReactancePage = {CreateInductiveReactancePage, ComputeInductiveReactance};

// clang-format off
static constexpr ControlText CapacitiveLabels[] = {
    {IDC_REACTANCE_COMPONENT_GROUP, Capacitive.componentLabel}, {IDC_REACTANCE_COMPONENT_BUTTON, Capacitive.componentLabel}};
// Repeats the two control texts that CreateReactancePage sets. Both take them from componentLabel,
// so a new label goes there.
static constexpr ControlText InductiveLabels[] = {
    {IDC_REACTANCE_COMPONENT_GROUP, Inductive.componentLabel}, {IDC_REACTANCE_COMPONENT_BUTTON, Inductive.componentLabel}};
static constexpr QuantityDescription CapacitiveQuantities[] = {
    FrequencyQuantity, ComponentQuantity("capacitance", Capacitive), ReactanceQuantity};
static constexpr QuantityDescription InductiveQuantities[] = {
    FrequencyQuantity, ComponentQuantity("inductance", Inductive), ReactanceQuantity};
// clang-format on

const PageDescription CapacitiveReactanceDescription = {
    .name = "capacitive-reactance",
    .title = Title,
    .calculator = &CapacitiveReactancePage,
    .pageText = Capacitive.pageText,
    .labels = CapacitiveLabels,
    .labelCount = CountOf(CapacitiveLabels),
    .quantities = CapacitiveQuantities,
    .quantityCount = CountOf(CapacitiveQuantities),
    .defaultTarget = Reactance,
    .firstField = Frequency,
};
const PageDescription InductiveReactanceDescription = {
    .name = "inductive-reactance",
    .title = Title,
    .calculator = &InductiveReactancePage,
    .pageText = Inductive.pageText,
    .labels = InductiveLabels,
    .labelCount = CountOf(InductiveLabels),
    .quantities = InductiveQuantities,
    .quantityCount = CountOf(InductiveQuantities),
    .defaultTarget = Reactance,
    .firstField = Frequency,
};
