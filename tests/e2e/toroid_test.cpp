// The toroid page in the real window: defaults and OK on a fresh page; its
// worked examples and messages come from its tables (page_cases_test.cpp).
#include "toroid_cases.h"
#include "window_cases.h"

namespace {

const char Tab[] = "&Toroids";

TEST(ToroidPage, StartsWithItsDefaults)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Tab);
    EXPECT_TRUE(app.Checked(TurnsButton));
    EXPECT_FALSE(app.Checked(InductanceButton));
    EXPECT_FALSE(app.Checked(AlButton));
    EXPECT_EQ(app.UnitTexts(InductanceUnit), (std::vector<std::string>{"mh", "uh"}));
    EXPECT_EQ(app.UnitSelection(InductanceUnit), Uh);
    for (int field : {TurnsField, InductanceField, AlField})
        EXPECT_EQ(app.Text(field), "");
    // The focus starts in the turns field although turns is the checked quantity, so the next test
    // can tell that an error moved it.
    EXPECT_EQ(app.FocusId(), TurnsField);
}

// Turns is the checked result on a fresh page, so OK needs the other two values; both are empty,
// and the inductance is the one reported.
TEST(ToroidPage, OkOnAFreshPageAsksForTheInductance)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Tab);
    app.PressOK();
    ErrorBox box;
    ASSERT_TRUE(app.FindErrorBox(box));
    EXPECT_EQ(box.caption, "Toroid");
    EXPECT_EQ(box.text, "Inductance value missing");
    app.Dismiss(box);
    EXPECT_EQ(app.FocusId(), InductanceField);

    // With inductance as the result, turns and AL are the inputs; the 10 is accepted, which leaves
    // the x as the only complaint.
    app.ClickRadio(InductanceButton);
    app.SetText(TurnsField, "10");
    app.SetText(AlField, "x");
    app.PressOK();
    ASSERT_TRUE(app.FindErrorBox(box));
    EXPECT_EQ(box.caption, "Toroid");
    EXPECT_EQ(box.text, "Invalid AL value entered");
    app.Dismiss(box);
    EXPECT_EQ(app.FocusId(), AlField);
    // A refused input must leave the result field blank.
    EXPECT_EQ(app.Text(InductanceField), "");
}

INSTANTIATE_TEST_SUITE_P(Toroid, WindowCases, ::testing::Values(Given(&Tables)));

}  // namespace
