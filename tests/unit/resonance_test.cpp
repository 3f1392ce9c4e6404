// The Resonance page on an in-memory page: defaults, worked examples, the
// order of reads and checks, and results that are not ordinary numbers.
#include "page_harness.h"
#include "resonance_cases.h"

namespace {

struct ResonanceFixture : ::testing::Test {
    CreatedPage created{ResonanceDescription};
    MemoryPage &memory = created.memory;
    Page &page = created.page;

    int Compute() { return ComputeResonance(page); }
    // Expects one message since the page was made, so it suits a single failed computation per
    // page. The assertion needs a void function, and when it fails it leaves only this helper, not
    // the test that called it.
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
    // All three drop-downs start at index 1, that is pf, uh and kHz. Tests that leave a unit alone
    // depend on this: a frequency of 7 means 7 kHz until index 2 is chosen.
    EXPECT_EQ(memory.controls[CapacitanceUnit].selection, 1);
    EXPECT_EQ(memory.controls[InductanceUnit].selection, 1);
    EXPECT_EQ(memory.controls[FrequencyUnit].selection, 1);
    EXPECT_EQ(memory.focus, FrequencyField);
    // Unlike the reactance pages, this page does not set the window text when it is created.
    EXPECT_EQ(memory.pageText, "");
}

INSTANTIATE_TEST_SUITE_P(Resonance, PageCases, ::testing::Values(Given(&Tables)));

TEST_F(ResonanceFixture, OnlyTheComputedFieldIsWrittenAndItIsNotRead)
{
    // The text is not a number, so reading this field would end in a message. A return of 1 shows
    // that the field of the computed quantity is skipped and then overwritten.
    memory.Type(FrequencyField, "abc");
    memory.Type(InductanceField, "10");
    memory.Type(CapacitanceField, "100");
    EXPECT_EQ(Compute(), 1);
    // 1 / (6.283 * sqrt(10e-6 * 100e-12)) is about 5033070 Hz, or 5033.07 in the default kHz. The
    // digits after that come from rounding to single precision.
    EXPECT_EQ(memory.Text(FrequencyField), "5033.069824");
    // The entered values must come back exactly as typed, not reformatted as "10.000000".
    EXPECT_EQ(memory.Text(InductanceField), "10");
    EXPECT_EQ(memory.Text(CapacitanceField), "100");
}

TEST_F(ResonanceFixture, NoCheckedButtonComputesTheCapacitance)
{
    // The flag is cleared directly, since clicking another button would check that one instead.
    memory.controls[FrequencyButton].checked = false;
    memory.Type(FrequencyField, "7");
    // Index 2 is megahertz. With the default kHz the frequency would be a thousand times smaller
    // and, as it enters squared, the capacitance a million times larger.
    memory.Choose(FrequencyUnit, 2);
    memory.Type(InductanceField, "10");
    EXPECT_EQ(Compute(), 1);
    // With w = 6.283 * 7e6, the result 1 / (w * w * 10e-6) is about 51.7e-12 farad, which is 51.7
    // in the default pf.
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
