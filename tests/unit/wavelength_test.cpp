// The Wavelength page on an in-memory page: defaults, both directions with
// their single-precision constants, the feet and inches texts, the choice of
// the wavelength field, and the messages in their order.
#include "page_harness.h"
#include "wavelength_cases.h"

namespace {

// Each test gets a new fixture and so a freshly created page. The two references point into
// created, which has to stay declared before them because members are initialised in that order.
struct WavelengthFixture : ::testing::Test {
    CreatedPage created{WavelengthDescription};
    MemoryPage &memory = created.memory;
    Page &page = created.page;

    // What the user fills in; the velocity factor keeps its "1.0" when null.
    void Fill(const char *frequency, int frequencyUnit, int lengthUnit, const char *velocity, const char *quarter = "",
              const char *half = "", const char *full = "")
    {
        memory.Type(FrequencyField, frequency);
        memory.Choose(FrequencyUnit, frequencyUnit);
        memory.Choose(LengthUnit, lengthUnit);
        // An empty string is not the same as null here: it is typed over the "1.0" that creation
        // left and so clears the field.
        if (velocity)
            memory.Type(VelocityField, velocity);
        memory.Type(QuarterField, quarter);
        memory.Type(HalfField, half);
        memory.Type(FullField, full);
    }
};

TEST_F(WavelengthFixture, CreationFillsUnitsSetsTheVelocityFactorAndFocusesFrequency)
{
    // The order matters as well as the texts, since the tests choose units by index: mHz is index
    // 2 in its list.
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

INSTANTIATE_TEST_SUITE_P(Wavelength, PageCases, ::testing::Values(Given(&Tables)));

TEST_F(WavelengthFixture, AnEmptyVelocityFactorIsRefilledAndCountsAsOne)
{
    // 300 / 7 MHz gives 42.857143 meters with a factor of one, so the full-wave text shows that
    // the emptied factor was not taken as zero.
    Fill("7", mHz, Meters, "");
    EXPECT_EQ(ComputeWavelength(page), 1);
    EXPECT_EQ(memory.Text(VelocityField), "1.0");
    EXPECT_EQ(memory.Text(FullField), "42.857143");
}

TEST_F(WavelengthFixture, TheFeetTextOfAWavelengthReadsBackAsItsWholeFeet)
{
    // 984 / 7 is 140.571 feet, and the .571 of a foot times 12 is the 6.86 inches expected below.
    Fill("7", mHz, FeetInches, nullptr);
    ASSERT_EQ(ComputeWavelength(page), 1);
    ASSERT_EQ(memory.Text(FullField), "140' 6.86\"");
    // With the frequency and the two shorter lengths cleared, the full wavelength is the one value
    // left to compute from, so the second call runs in the other direction.
    memory.Type(FrequencyField, "");
    memory.Type(QuarterField, "");
    memory.Type(HalfField, "");
    EXPECT_EQ(ComputeWavelength(page), 1);
    // Only the 140 is read back: 984 / 140 is 7.03, whereas keeping the inches would have given
    // 7.00 again.
    EXPECT_EQ(memory.Text(FrequencyField), "7.03");
    EXPECT_EQ(memory.focus, FullField);
}

TEST_F(WavelengthFixture, TheVelocityFactorIsRefilledBeforeALengthError)
{
    Fill("", mHz, Meters, "");
    EXPECT_EQ(ComputeWavelength(page), 0);
    // ASSERT rather than EXPECT, because a failure has to leave the test before errorBoxes[0] is
    // read.
    ASSERT_EQ(memory.errorBoxes.size(), 1u);
    EXPECT_EQ(memory.errorBoxes[0].text, "Frequency value missing");
    // The refill stays on the page even though the computation returned 0.
    EXPECT_EQ(memory.Text(VelocityField), "1.0");
}

TEST_F(WavelengthFixture, AnInvalidFrequencyLeavesAnEmptyVelocityFactorEmpty)
{
    // The unreadable frequency stops the computation before it reaches the velocity factor, unlike
    // the empty frequency in the test above.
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
    // clang-format off
    // The first index past each list.
    const int frequencies = FrequencyUnits.count, lengths = WavelengthUnits.count;
    // When both indexes are bad, the frequency units are reported first; the last row has a valid
    // frequency index, 2, so the length units get their turn. A negative index such as -2 is
    // reported too, unlike a missing selection, which the next test covers.
    const UnitCase cases[] = {
    //   f            length   message                            focus
        {frequencies, lengths, "Invalid frequency units entered", FrequencyUnit},
        {-2,          0,       "Invalid frequency units entered", FrequencyUnit},
        {2,           lengths, "Invalid length units entered",    LengthUnit},
    };
    // clang-format on
    for (const UnitCase &unit : cases) {
        // A new page for each row keeps the error box count and the focus from carrying over.
        CreatedPage freshCreated(WavelengthDescription);
        MemoryPage &fresh = freshCreated.memory;
        Page &freshPage = freshCreated.page;
        // The unreadable frequency would bring its own message if the fields were read before the
        // units were checked.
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
        CreatedPage freshCreated(WavelengthDescription);
        MemoryPage &fresh = freshCreated.memory;
        Page &freshPage = freshCreated.page;
        fresh.Type(FrequencyField, "abc");
        fresh.Type(VelocityField, "");
        // Typed text that matches no list entry leaves the drop-down without a selection; "feet"
        // is only part of "feet/in".
        fresh.Type(unit, "feet");
        // Creation put the focus on the frequency field, so it is cleared here to show that the
        // computation does not move it.
        fresh.focus = 0;
        EXPECT_EQ(ComputeWavelength(freshPage), 0);
        EXPECT_TRUE(fresh.errorBoxes.empty());
        EXPECT_EQ(fresh.focus, 0);
        // Neither the bad frequency was reported nor the empty factor refilled, so the return
        // comes before both steps.
        EXPECT_EQ(fresh.Text(VelocityField), "");
    }
}

}  // namespace
