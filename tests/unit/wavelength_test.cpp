// The Wavelength page on an in-memory page: defaults, both directions with
// their single-precision constants, the feet and inches texts, the choice of
// the wavelength field, and the messages in their order.
#include "calculators.h"
#include "memory_page.h"

#include <gtest/gtest.h>

namespace {

enum {
    QuarterField = 1019, LengthUnit = 1020, VelocityField = 1023,
    FrequencyField = 1024, FrequencyUnit = 1025, HalfField = 1026, FullField = 1027,
};

// Unit indexes: frequency Hz kHz mHz; length meters cm feet/in inches.
enum { Hz, kHz, mHz };
enum { Meters, Centimeters, FeetInches, Inches };

struct WavelengthFixture : ::testing::Test {
    MemoryPage memory;
    Page page = memory.page();
    void SetUp() override { WavelengthPage.Create(page); }

    // What the user fills in; the velocity factor keeps its "1.0" when null.
    void Fill(const char *frequency, int frequencyUnit, int lengthUnit, const char *velocity,
              const char *quarter = "", const char *half = "", const char *full = "")
    {
        memory.Type(FrequencyField, frequency);
        memory.Choose(FrequencyUnit, frequencyUnit);
        memory.Choose(LengthUnit, lengthUnit);
        if (velocity) memory.Type(VelocityField, velocity);
        memory.Type(QuarterField, quarter);
        memory.Type(HalfField, half);
        memory.Type(FullField, full);
    }
};

TEST_F(WavelengthFixture, CreationFillsUnitsSetsTheVelocityFactorAndFocusesFrequency)
{
    EXPECT_EQ(memory.controls[LengthUnit].items, (std::vector<std::string>{"meters", "cm", "feet/in", "inches"}));
    EXPECT_EQ(memory.controls[FrequencyUnit].items, (std::vector<std::string>{"Hz", "kHz", "mHz"}));
    EXPECT_EQ(memory.controls[LengthUnit].selection, Meters);
    EXPECT_EQ(memory.controls[FrequencyUnit].selection, mHz);
    EXPECT_EQ(memory.Text(VelocityField), "1.0");
    for (int id : {FrequencyField, QuarterField, HalfField, FullField})
        EXPECT_EQ(memory.Text(id), "");
    EXPECT_EQ(memory.focus, FrequencyField);
    EXPECT_EQ(memory.pageText, "");
}

struct WavelengthCase {
    const char *frequency;
    int frequencyUnit, lengthUnit;
    const char *velocity;
    const char *full, *half, *quarter;
};

static const WavelengthCase WavelengthCases[] = {
//   frequency  f    length       velocity      full                half                quarter
    {"7",       mHz, Meters,      "1.0",        "42.857143",        "21.428572",        "10.714286"},
    {"3.5",     mHz, Meters,      "1.0",        "85.714287",        "42.857143",        "21.428572"},
    {"3500",    kHz, Meters,      "1.0",        "85.714287",        "42.857143",        "21.428572"},
    {"3500000", Hz,  Meters,      "1.0",        "85.714287",        "42.857143",        "21.428572"},
    {"7abc",    mHz, Meters,      "1.0",        "42.857143",        "21.428572",        "10.714286"},
    // centimetres from the rounded metres, times the single-precision 100
    {"7",       mHz, Centimeters, "1.0",        "4285.714355",      "2142.857178",      "1071.428589"},
    {"18.068",  mHz, Centimeters, "1.0",        "1660.393921",      "830.196960",       "415.098480"},
    {"1.9",     mHz, Centimeters, "1.0",        "15789.474609",     "7894.737305",      "3947.368652"},
    {"7",       mHz, FeetInches,  "1.0",        "140' 6.86\"",      "70' 3.43\"",       "35' 1.71\""},
    {"7",       mHz, Inches,      "1.0",        "1686.86\"",        "843.43\"",         "421.71\""},
    // negative lengths: whole feet and inches both carry the sign, and a
    // whole of zero shows it on the inches only
    {"-7",      mHz, FeetInches,  "1.0",        "-140' -6.86\"",    "-70' -3.43\"",     "-35' -1.71\""},
    {"-3280",   mHz, FeetInches,  "1.0",        "0' -3.60\"",       "0' -1.80\"",       "0' -0.90\""},
    {"-7",      mHz, Inches,      "1.0",        "-1686.86\"",       "-843.43\"",        "-421.71\""},
    {"7",       mHz, Meters,      "0",          "0.000000",         "0.000000",         "0.000000"},
    {"7",       mHz, FeetInches,  "0",          "0' 0.00\"",        "0' 0.00\"",        "0' 0.00\""},
    {"7",       mHz, Inches,      "0",          "0.00\"",           "0.00\"",           "0.00\""},
    {"7",       mHz, Meters,      "0.66",       "28.285715",        "14.142858",        "7.071429"},
    // whole feet beyond a 32-bit int show the feet alone; 984 MHz makes
    // the full wave equal to the velocity factor
    {"984",     mHz, FeetInches,  "2147483520", "2147483520' 0.00\"", "1073741760' 0.00\"", "536870880' 0.00\""},
    {"984",     mHz, FeetInches,  "2147483648", "2147483648.00'",   "1073741824' 0.00\"", "536870912' 0.00\""},
    {"984",     mHz, FeetInches,  "-2147483648", "-2147483648.00'", "-1073741824' 0.00\"", "-536870912' 0.00\""},
    {"984",     mHz, FeetInches,  "3000000000", "3000000000.00'",   "1500000000' 0.00\"", "750000000' 0.00\""},
    {"984",     mHz, FeetInches,  "1e39",       "inf",              "inf",              "inf"},
    {"984",     mHz, FeetInches,  "-1e39",      "-inf",             "-inf",             "-inf"},
    {"1e39",    mHz, FeetInches,  "1e39",       "nan",              "nan",              "nan"},
    {"1e39",    mHz, Meters,      "1e39",       "nan",              "nan",              "nan"},
    {"984",     mHz, Inches,      "1e39",       "inf\"",            "inf\"",            "inf\""},
    // below about 0.46 Hz the full wave passes 2^31 feet
    {"0.4",     Hz,  FeetInches,  "1.0",        "2460000000.00'",   "1230000000' 0.00\"", "615000000' 0.00\""},
};

TEST_F(WavelengthFixture, AFrequencyGivesTheThreeWavelengths)
{
    for (const WavelengthCase &example : WavelengthCases) {
        MemoryPage fresh;
        Page freshPage = fresh.page();
        WavelengthPage.Create(freshPage);
        fresh.Type(FrequencyField, example.frequency);
        fresh.Choose(FrequencyUnit, example.frequencyUnit);
        fresh.Choose(LengthUnit, example.lengthUnit);
        fresh.Type(VelocityField, example.velocity);
        fresh.Type(QuarterField, "abc");  // not read in this direction
        fresh.focus = 0;
        SCOPED_TRACE(std::string(example.frequency) + " at " + example.velocity + ": " + example.full);
        EXPECT_EQ(ComputeWavelength(freshPage), 1);
        EXPECT_TRUE(fresh.errorBoxes.empty());
        EXPECT_EQ(fresh.Text(FullField), example.full);
        EXPECT_EQ(fresh.Text(HalfField), example.half);
        EXPECT_EQ(fresh.Text(QuarterField), example.quarter);
        EXPECT_EQ(fresh.Text(FrequencyField), example.frequency);
        EXPECT_EQ(fresh.Text(VelocityField), example.velocity);
        EXPECT_EQ(fresh.focus, FrequencyField);
    }
}

TEST_F(WavelengthFixture, AnEmptyVelocityFactorIsRefilledAndCountsAsOne)
{
    Fill("7", mHz, Meters, "");
    EXPECT_EQ(ComputeWavelength(page), 1);
    EXPECT_EQ(memory.Text(VelocityField), "1.0");
    EXPECT_EQ(memory.Text(FullField), "42.857143");
}

struct FrequencyCase {
    const char *frequency;
    int frequencyUnit, lengthUnit;
    const char *velocity, *quarter, *half, *full;
    const char *written;
    int focus;
};

static const FrequencyCase FrequencyCases[] = {
//   frequency f    length       velocity quarter half   full               written             focus
    {"",       mHz, Meters,      "1.0",   "",     "",    "40",              "7.50",             FullField},
    {"",       mHz, Meters,      "1.0",   "10",   "999", "1",               "7.50",             QuarterField},
    {"",       mHz, Meters,      "1.0",   "",     "20",  "1",               "7.50",             HalfField},
    {"",       mHz, Meters,      "1.0",   "",     "20",  "abc",             "7.50",             HalfField},
    {"0",      mHz, Meters,      "1.0",   "",     "",    "40",              "7.50",             FullField},
    {"-0",     mHz, Meters,      "1.0",   "",     "",    "40",              "7.50",             FullField},
    {"1e-50",  mHz, Meters,      "1.0",   "",     "",    "40",              "7.50",             FullField},
    {"",       kHz, Meters,      "1.0",   "",     "",    "40",              "7500.00",          FullField},
    {"",       mHz, Meters,      "0.66",  "",     "",    "40",              "4.95",             FullField},
    {"",       mHz, Meters,      "0",     "",     "",    "40",              "0.00",             FullField},
    {"",       mHz, Meters,      "1.0",   "",     "",    "-40",             "-7.50",            FullField},
    // the single-precision 0.01 and 1/12
    {"",       Hz,  Centimeters, "1.0",   "",     "",    "1",               "30000000670.55",   FullField},
    {"",       kHz, Inches,      "1.0",   "",     "",    "1",               "11807999.65",      FullField},
    {"",       mHz, Inches,      "1.0",   "",     "",    "12",              "984.00",           FullField},
    {"",       Hz,  Centimeters, "1.0",   "",     "",    "40",              "750000044.70",     FullField},
    {"",       Hz,  Inches,      "1.0",   "",     "",    "40",              "295199985.92",     FullField},
    // a feet and inches text reads as its whole feet, an inches text as its number
    {"",       mHz, FeetInches,  "1.0",   "",     "",    "140' 6.86\"",     "7.03",             FullField},
    {"",       mHz, FeetInches,  "1.0",   "",     "",    "-140' -6.86\"",   "-7.03",            FullField},
    {"",       mHz, Inches,      "1.0",   "",     "",    "1686.86\"",       "7.00",             FullField},
    {"",       mHz, FeetInches,  "1.0",   "35",   "",    "",                "7.03",             QuarterField},
    // lengths that vanish in their conversion, and a frequency too long for
    // fixed-point text
    {"",       Hz,  Centimeters, "1.0",   "",     "",    "1e-45",           "inf",              FullField},
    {"",       Hz,  Inches,      "1.0",   "",     "",    "1e-45",           "inf",              FullField},
    {"",       Hz,  Meters,      "1e38",  "",     "",    "1e-38",           "3.00e+84",         FullField},
};

TEST_F(WavelengthFixture, NoFrequencyComputesItFromTheFirstFilledWavelength)
{
    for (const FrequencyCase &example : FrequencyCases) {
        MemoryPage fresh;
        Page freshPage = fresh.page();
        WavelengthPage.Create(freshPage);
        fresh.Type(FrequencyField, example.frequency);
        fresh.Choose(FrequencyUnit, example.frequencyUnit);
        fresh.Choose(LengthUnit, example.lengthUnit);
        fresh.Type(VelocityField, example.velocity);
        fresh.Type(QuarterField, example.quarter);
        fresh.Type(HalfField, example.half);
        fresh.Type(FullField, example.full);
        SCOPED_TRACE(std::string(example.quarter) + " | " + example.half + " | " + example.full + ": " + example.written);
        EXPECT_EQ(ComputeWavelength(freshPage), 1);
        EXPECT_TRUE(fresh.errorBoxes.empty());
        EXPECT_EQ(fresh.Text(FrequencyField), example.written);
        EXPECT_EQ(fresh.focus, example.focus);
        EXPECT_EQ(fresh.Text(QuarterField), example.quarter);
        EXPECT_EQ(fresh.Text(HalfField), example.half);
        EXPECT_EQ(fresh.Text(FullField), example.full);
    }
}

TEST_F(WavelengthFixture, TheFeetTextOfAWavelengthReadsBackAsItsWholeFeet)
{
    Fill("7", mHz, FeetInches, nullptr);
    ASSERT_EQ(ComputeWavelength(page), 1);
    ASSERT_EQ(memory.Text(FullField), "140' 6.86\"");
    memory.Type(FrequencyField, "");
    memory.Type(QuarterField, "");
    memory.Type(HalfField, "");
    EXPECT_EQ(ComputeWavelength(page), 1);
    EXPECT_EQ(memory.Text(FrequencyField), "7.03");
    EXPECT_EQ(memory.focus, FullField);
}

struct ErrorCase {
    const char *frequency, *velocity, *quarter, *half, *full;
    const char *message;
    int focus;
};

static const ErrorCase ErrorCases[] = {
//   frequency velocity quarter half   full   message                                     focus
    {"abc",    "abc",   "abc",  "",    "",    "Invalid frequency value entered",          FrequencyField},
    {"   ",    "1.0",   "",     "",    "",    "Invalid frequency value entered",          FrequencyField},
    {"",       "abc",   "abc",  "",    "",    "Invalid velocity factor entered",          VelocityField},
    {"7",      "-",     "",     "",    "",    "Invalid velocity factor entered",          VelocityField},
    {"",       "1.0",   "abc",  "20",  "40",  "Invalid length value entered (1/4 wave)",  FrequencyField},
    {"",       "1.0",   "   ",  "20",  "40",  "Invalid length value entered (1/4 wave)",  FrequencyField},
    {"",       "1.0",   "",     "abc", "40",  "Invalid length value entered (1/2 wave)",  FrequencyField},
    {"0",      "1.0",   "",     "",    "x",   "Invalid length value entered (full wave)", FrequencyField},
    {"",       "1.0",   "",     "",    "",    "Frequency value missing",                  FrequencyField},
    {"",       "1.0",   "0",    "20",  "40",  "Frequency value missing",                  FrequencyField},
    {"",       "1.0",   "",     "",    "0",   "Frequency value missing",                  FrequencyField},
    {"",       "1.0",   "1e-50", "",   "",    "Frequency value missing",                  FrequencyField},
};

TEST_F(WavelengthFixture, ErrorsComeInOrderAndWriteNothing)
{
    for (const ErrorCase &error : ErrorCases) {
        MemoryPage fresh;
        Page freshPage = fresh.page();
        WavelengthPage.Create(freshPage);
        fresh.Type(FrequencyField, error.frequency);
        fresh.Type(VelocityField, error.velocity);
        fresh.Type(QuarterField, error.quarter);
        fresh.Type(HalfField, error.half);
        fresh.Type(FullField, error.full);
        SCOPED_TRACE(error.message);
        EXPECT_EQ(ComputeWavelength(freshPage), 0);
        ASSERT_EQ(fresh.errorBoxes.size(), 1u);
        EXPECT_EQ(fresh.errorBoxes[0].title, "Wavelength");
        EXPECT_EQ(fresh.errorBoxes[0].text, error.message);
        EXPECT_EQ(fresh.focus, error.focus);
        EXPECT_EQ(fresh.Text(FrequencyField), error.frequency);
        EXPECT_EQ(fresh.Text(VelocityField), error.velocity);
        EXPECT_EQ(fresh.Text(QuarterField), error.quarter);
        EXPECT_EQ(fresh.Text(HalfField), error.half);
        EXPECT_EQ(fresh.Text(FullField), error.full);
    }
}

TEST_F(WavelengthFixture, TheVelocityFactorIsRefilledBeforeALengthError)
{
    Fill("", mHz, Meters, "");
    EXPECT_EQ(ComputeWavelength(page), 0);
    ASSERT_EQ(memory.errorBoxes.size(), 1u);
    EXPECT_EQ(memory.errorBoxes[0].text, "Frequency value missing");
    EXPECT_EQ(memory.Text(VelocityField), "1.0");
}

TEST_F(WavelengthFixture, AnInvalidFrequencyLeavesAnEmptyVelocityFactorEmpty)
{
    Fill("abc", mHz, Meters, "");
    EXPECT_EQ(ComputeWavelength(page), 0);
    ASSERT_EQ(memory.errorBoxes.size(), 1u);
    EXPECT_EQ(memory.errorBoxes[0].text, "Invalid frequency value entered");
    EXPECT_EQ(memory.Text(VelocityField), "");
}

TEST_F(WavelengthFixture, UnitIndexesOutsideTheListsAreReportedInOrder)
{
    struct UnitCase {
        int frequencySelection, lengthSelection;
        const char *message;
        int focus;
    };
    static const UnitCase cases[] = {
    //   f   length  message                            focus
        {3,  4,      "Invalid frequency units entered", FrequencyUnit},
        {-2, 0,      "Invalid frequency units entered", FrequencyUnit},
        {2,  4,      "Invalid length units entered",    LengthUnit},
    };
    for (const UnitCase &unit : cases) {
        MemoryPage fresh;
        Page freshPage = fresh.page();
        WavelengthPage.Create(freshPage);
        fresh.Type(FrequencyField, "abc");
        fresh.controls[FrequencyUnit].selection = unit.frequencySelection;
        fresh.controls[LengthUnit].selection = unit.lengthSelection;
        SCOPED_TRACE(unit.message);
        EXPECT_EQ(ComputeWavelength(freshPage), 0);
        ASSERT_EQ(fresh.errorBoxes.size(), 1u);
        EXPECT_EQ(fresh.errorBoxes[0].text, unit.message);
        EXPECT_EQ(fresh.focus, unit.focus);
    }
}

TEST_F(WavelengthFixture, ADropDownWithoutSelectionEndsSilently)
{
    for (int unit : {FrequencyUnit, LengthUnit}) {
        MemoryPage fresh;
        Page freshPage = fresh.page();
        WavelengthPage.Create(freshPage);
        fresh.Type(FrequencyField, "abc");
        fresh.Type(VelocityField, "");
        fresh.Type(unit, "feet");
        fresh.focus = 0;
        EXPECT_EQ(ComputeWavelength(freshPage), 0);
        EXPECT_TRUE(fresh.errorBoxes.empty());
        EXPECT_EQ(fresh.focus, 0);
        EXPECT_EQ(fresh.Text(VelocityField), "");
    }
}

}  // namespace
