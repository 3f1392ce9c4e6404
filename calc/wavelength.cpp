// Wavelength of a frequency, or the frequency of a wavelength: the frequency
// field alone decides which. Metres are 300000 / kHz and feet 984000 / kHz
// on purpose: the published results of the page are those of these round
// constants.
#include "calculators.h"
#include "number.h"

#include <math.h>

static const char Title[] = "Wavelength";

namespace {

enum Quantity { Frequency, Velocity, Quarter, Half, Full };
enum { Meters, Centimeters, FeetInches, Inches, LengthUnitCount };  // WavelengthUnits indexes
static_assert(LengthUnitCount == WavelengthUnitCount, "a case for each length unit");

}  // namespace

// No buttons: the frequency alone decides what is computed. An invalid
// wavelength is reported with the focus on the frequency, and "Frequency
// value missing" comes when no wavelength is given either.
// clang-format off
static constexpr QuantityDescription Quantities[] = {
//   name               field                      unit drop-down                  unit name     units             default
//   button  initial  missing                    invalid                                      invalid units
    {"frequency",       IDC_WAVELENGTH_FREQUENCY,  IDC_WAVELENGTH_FREQUENCY_UNIT,  "frequency",  &FrequencyUnits,  2,  // mHz
     0,      nullptr, "Frequency value missing", "Invalid frequency value entered",           "Invalid frequency units entered"},
    {"velocity-factor", IDC_WAVELENGTH_VELOCITY,   0,                              nullptr,      nullptr,          0,
     0,      "1.0",   nullptr,                   "Invalid velocity factor entered",           nullptr},
    {"quarter-wave",    IDC_WAVELENGTH_QUARTER,    IDC_WAVELENGTH_LENGTH_UNIT,     "length",     &WavelengthUnits, Meters,
     0,      nullptr, nullptr,                   "Invalid length value entered (1/4 wave)",   "Invalid length units entered"},
    {"half-wave",       IDC_WAVELENGTH_HALF,       IDC_WAVELENGTH_LENGTH_UNIT,     "length",     &WavelengthUnits, Meters,
     0,      nullptr, nullptr,                   "Invalid length value entered (1/2 wave)",   "Invalid length units entered"},
    {"full-wave",       IDC_WAVELENGTH_FULL,       IDC_WAVELENGTH_LENGTH_UNIT,     "length",     &WavelengthUnits, Meters,
     0,      nullptr, nullptr,                   "Invalid length value entered (full wave)",  "Invalid length units entered"},
};
// clang-format on

// clang-format off
//                                      Hz      kHz  mHz
static const double FrequencyToKhz[] = {0.001,  1.0, 1000.0};
static const double KhzToFrequency[] = {1000.0, 1.0, 0.001};
// clang-format on
static_assert(OneForEachUnit(FrequencyToKhz, FrequencyUnitCount), "a factor for each frequency unit");
static_assert(OneForEachUnit(KhzToFrequency, FrequencyUnitCount), "a factor for each frequency unit");

// Single-precision constants on purpose: the page's results show their
// rounding (0.01f is 0.009999999776..., and 1 cm reads back as
// 30000000670.55 Hz).
static const float CentimetresPerMetre = 100.0f;
static const float HalfOf = 0.5f;
static const float InchesPerFoot = 12.0f;
static const float MetresPerCentimetre = 0.01f;
static const float FeetPerInch = 1.0f / 12.0f;

// Beyond this the whole feet do not fit a 32-bit int.
static const float FeetLimit = 2147483648.0f;

static void CreateWavelengthPage(const Page &page)
{
    FillUnitSelector(page, Quantities[Full]);
    FillUnitSelector(page, Quantities[Frequency]);
    SetFieldText(page, Quantities[Velocity].field, Quantities[Velocity].initialText);
    FocusControl(page, Quantities[Frequency].field);
}

// Feet and inches, both negative for a negative length. Lengths whose whole
// feet would overflow the int show the feet alone.
static void WriteFeetInches(const Page &page, int id, float feet)
{
    char buffer[FieldTextSize];
    if (isnan(feet) || isinf(feet)) {
        FormatText(buffer, sizeof buffer, "%f", static_cast<double>(feet));
    } else if (fabsf(feet) >= FeetLimit) {
        FormatText(buffer, sizeof buffer, "%.2f'", static_cast<double>(feet));
    } else {
        int whole = static_cast<int>(feet);
        double inches = (static_cast<double>(feet) - whole) * InchesPerFoot;
        FormatText(buffer, sizeof buffer, "%d' %.2f\"", whole, inches);
    }
    SetFieldText(page, id, buffer);
}

static void WriteLength(const Page &page, int id, int lengthUnit, float length)
{
    if (lengthUnit == FeetInches)
        WriteFeetInches(page, id, length);
    else if (lengthUnit == Inches)
        WriteResultField(page, id, static_cast<double>(length) * InchesPerFoot, "%.2f\"");
    else
        WriteResultField(page, id, length, "%f");
}

static int ShowWavelengths(const Page &page, int lengthUnit, double frequencyKhz, float velocity)
{
    float full;
    if (lengthUnit == Meters || lengthUnit == Centimeters) {
        full = static_cast<float>(velocity * 300000.0 / frequencyKhz);
        if (lengthUnit == Centimeters)
            full = static_cast<float>(static_cast<double>(full) * CentimetresPerMetre);
    } else {
        full = static_cast<float>(velocity * 984000.0 / frequencyKhz);
    }
    float half = static_cast<float>(static_cast<double>(full) * HalfOf);
    float quarter = static_cast<float>(static_cast<double>(half) * HalfOf);
    WriteLength(page, Quantities[Full].field, lengthUnit, full);
    WriteLength(page, Quantities[Half].field, lengthUnit, half);
    WriteLength(page, Quantities[Quarter].field, lengthUnit, quarter);
    FocusControl(page, Quantities[Frequency].field);
    return 1;
}

namespace {

// The wavelength fields in the order they are looked at: the first one that
// is not empty gives the length.
struct LengthSource {
    int id;
    double toFull;
    const char *invalid;
};

}  // namespace

// clang-format off
static const LengthSource LengthSources[] = {
//   field                      to full  message when the text does not scan
    {Quantities[Quarter].field, 4.0,     Quantities[Quarter].invalid},
    {Quantities[Half].field,    2.0,     Quantities[Half].invalid},
    {Quantities[Full].field,    1.0,     Quantities[Full].invalid},
};
// clang-format on

static int FrequencyFromLength(const Page &page, int frequencyUnit, int lengthUnit, float velocity)
{
    float length = 0;
    int used = Quantities[Full].field;
    for (const LengthSource &source : LengthSources) {
        FieldReadResult read = ReadNumberField(page, source.id);
        if (read.kind == FieldKind::Empty)
            continue;
        if (read.kind == FieldKind::Invalid) {
            ReportInputError(page, Title, source.invalid, Quantities[Frequency].field);
            return 0;
        }
        length = static_cast<float>(read.value * source.toFull);
        used = source.id;
        break;
    }
    if (length == 0) {
        ReportInputError(page, Title, Quantities[Frequency].missing, Quantities[Frequency].field);
        return 0;
    }

    double numerator;
    switch (lengthUnit) {
    case Meters:
        numerator = velocity * 300000.0;
        break;
    case Centimeters:
        length = static_cast<float>(static_cast<double>(length) * MetresPerCentimetre);
        numerator = velocity * 300000.0;
        break;
    case FeetInches:  // a "140' 6.86\"" text reads as its whole feet
        numerator = velocity * 984000.0;
        break;
    default:
        length = static_cast<float>(static_cast<double>(length) * FeetPerInch);
        numerator = velocity * 984000.0;
        break;
    }
    double frequency = numerator / length * KhzToFrequency[frequencyUnit];
    WriteResultField(page, Quantities[Frequency].field, frequency, "%.2f");
    FocusControl(page, used);
    return 1;
}

int ComputeWavelength(const Page &page)
{
    int frequencyUnit, lengthUnit;
    if (!ReadUnit(page, Quantities[Frequency], Title, frequencyUnit) ||
        !ReadUnit(page, Quantities[Full], Title, lengthUnit))
        return 0;

    FieldReadResult frequency = ReadNumberField(page, Quantities[Frequency].field);
    if (frequency.kind == FieldKind::Invalid) {
        ReportInputError(page, Title, Quantities[Frequency].invalid, Quantities[Frequency].field);
        return 0;
    }
    double frequencyKhz = frequency.value * FrequencyToKhz[frequencyUnit];

    // An emptied velocity factor is its initial 1.0 again.
    const QuantityDescription &factor = Quantities[Velocity];
    FieldReadResult velocity = ReadNumberField(page, factor.field);
    if (velocity.kind == FieldKind::Empty) {
        SetFieldText(page, factor.field, factor.initialText);
        velocity.value = 1.0f;
    } else if (velocity.kind == FieldKind::Invalid) {
        ReportInputError(page, Title, factor.invalid, factor.field);
        return 0;
    }

    if (frequency.value == 0)
        return FrequencyFromLength(page, frequencyUnit, lengthUnit, velocity.value);
    return ShowWavelengths(page, lengthUnit, frequencyKhz, velocity.value);
}

const CalculatorPage WavelengthPage = {CreateWavelengthPage, ComputeWavelength};

const PageDescription WavelengthDescription = {
    .name = "wavelength",
    .title = Title,
    .calculator = &WavelengthPage,
    .pageText = nullptr,
    .labels = nullptr,
    .labelCount = 0,
    .quantities = Quantities,
    .quantityCount = CountOf(Quantities),
    .defaultTarget = -1,
    .firstField = Frequency,
};
