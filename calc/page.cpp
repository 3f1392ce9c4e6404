#include "page.h"
#include "number.h"

FieldReadResult ReadNumberField(const Page &page, int id)
{
    char buffer[FieldTextSize];
    FieldReadResult result = {FieldKind::Empty, 0.0f};
    buffer[0] = '\0';
    if (GetFieldText(page, id, buffer) == 0)
        return result;
    // Ends the text at 63 characters even if the page's operation filled the whole buffer, since
    // ScanNumber needs a terminator.
    buffer[FieldTextSize - 1] = '\0';
    float value;
    if (ScanNumber(buffer, &value)) {
        result.kind = FieldKind::Value;
        result.value = value;
    } else {
        result.kind = FieldKind::Invalid;
    }
    return result;
}

bool ReadGivenField(const Page &page, int id, const char *title, const char *missing, const char *invalid, float &value)
{
    FieldReadResult read = ReadNumberField(page, id);
    // With a null missing message an empty field picks no message, so it passes on the 0 that
    // ReadNumberField left in value.
    const char *message = read.kind == FieldKind::Invalid ? invalid : read.kind == FieldKind::Empty ? missing : nullptr;
    if (message) {
        ReportInputError(page, title, message, id);
        return false;
    }
    value = read.value;
    return true;
}

void ReportInputError(const Page &page, const char *title, const char *text, int id)
{
    ShowErrorBox(page, title, text);
    FocusControl(page, id);
}

void WriteResultField(const Page &page, int id, double value, const char *format)
{
    char buffer[FieldTextSize];
    FormatText(buffer, sizeof buffer, format, value);
    SetFieldText(page, id, buffer);
}

void FillUnitSelector(const Page &page, int id, const UnitList &units, int selected)
{
    for (int i = 0; i < units.count; i++)
        AddUnitText(page, id, units.texts[i]);
    SelectUnitText(page, id, units.texts[selected]);
}

bool ReadUnit(const Page &page, int id, const UnitList &units, const char *title, const char *message, int &unit)
{
    unit = GetUnitSelection(page, id);
    // Tested before the range check, which -1 would fail as well, so that an absent selection ends
    // without an error box.
    if (unit == -1)
        return false;
    if (unit < 0 || unit >= units.count) {
        ReportInputError(page, title, message, id);
        return false;
    }
    return true;
}

// "mHz" stands for megahertz and "mOhms" for megohms: the texts are shown as
// they are, the computations go by index.
static const char *const frequencyTexts[] = {"Hz", "kHz", "mHz"};
static const char *const inductanceTexts[] = {"mh", "uh"};
static const char *const capacitanceTexts[] = {"uf", "pf"};
static const char *const reactanceTexts[] = {"Ohms", "kOhms", "mOhms"};
static const char *const dimensionTexts[] = {"cm", "mm", "inches"};
static const char *const wavelengthTexts[] = {"meters", "cm", "feet/in", "inches"};

const UnitList FrequencyUnits = {frequencyTexts, CountOf(frequencyTexts)};
const UnitList InductanceUnits = {inductanceTexts, CountOf(inductanceTexts)};
const UnitList CapacitanceUnits = {capacitanceTexts, CountOf(capacitanceTexts)};
const UnitList ReactanceUnits = {reactanceTexts, CountOf(reactanceTexts)};
const UnitList DimensionUnits = {dimensionTexts, CountOf(dimensionTexts)};
const UnitList WavelengthUnits = {wavelengthTexts, CountOf(wavelengthTexts)};
static_assert(OneForEachUnit(frequencyTexts, FrequencyUnitCount), "FrequencyUnitCount, a text for each frequency unit");
static_assert(OneForEachUnit(inductanceTexts, InductanceUnitCount),
              "InductanceUnitCount, a text for each inductance unit");
static_assert(OneForEachUnit(capacitanceTexts, CapacitanceUnitCount),
              "CapacitanceUnitCount, a text for each capacitance unit");
static_assert(OneForEachUnit(reactanceTexts, ReactanceUnitCount), "ReactanceUnitCount, a text for each reactance unit");
static_assert(OneForEachUnit(dimensionTexts, DimensionUnitCount), "DimensionUnitCount, a text for each dimension unit");
static_assert(OneForEachUnit(wavelengthTexts, WavelengthUnitCount), "WavelengthUnitCount, a text for each length unit");

const double InductanceToMicrohenries[] = {1000.0, 1.0};
const double MicrohenriesToInductance[] = {0.001, 1.0};
static_assert(OneForEachUnit(InductanceToMicrohenries, InductanceUnitCount), "a factor for each inductance unit");
static_assert(OneForEachUnit(MicrohenriesToInductance, InductanceUnitCount), "a factor for each inductance unit");
