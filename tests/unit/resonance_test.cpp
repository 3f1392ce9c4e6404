// The Resonance page on an in-memory page: defaults, worked examples, the
// order of reads and checks, and results that are not ordinary numbers.
#include "page_harness.h"

namespace {

enum {
    FrequencyButton = IDC_RESONANCE_FREQUENCY_BUTTON,
    InductanceButton = IDC_RESONANCE_INDUCTANCE_BUTTON,
    CapacitanceButton = IDC_RESONANCE_CAPACITANCE_BUTTON,
    FrequencyField = IDC_RESONANCE_FREQUENCY,
    FrequencyUnit = IDC_RESONANCE_FREQUENCY_UNIT,
    InductanceField = IDC_RESONANCE_INDUCTANCE,
    InductanceUnit = IDC_RESONANCE_INDUCTANCE_UNIT,
    CapacitanceField = IDC_RESONANCE_CAPACITANCE,
    CapacitanceUnit = IDC_RESONANCE_CAPACITANCE_UNIT,
};

struct ResonanceFixture : ::testing::Test {
    CreatedPage created{ResonanceDescription};
    MemoryPage &memory = created.memory;
    Page &page = created.page;

    int Compute() { return ComputeResonance(page); }
    void ExpectError(const char *text, int focus)
    {
        ASSERT_EQ(memory.errorBoxes.size(), 1u);
        EXPECT_EQ(memory.errorBoxes[0].title, "Resonance");
        EXPECT_EQ(memory.errorBoxes[0].text, text);
        EXPECT_EQ(memory.focus, focus);
    }
};

TEST_F(ResonanceFixture, CreationChecksFrequencyFillsUnitsAndFocusesFrequency)
{
    EXPECT_TRUE(memory.Checked(FrequencyButton));
    EXPECT_EQ(memory.controls[CapacitanceUnit].items, (std::vector<std::string>{"uf", "pf"}));
    EXPECT_EQ(memory.controls[InductanceUnit].items, (std::vector<std::string>{"mh", "uh"}));
    EXPECT_EQ(memory.controls[FrequencyUnit].items, (std::vector<std::string>{"Hz", "kHz", "mHz"}));
    EXPECT_EQ(memory.controls[CapacitanceUnit].selection, 1);
    EXPECT_EQ(memory.controls[InductanceUnit].selection, 1);
    EXPECT_EQ(memory.controls[FrequencyUnit].selection, 1);
    EXPECT_EQ(memory.focus, FrequencyField);
    EXPECT_EQ(memory.pageText, "");
}

// Units by index: frequency Hz kHz mHz, inductance mh uh, capacitance uf pf.
// clang-format off
const PageTables Tables = {
    &ResonanceDescription,
    {FrequencyField, InductanceField, CapacitanceField},
    {FrequencyUnit, InductanceUnit, CapacitanceUnit},
    {
//    computing           frequency inductance capacitance   f  l  c    written                          focus
    {{FrequencyButton,   {"",     "10",    "100"},    {1, 1, 1}}, {{FrequencyField,   "5033.069824"}},                                   CapacitanceField},
    {{FrequencyButton,   {"",     "10",    "100"},    {0, 1, 1}}, {{FrequencyField,   "5033069.500000"}},                                CapacitanceField},
    {{FrequencyButton,   {"",     "10",    "100"},    {2, 1, 1}}, {{FrequencyField,   "5.033070"}},                                      CapacitanceField},
    {{FrequencyButton,   {"",     "0.01",  "0.0001"}, {2, 0, 0}}, {{FrequencyField,   "5.033070"}},                                      CapacitanceField},
    {{InductanceButton,  {"7",    "",      "100"},    {2, 1, 1}}, {{InductanceField,  "5.169753"}},                                      CapacitanceField},
    {{InductanceButton,  {"7000", "",      "100"},    {1, 1, 1}}, {{InductanceField,  "5.169753"}},                                      CapacitanceField},
    {{InductanceButton,  {"7",    "",      "100"},    {2, 0, 1}}, {{InductanceField,  "0.005170"}},                                      CapacitanceField},
    {{CapacitanceButton, {"7",    "10",    ""},       {2, 1, 1}}, {{CapacitanceField, "51.697533"}},                                     InductanceField},
    {{CapacitanceButton, {"7",    "10",    ""},       {2, 1, 0}}, {{CapacitanceField, "0.000052"}},                                      InductanceField},
    // negative values pass the checks; one negative factor under the root is undefined
    {{FrequencyButton,   {"",     "-10",   "-100"},   {1, 1, 1}}, {{FrequencyField,   "5033.069824"}},                                   CapacitanceField},
    {{FrequencyButton,   {"",     "-10",   "100"},    {1, 1, 1}}, {{FrequencyField,   "nan"}},                                           CapacitanceField},
    {{InductanceButton,  {"-7",   "",      "100"},    {2, 1, 1}}, {{InductanceField,  "5.169753"}},                                      CapacitanceField},
    {{CapacitanceButton, {"7",    "-10",   ""},       {2, 1, 1}}, {{CapacitanceField, "-51.697533"}},                                    InductanceField},
    // beyond single precision once rounded: infinite in kHz, finite in mHz
    {{FrequencyButton,   {"",     "1e-35", "1e-35"},  {1, 1, 1}}, {{FrequencyField,   "inf"}},                                           CapacitanceField},
    {{FrequencyButton,   {"",     "1e-35", "1e-35"},  {2, 1, 1}}, {{FrequencyField,   "15915963025804130000000000000000000000.000000"}}, CapacitanceField},
    // an entered value beyond single precision reads as infinite
    {{InductanceButton,  {"7",    "",      "1e39"},   {2, 1, 1}}, {{InductanceField,  "0.000000"}},                                      CapacitanceField},
    },
    {
//    computing           frequency inductance capacitance       message                                 focus
    {{FrequencyButton,   {"",    "abc", ""},      {}}, "Invalid inductance value entered",  InductanceField},
    {{FrequencyButton,   {"",    "",    "abc"},   {}}, "Invalid capacitance value entered", CapacitanceField},
    {{FrequencyButton,   {"",    "",    ""},      {}}, "Capacitance value is missing",      CapacitanceField},
    {{FrequencyButton,   {"",    "0",   "1e-50"}, {}}, "Capacitance value is missing",      CapacitanceField},
    {{FrequencyButton,   {"",    "   ", "100"},   {}}, "Invalid inductance value entered",  InductanceField},
    {{FrequencyButton,   {"",    "",    "100"},   {}}, "Inductance value is missing",       InductanceField},
    {{InductanceButton,  {"",    "",    ""},      {}}, "Capacitance value is missing",      CapacitanceField},
    {{InductanceButton,  {"x",   "",    ""},      {}}, "Invalid frequency value entered",   FrequencyField},
    {{InductanceButton,  {"0",   "",    "100"},   {}}, "Frequency value is missing",        FrequencyField},
    {{CapacitanceButton, {"",    "",    ""},      {}}, "Frequency value is missing",        FrequencyField},
    {{CapacitanceButton, {"7",   "-0",  ""},      {}}, "Inductance value is missing",       InductanceField},
    {{CapacitanceButton, {"inf", "10",  ""},      {}}, "Invalid frequency value entered",   FrequencyField},
    },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Resonance, PageCases, ::testing::Values(Given(&Tables)));

TEST_F(ResonanceFixture, OnlyTheComputedFieldIsWrittenAndItIsNotRead)
{
    memory.Type(FrequencyField, "abc");
    memory.Type(InductanceField, "10");
    memory.Type(CapacitanceField, "100");
    EXPECT_EQ(Compute(), 1);
    EXPECT_EQ(memory.Text(FrequencyField), "5033.069824");
    EXPECT_EQ(memory.Text(InductanceField), "10");
    EXPECT_EQ(memory.Text(CapacitanceField), "100");
}

TEST_F(ResonanceFixture, NoCheckedButtonComputesTheCapacitance)
{
    memory.controls[FrequencyButton].checked = false;
    memory.Type(FrequencyField, "7");
    memory.Choose(FrequencyUnit, 2);
    memory.Type(InductanceField, "10");
    EXPECT_EQ(Compute(), 1);
    EXPECT_EQ(memory.Text(CapacitanceField), "51.697533");
}

TEST_F(ResonanceFixture, ADropDownWithoutSelectionEndsSilently)
{
    for (int unit : {FrequencyUnit, CapacitanceUnit, InductanceUnit}) {
        CreatedPage freshCreated(ResonanceDescription);
        MemoryPage &fresh = freshCreated.memory;
        Page &freshPage = freshCreated.page;
        fresh.focus = 0;
        fresh.Type(InductanceField, "abc");
        fresh.Type(unit, "kHz");
        EXPECT_EQ(ComputeResonance(freshPage), 0);
        EXPECT_TRUE(fresh.errorBoxes.empty());
        EXPECT_EQ(fresh.focus, 0);
        EXPECT_EQ(fresh.Text(FrequencyField), "");
    }
}

TEST_F(ResonanceFixture, UnitIndexesOutsideTheListsAreReportedInOrder)
{
    memory.Type(InductanceField, "abc");
    memory.controls[CapacitanceUnit].selection = CapacitanceUnits.count;
    memory.controls[InductanceUnit].selection = InductanceUnits.count + 3;
    Compute();
    ExpectError("Invalid capacitance units entered", CapacitanceUnit);

    CreatedPage otherCreated(ResonanceDescription);
    MemoryPage &other = otherCreated.memory;
    Page &otherPage = otherCreated.page;
    other.controls[FrequencyUnit].selection = FrequencyUnits.count;
    other.controls[CapacitanceUnit].selection = -2;
    ComputeResonance(otherPage);
    ASSERT_EQ(other.errorBoxes.size(), 1u);
    EXPECT_EQ(other.errorBoxes[0].text, "Invalid frequency units entered");
    EXPECT_EQ(other.focus, FrequencyUnit);

    CreatedPage thirdCreated(ResonanceDescription);
    MemoryPage &third = thirdCreated.memory;
    Page &thirdPage = thirdCreated.page;
    third.controls[InductanceUnit].selection = InductanceUnits.count;
    ComputeResonance(thirdPage);
    ASSERT_EQ(third.errorBoxes.size(), 1u);
    EXPECT_EQ(third.errorBoxes[0].text, "Invalid inductance units entered");
    EXPECT_EQ(third.focus, InductanceUnit);
}

}  // namespace
