// The calculators and what each publishes about its page.
//
// A host runs a calculator through its CalculatorPage: Create once on a new
// page, Compute at each OK (it gives 1 when it wrote its result, 0 otherwise).
// Everything else a host or a test needs to know about a page comes from its
// PageDescription: the controls of each quantity (ids from page_ids.h), the
// units, the defaults and the messages. The tab labels and template names are
// in PageTable (page_table.h), by page number; PageDescriptions has the same
// numbering. Read them; do not restate them:
//
//     const PageDescription &resonance = *PageDescriptions[1];
//     for (int i = 0; i < resonance.quantityCount; i++)
//         printf("%s: field %d\n", resonance.quantities[i].name, resonance.quantities[i].field);
//
// The descriptions are plain constant data, without the platform or the C++
// library, so that every host can read them.
#pragma once

#include "page.h"
#include "page_ids.h"

struct CalculatorPage {
    void (*Create)(const Page &page);
    int (*Compute)(const Page &page);
};

// One quantity of a page: a field, the unit drop-down it is read and written
// in, the "Computing" button that makes it the result, and its messages.
struct QuantityDescription {
    const char *name;          // tessaly-calc's name for it: "frequency", "r25"
    int field;                 // its edit field
    int unitControl;           // its unit drop-down, 0 for none; quantities may share one
    const char *unitName;      // that drop-down's name, "length" for the wavelengths
    const UnitList *units;     // the drop-down's list, nullptr for none
    int defaultUnit;           // index selected at creation
    int button;                // the "Computing" button, 0 when no button computes it
    const char *initialText;   // the field's text at creation, nullptr for empty
    const char *missing;       // message for a missing (or zero) value, nullptr for none
    const char *invalid;       // message for a text that does not read as a number
    const char *invalidUnits;  // message for a unit index outside the list, nullptr without units
};

// A control a page relabels at creation.
struct ControlText {
    int id;
    const char *text;
};

struct PageDescription {
    const char *name;   // tessaly-calc's command: "resonance"
    const char *title;  // the title of its error boxes
    const CalculatorPage *calculator;
    const char *pageText;       // the page window's text, set at creation; nullptr for none
    const ControlText *labels;  // controls relabelled at creation
    int labelCount;
    const QuantityDescription *quantities;
    int quantityCount;
    int defaultTarget;  // the quantity whose button is checked at creation, -1 for none
    int firstField;     // the quantity whose field has the focus after creation
};

// The readers of page.h for one described quantity. Always inline, so that a
// calculator reading its own constant table compiles to plain ids and texts
// and the table itself stays out of the program.
#define TESSALY_DESCRIBED inline __attribute__((always_inline))

TESSALY_DESCRIBED void FillUnitSelector(const Page &page, const QuantityDescription &quantity)
{
    FillUnitSelector(page, quantity.unitControl, *quantity.units, quantity.defaultUnit);
}

TESSALY_DESCRIBED bool ReadUnit(const Page &page, const QuantityDescription &quantity, const char *title, int &unit)
{
    return ReadUnit(page, quantity.unitControl, *quantity.units, title, quantity.invalidUnits, unit);
}

// An empty field is the quantity's missing message.
TESSALY_DESCRIBED bool ReadGivenField(const Page &page, const QuantityDescription &quantity, const char *title,
                                      float &value)
{
    return ReadGivenField(page, quantity.field, title, quantity.missing, quantity.invalid, value);
}

// An empty field reads as 0, for the caller's own checks.
TESSALY_DESCRIBED bool ReadNumberOrZero(const Page &page, const QuantityDescription &quantity, const char *title,
                                        float &value)
{
    return ReadGivenField(page, quantity.field, title, nullptr, quantity.invalid, value);
}

// Zero, or an empty field read as 0, is the quantity's missing message.
TESSALY_DESCRIBED bool CheckNotZero(const Page &page, const QuantityDescription &quantity, const char *title,
                                    float value)
{
    if (value != 0)
        return true;
    ReportInputError(page, title, quantity.missing, quantity.field);
    return false;
}

#undef TESSALY_DESCRIBED

int ComputeResonance(const Page &page);
int ComputeCapacitiveReactance(const Page &page);
int ComputeInductiveReactance(const Page &page);
int ComputeWavelength(const Page &page);
int ComputeAirInductor(const Page &page);
int ComputeToroid(const Page &page);
int ComputeThermistor(const Page &page);

extern const CalculatorPage ResonancePage;
extern const CalculatorPage CapacitiveReactancePage;
extern const CalculatorPage InductiveReactancePage;
extern const CalculatorPage WavelengthPage;
extern const CalculatorPage AirInductorPage;
extern const CalculatorPage ToroidPage;
extern const CalculatorPage ThermistorPage;

extern const PageDescription ResonanceDescription;
extern const PageDescription CapacitiveReactanceDescription;
extern const PageDescription InductiveReactanceDescription;
extern const PageDescription WavelengthDescription;
extern const PageDescription AirInductorDescription;
extern const PageDescription ToroidDescription;
extern const PageDescription ThermistorDescription;

// The unit of a page's field that has no unit list, in words: "degrees
// Celsius"; nullptr for a plain number. The lists' units are UnitMeaning's.
const char *FieldUnitMeaning(const PageDescription &page, int field);
