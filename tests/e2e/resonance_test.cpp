// The Resonance page in the real window: defaults and a typed unit; its
// worked examples and messages come from its tables (page_cases_test.cpp).
#include "resonance_cases.h"
#include "window_cases.h"

namespace {

TEST(ResonancePage, StartsWithItsDefaults)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    EXPECT_TRUE(app.Checked(FrequencyButton));
    EXPECT_FALSE(app.Checked(InductanceButton));
    EXPECT_EQ(app.UnitTexts(CapacitanceUnit), (std::vector<std::string>{"uf", "pf"}));
    EXPECT_EQ(app.UnitTexts(InductanceUnit), (std::vector<std::string>{"mh", "uh"}));
    EXPECT_EQ(app.UnitTexts(FrequencyUnit), (std::vector<std::string>{"Hz", "kHz", "mHz"}));
    // Index 1 in each list: pf, uh and kHz.
    EXPECT_EQ(app.UnitSelection(CapacitanceUnit), 1);
    EXPECT_EQ(app.UnitSelection(InductanceUnit), 1);
    EXPECT_EQ(app.UnitSelection(FrequencyUnit), 1);
    EXPECT_EQ(app.FocusId(), FrequencyField);
}

TEST(ResonancePage, ATypedUnitMakesOkDoNothing)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    // This text would bring up the invalid inductance message if OK got as far as reading the
    // fields, so the absence of a box shows that it stopped earlier.
    app.SetText(InductanceField, "abc");
    app.Type(CapacitanceUnit, "x");  // typed into the text part: no selection
    // The rest of the test means nothing unless the list really has no selection, which a combo
    // box reports as -1.
    ASSERT_EQ(app.UnitSelection(CapacitanceUnit), -1);
    app.PressOK();
    ErrorBox box;
    EXPECT_FALSE(app.FindErrorBox(box));
    // Frequency is the quantity computed by default, so an empty field shows that no result was
    // written.
    EXPECT_EQ(app.Text(FrequencyField), "");
}

INSTANTIATE_TEST_SUITE_P(Resonance, WindowCases, ::testing::Values(Given(&Tables)));

}  // namespace
