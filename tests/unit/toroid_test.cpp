// The toroid page on an in-memory page: defaults, worked examples in both
// units, which results keep double precision, the order of the reads, and
// results that are not ordinary numbers.
#include "page_harness.h"
#include "toroid_cases.h"

namespace {

// One complete set of entries for a page, given in braces in this order: the button to click, the
// turns, inductance and AL texts, then the index of the inductance unit (Mh or Uh). An empty
// string stands for a field left blank.
struct Entries {
    int button;
    const char *turns, *inductance, *al;
    int unit;
};

struct ToroidMemoryPage : CreatedPage {
    explicit ToroidMemoryPage(const Entries &entries) : CreatedPage(ToroidDescription)
    {
        memory.Click(entries.button);
        memory.Type(TurnsField, entries.turns);
        memory.Type(InductanceField, entries.inductance);
        memory.Type(AlField, entries.al);
        memory.Choose(InductanceUnit, entries.unit);
        memory.focus = 0;
    }
};

TEST(Toroid, CreationChecksTurnsFillsTheUnitAndFocusesTurns)
{
    CreatedPage created(ToroidDescription);
    MemoryPage &memory = created.memory;
    EXPECT_TRUE(memory.Checked(TurnsButton));
    EXPECT_FALSE(memory.Checked(InductanceButton));
    EXPECT_FALSE(memory.Checked(AlButton));
    EXPECT_EQ(memory.controls[InductanceUnit].items, (std::vector<std::string>{"mh", "uh"}));
    EXPECT_EQ(memory.controls[InductanceUnit].selection, Uh);
    EXPECT_EQ(memory.Text(InductanceUnit), "uh");
    EXPECT_EQ(memory.focus, TurnsField);
    for (int field : {TurnsField, InductanceField, AlField})
        EXPECT_EQ(memory.Text(field), "");
    EXPECT_EQ(memory.pageText, "");
}

INSTANTIATE_TEST_SUITE_P(Toroid, PageCases, ::testing::Values(Given(&Tables)));

// Inductance is the fallback mode, although creation checks turns. The figures are those of a
// worked row: 1000 turns squared times 1.1, divided by 10^4, gives 110 uh. Had turns still been
// the target, the empty inductance would have stopped the run with an error instead of returning
// 1.
TEST(Toroid, WithNoButtonCheckedTheInductanceIsComputed)
{
    ToroidMemoryPage p({TurnsButton, "1000", "", "1.1", Uh});
    // Clears the flag directly, since clicking another button would leave that one checked and the
    // page would never be without a choice.
    p.memory.controls[TurnsButton].checked = false;
    EXPECT_EQ(ComputeToroid(p.page), 1);
    EXPECT_EQ(p.memory.Text(InductanceField), "110.000000");
}

// A missing selection is treated differently from an index outside the list: the table expects a
// message and focus for indexes 2 and -3, while here the run returns 0 with no message and no
// change of focus.
TEST(Toroid, AUnitWithoutSelectionEndsSilently)
{
    for (int button : {TurnsButton, InductanceButton, AlButton}) {
        // All three texts are empty, so in any mode the first field read would raise a "missing"
        // message. An empty list of error boxes therefore also shows that the unit is examined
        // before the fields.
        ToroidMemoryPage p({button, "", "", "", Uh});
        // The text equals a list item, yet the run still ends: a matching text does not stand in
        // for a selection.
        p.memory.Type(InductanceUnit, "uh");
        EXPECT_EQ(ComputeToroid(p.page), 0);
        EXPECT_TRUE(p.memory.errorBoxes.empty());
        EXPECT_EQ(p.memory.focus, 0);
        for (int field : {TurnsField, InductanceField, AlField})
            EXPECT_EQ(p.memory.Text(field), "");
    }
}

}  // namespace
