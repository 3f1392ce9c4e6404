// The air-core inductor page on an in-memory page: defaults, worked examples
// in every unit, where single precision shows in the digits, the order of
// the reads, and results that are not ordinary numbers.
#include "page_harness.h"
#include "inductor_cases.h"

namespace {

// Checks what the air-core inductor page shows once created and what it does when asked to
// compute. Entries holds one case's button, texts and unit indexes, and InductorPage plays them
// onto a created page, after which a test can spoil a single control and call ComputeAirInductor.
// The tests pin the order of work: units come before fields, and among the units length comes
// first, then diameter, then inductance. Within this namespace the name hides the Entries of
// page_tables.h, which Enter takes.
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
        // Creation leaves the focus on the turns field. Clearing it means that a focus found after
        // the computation was set by the computation.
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

// Given also enters the tables in GivenTables before any test body runs. Without this line the
// page's examples would not run and EveryCalculatorPageHasWorkedExamples would fail for it.
INSTANTIATE_TEST_SUITE_P(AirInductor, PageCases, ::testing::Values(Given(&Tables)));

TEST(AirInductor, WithNoButtonCheckedTheInductanceIsComputed)
{
    InductorPage p({InductanceButton, "10", "", "1", "1", Inches, Inches, Uh});
    // Undoes the constructor's click. With 10 turns, 1 inch across and 1 inch long, the usual
    // air-coil formula d²n²/(18d + 40l) gives 100/58 = 1.724138 uh.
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
            // The four fields stay empty, which would be an error of its own, so a units message
            // shows that the units are checked first.
            InductorPage p({button, "", "", "", "", Cm, Cm, Uh});
            p.memory.controls[LengthUnit].selection = c.length;
            p.memory.controls[DiameterUnit].selection = c.diameter;
            p.memory.controls[InductanceUnit].selection = c.inductance;
            EXPECT_EQ(ComputeAirInductor(p.page), 0);
            // ASSERT rather than EXPECT, because the next lines index errorBoxes[0].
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
        // Typing into a drop-down leaves it without a selection, even when the text equals one of
        // its entries.
        p.memory.Type(unit, "cm");
        EXPECT_EQ(ComputeAirInductor(p.page), 0);
        EXPECT_TRUE(p.memory.errorBoxes.empty());
        EXPECT_EQ(p.memory.focus, 0);
        EXPECT_EQ(p.memory.Text(InductanceField), "");
    }

    // The length unit is read before the diameter unit.
    InductorPage p({InductanceButton, "10", "", "1", "1", Cm, Cm, Uh});
    p.memory.Type(LengthUnit, "inches");
    // If the diameter unit were read first, this index would bring up an error box.
    p.memory.controls[DiameterUnit].selection = DimensionUnits.count;
    EXPECT_EQ(ComputeAirInductor(p.page), 0);
    EXPECT_TRUE(p.memory.errorBoxes.empty());
}

}  // namespace
