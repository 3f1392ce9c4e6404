// Wavelength of a frequency, or the frequency of a wavelength: the frequency
// field alone decides which. Metres are 300000 / kHz and feet 984000 / kHz
// on purpose: the published results of the page are those of these round
// constants.
#include "calculators.h"
#include "number.h"

#include <math.h>

static const char Title[] = "Wavelength";

namespace {

enum {
    QuarterField = 1019,
    LengthUnit = 1020,
    VelocityField = 1023,
    FrequencyField = 1024,
    FrequencyUnit = 1025,
    HalfField = 1026,
    FullField = 1027,
};

enum { Meters, Centimeters, FeetInches, Inches };  // WavelengthUnits indexes

}  // namespace

//                                        Hz     kHz  mHz
static const double FrequencyToKhz[] = {0.001, 1.0, 1000.0};
static const double KhzToFrequency[] = {1000.0, 1.0, 0.001};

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
    FillUnitSelector(page, LengthUnit, WavelengthUnits, Meters);
    FillUnitSelector(page, FrequencyUnit, FrequencyUnits, 2);  // mHz
    SetFieldText(page, VelocityField, "1.0");
    FocusControl(page, FrequencyField);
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
    WriteLength(page, FullField, lengthUnit, full);
    WriteLength(page, HalfField, lengthUnit, half);
    WriteLength(page, QuarterField, lengthUnit, quarter);
    FocusControl(page, FrequencyField);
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

static const LengthSource LengthSources[] = {
//   field         to full  message when the text does not scan
    {QuarterField, 4.0,     "Invalid length value entered (1/4 wave)"},
    {HalfField,    2.0,     "Invalid length value entered (1/2 wave)"},
    {FullField,    1.0,     "Invalid length value entered (full wave)"},
};

static int FrequencyFromLength(const Page &page, int frequencyUnit, int lengthUnit, float velocity)
{
    float length = 0;
    int used = FullField;
    for (const LengthSource &source : LengthSources) {
        FieldReadResult read = ReadNumberField(page, source.id);
        if (read.kind == FieldKind::Empty)
            continue;
        if (read.kind == FieldKind::Invalid) {
            ReportInputError(page, Title, source.invalid, FrequencyField);
            return 0;
        }
        length = static_cast<float>(read.value * source.toFull);
        used = source.id;
        break;
    }
    if (length == 0) {
        ReportInputError(page, Title, "Frequency value missing", FrequencyField);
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
    WriteResultField(page, FrequencyField, frequency, "%.2f");
    FocusControl(page, used);
    return 1;
}

int ComputeWavelength(const Page &page)
{
    int frequencyUnit, lengthUnit;
    if (!ReadUnit(page, FrequencyUnit, FrequencyUnits, Title, "Invalid frequency units entered", frequencyUnit) ||
        !ReadUnit(page, LengthUnit, WavelengthUnits, Title, "Invalid length units entered", lengthUnit))
        return 0;

    FieldReadResult frequency = ReadNumberField(page, FrequencyField);
    if (frequency.kind == FieldKind::Invalid) {
        ReportInputError(page, Title, "Invalid frequency value entered", FrequencyField);
        return 0;
    }
    double frequencyKhz = frequency.value * FrequencyToKhz[frequencyUnit];

    FieldReadResult velocity = ReadNumberField(page, VelocityField);
    if (velocity.kind == FieldKind::Empty) {
        SetFieldText(page, VelocityField, "1.0");
        velocity.value = 1.0f;
    } else if (velocity.kind == FieldKind::Invalid) {
        ReportInputError(page, Title, "Invalid velocity factor entered", VelocityField);
        return 0;
    }

    if (frequency.value == 0)
        return FrequencyFromLength(page, frequencyUnit, lengthUnit, velocity.value);
    return ShowWavelengths(page, lengthUnit, frequencyKhz, velocity.value);
}

const CalculatorPage WavelengthPage = {CreateWavelengthPage, ComputeWavelength};
