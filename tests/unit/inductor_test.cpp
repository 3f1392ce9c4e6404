// The air-core inductor page on an in-memory page: defaults, worked examples
// in every unit, where single precision shows in the digits, the order of
// the reads, and results that are not ordinary numbers.
#include "page_harness.h"

namespace {

enum {
    LengthButton = IDC_INDUCTOR_LENGTH_BUTTON,
    TurnsButton = IDC_INDUCTOR_TURNS_BUTTON,
    InductanceButton = IDC_INDUCTOR_INDUCTANCE_BUTTON,
    DiameterField = IDC_INDUCTOR_DIAMETER,
    DiameterUnit = IDC_INDUCTOR_DIAMETER_UNIT,
    TurnsField = IDC_INDUCTOR_TURNS,
    LengthField = IDC_INDUCTOR_LENGTH,
    LengthUnit = IDC_INDUCTOR_LENGTH_UNIT,
    InductanceField = IDC_INDUCTOR_INDUCTANCE,
    InductanceUnit = IDC_INDUCTOR_INDUCTANCE_UNIT,
};

// Units by index: dimensions cm mm inches, inductance mh uh.
enum { Cm = 0, Mm = 1, Inches = 2, Mh = 0, Uh = 1 };

struct Entries {
    int button;
    const char *turns, *inductance, *diameter, *length;
    int diameterUnit, lengthUnit, inductanceUnit;
};

struct InductorPage : CreatedPage {
    explicit InductorPage(const Entries &entries) : CreatedPage(AirInductorDescription)
    {
        memory.Click(entries.button);
        memory.Type(TurnsField, entries.turns);
        memory.Type(InductanceField, entries.inductance);
        memory.Type(DiameterField, entries.diameter);
        memory.Type(LengthField, entries.length);
        memory.Choose(DiameterUnit, entries.diameterUnit);
        memory.Choose(LengthUnit, entries.lengthUnit);
        memory.Choose(InductanceUnit, entries.inductanceUnit);
        memory.focus = 0;
    }
};

TEST(AirInductor, CreationChecksInductanceFillsUnitsAndFocusesTurns)
{
    CreatedPage created(AirInductorDescription);
    MemoryPage &memory = created.memory;
    EXPECT_TRUE(memory.Checked(InductanceButton));
    EXPECT_FALSE(memory.Checked(LengthButton));
    EXPECT_FALSE(memory.Checked(TurnsButton));
    for (int unit : {LengthUnit, DiameterUnit}) {
        EXPECT_EQ(memory.controls[unit].items, (std::vector<std::string>{"cm", "mm", "inches"}));
        EXPECT_EQ(memory.controls[unit].selection, Cm);
        EXPECT_EQ(memory.Text(unit), "cm");
    }
    EXPECT_EQ(memory.controls[InductanceUnit].items, (std::vector<std::string>{"mh", "uh"}));
    EXPECT_EQ(memory.controls[InductanceUnit].selection, Uh);
    EXPECT_EQ(memory.focus, TurnsField);
    for (int field : {TurnsField, InductanceField, DiameterField, LengthField})
        EXPECT_EQ(memory.Text(field), "");
    EXPECT_EQ(memory.pageText, "");
    EXPECT_TRUE(memory.errorBoxes.empty());
}

// Columns: turns, inductance, diameter, length; the diameter, length and
// inductance units by index.
// clang-format off
const PageTables Tables = {
    &AirInductorDescription,
    {TurnsField, InductanceField, DiameterField, LengthField},
    {DiameterUnit, LengthUnit, InductanceUnit},
    {
    {{InductanceButton, {"10",   "",           "1",     "1"},    {Inches, Inches, Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "1",     "1"},    {Inches, Inches, Mh}}, {{InductanceField, "0.001724"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "2.54",  "2.54"}, {Cm,     Cm,     Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "25.4",  "25.4"}, {Mm,     Mm,     Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "25.4",  "2.54"}, {Mm,     Cm,     Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "1",     "25.4"}, {Inches, Mm,     Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    // rounded to single precision: the double would print 526.315789
    {{InductanceButton, {"100",  "",           "2",     "1"},    {Inches, Inches, Uh}}, {{InductanceField, "526.315796"}},   TurnsField},
    // the field of the computed quantity is not read
    {{InductanceButton, {"10",   "abc",        "1",     "1"},    {Inches, Inches, Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    // zero is a value, not a missing one
    {{InductanceButton, {"0",    "",           "1",     "1"},    {Inches, Inches, Uh}}, {{InductanceField, "0.000000"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "0",     "1"},    {Inches, Inches, Uh}}, {{InductanceField, "0.000000"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "0",     "0"},    {Inches, Inches, Uh}}, {{InductanceField, "nan"}},          TurnsField},
    // not rounded to single precision: that would print 31.304953
    {{TurnsButton,      {"",     "10",         "1",     "2"},    {Inches, Inches, Uh}}, {{TurnsField,      "31.304952"}},    TurnsField},
    {{TurnsButton,      {"abc",  "0.01",       "1",     "2"},    {Inches, Inches, Mh}}, {{TurnsField,      "31.304951"}},    TurnsField},
    {{TurnsButton,      {"",     "10",         "2.54",  "50.8"}, {Cm,     Mm,     Uh}}, {{TurnsField,      "31.304952"}},    TurnsField},
    {{TurnsButton,      {"",     "10",         "0",     "1"},    {Inches, Inches, Uh}}, {{TurnsField,      "inf"}},          TurnsField},
    {{TurnsButton,      {"",     "-10",        "1",     "2"},    {Inches, Inches, Uh}}, {{TurnsField,      "nan"}},          TurnsField},
    // too wide for 63 characters in fixed point
    {{TurnsButton,      {"",     "1e30",       "1e-40", "1000"}, {Inches, Inches, Uh}}, {{TurnsField,      "2.000011e+57"}}, TurnsField},
    {{LengthButton,     {"100",  "526.315796", "2",     ""},     {Inches, Inches, Uh}}, {{LengthField,     "1.000000"}},     TurnsField},
    {{LengthButton,     {"100",  "526.315796", "2",     "x"},    {Inches, Cm,     Uh}}, {{LengthField,     "2.540000"}},     TurnsField},
    {{LengthButton,     {"100",  "526.315796", "2",     ""},     {Inches, Mm,     Uh}}, {{LengthField,     "25.400000"}},    TurnsField},
    {{LengthButton,     {"100",  "0.5",        "50.8",  ""},     {Mm,     Inches, Mh}}, {{LengthField,     "1.100000"}},     TurnsField},
    // rounded to single precision: the double would print 84664.380667, and 84664.3828125 rounds half up
    {{LengthButton,     {"1000", "3",          "2",     ""},     {Inches, Cm,     Uh}}, {{LengthField,     "84664.382813"}}, TurnsField},
    // too few turns for the inductance: a negative length, no message
    {{LengthButton,     {"1",    "10",         "1",     ""},     {Inches, Inches, Uh}}, {{LengthField,     "-0.447500"}},    TurnsField},
    },
    {
    {{InductanceButton, {"",    "",    "",  ""},    {Inches, Inches, Uh}}, "Turns value missing",              TurnsField},
    {{InductanceButton, {"abc", "",    "",  ""},    {Inches, Inches, Uh}}, "Invalid turns value entered",      TurnsField},
    {{InductanceButton, {"  ",  "",    "",  ""},    {Inches, Inches, Uh}}, "Invalid turns value entered",      TurnsField},
    {{InductanceButton, {"10",  "abc", "",  ""},    {Inches, Inches, Uh}}, "Diameter value missing",           DiameterField},
    {{InductanceButton, {"10",  "",    "d", ""},    {Inches, Inches, Uh}}, "Invalid diameter value entered",   DiameterField},
    {{InductanceButton, {"10",  "",    "1", ""},    {Inches, Inches, Uh}}, "Length value missing",             LengthField},
    {{InductanceButton, {"10",  "",    "1", "-"},   {Inches, Inches, Uh}}, "Invalid length value entered",     LengthField},
    {{TurnsButton,      {"abc", "",    "",  ""},    {Inches, Inches, Uh}}, "Inductance value missing",         InductanceField},
    {{TurnsButton,      {"",    ".e5", "",  ""},    {Inches, Inches, Uh}}, "Invalid inductance value entered", InductanceField},
    {{TurnsButton,      {"",    "10",  "",  ""},    {Inches, Inches, Uh}}, "Diameter value missing",           DiameterField},
    {{TurnsButton,      {"",    "10",  "1", ""},    {Inches, Inches, Uh}}, "Length value missing",             LengthField},
    {{LengthButton,     {"",    "",    "",  "abc"}, {Inches, Inches, Uh}}, "Turns value missing",              TurnsField},
    {{LengthButton,     {"10",  "",    "",  "abc"}, {Inches, Inches, Uh}}, "Inductance value missing",         InductanceField},
    {{LengthButton,     {"10",  "10",  "",  "abc"}, {Inches, Inches, Uh}}, "Diameter value missing",           DiameterField},
    },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(AirInductor, PageCases, ::testing::Values(Given(&Tables)));

TEST(AirInductor, WithNoButtonCheckedTheInductanceIsComputed)
{
    InductorPage p({InductanceButton, "10", "", "1", "1", Inches, Inches, Uh});
    p.memory.controls[InductanceButton].checked = false;
    EXPECT_EQ(ComputeAirInductor(p.page), 1);
    EXPECT_EQ(p.memory.Text(InductanceField), "1.724138");
}

TEST(AirInductor, UnitIndexesOutsideTheListsComeFirstInTheirOrder)
{
    struct Case {
        int length, diameter, inductance;
        const char *message;
        int focus;
    };
    // The first index past each list.
    const int dimensions = DimensionUnits.count, inductances = InductanceUnits.count;
    // clang-format off
    const Case cases[] = {
    //   length      diameter    inductance   message                             focus
        {dimensions, dimensions, inductances, "Invalid length units entered",     LengthUnit},
        {-2,         0,          0,           "Invalid length units entered",     LengthUnit},
        {0,          dimensions, inductances, "Invalid diameter units entered",   DiameterUnit},
        {0,          0,          inductances, "Invalid inductance units entered", InductanceUnit},
    };
    // clang-format on
    for (int button : {LengthButton, TurnsButton, InductanceButton})
        for (const Case &c : cases) {
            SCOPED_TRACE(c.message);
            InductorPage p({button, "", "", "", "", Cm, Cm, Uh});
            p.memory.controls[LengthUnit].selection = c.length;
            p.memory.controls[DiameterUnit].selection = c.diameter;
            p.memory.controls[InductanceUnit].selection = c.inductance;
            EXPECT_EQ(ComputeAirInductor(p.page), 0);
            ASSERT_EQ(p.memory.errorBoxes.size(), 1u);
            EXPECT_EQ(p.memory.errorBoxes[0].title, "Inductor");
            EXPECT_EQ(p.memory.errorBoxes[0].text, c.message);
            EXPECT_EQ(p.memory.focus, c.focus);
        }
}

TEST(AirInductor, ADropDownWithoutSelectionEndsSilently)
{
    // Empty fields would be reported: the units are read before them.
    for (int unit : {LengthUnit, DiameterUnit, InductanceUnit}) {
        InductorPage p({InductanceButton, "", "", "", "", Cm, Cm, Uh});
        p.memory.Type(unit, "cm");
        EXPECT_EQ(ComputeAirInductor(p.page), 0);
        EXPECT_TRUE(p.memory.errorBoxes.empty());
        EXPECT_EQ(p.memory.focus, 0);
        EXPECT_EQ(p.memory.Text(InductanceField), "");
    }

    // The length unit is read before the diameter unit.
    InductorPage p({InductanceButton, "10", "", "1", "1", Cm, Cm, Uh});
    p.memory.Type(LengthUnit, "inches");
    p.memory.controls[DiameterUnit].selection = DimensionUnits.count;
    EXPECT_EQ(ComputeAirInductor(p.page), 0);
    EXPECT_TRUE(p.memory.errorBoxes.empty());
}

}  // namespace
