// The air-core inductor page in the real window: defaults; its worked
// examples and messages come from its tables (page_cases_test.cpp).
#include "inductor_cases.h"
#include "window_cases.h"

namespace {

// The ampersand belongs to the label and marks D as the Alt letter, so the string has to keep it.
const char Tab[] = "In&ductors (Air)";

TEST(AirInductorPage, StartsWithItsDefaults)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Tab);
    EXPECT_TRUE(app.Checked(InductanceButton));
    EXPECT_FALSE(app.Checked(LengthButton));
    EXPECT_FALSE(app.Checked(TurnsButton));
    for (int unit : {LengthUnit, DiameterUnit}) {
        EXPECT_EQ(app.UnitTexts(unit), (std::vector<std::string>{"cm", "mm", "inches"}));
        // Both dimension lists share one order, so index 0 means cm in either of them.
        EXPECT_EQ(app.UnitSelection(unit), Cm);
    }
    EXPECT_EQ(app.UnitTexts(InductanceUnit), (std::vector<std::string>{"mh", "uh"}));
    EXPECT_EQ(app.UnitSelection(InductanceUnit), Uh);
    for (int field : {TurnsField, InductanceField, DiameterField, LengthField})
        EXPECT_EQ(app.Text(field), "");
    // Turns takes the focus because inductance, the quantity computed by default, is not an input.
    EXPECT_EQ(app.FocusId(), TurnsField);
}

INSTANTIATE_TEST_SUITE_P(AirInductor, WindowCases, ::testing::Values(Given(&Tables)));

}  // namespace
