// The thermistor page in the real window: defaults; its worked examples and
// messages come from its tables (page_cases_test.cpp).
#include "thermistor_cases.h"
#include "window_cases.h"

namespace {

const char Tab[] = "T&hermistors";

TEST(ThermistorPage, StartsWithItsDefaults)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Tab);
    EXPECT_TRUE(app.Checked(ResistanceButton));
    EXPECT_FALSE(app.Checked(TemperatureButton));
    EXPECT_FALSE(app.Checked(BetaButton));
    for (int field : {R25Field, TemperatureField, ResistanceField, BetaField})
        EXPECT_EQ(app.Text(field), "");
    EXPECT_EQ(app.FocusId(), R25Field);
}

INSTANTIATE_TEST_SUITE_P(Thermistor, WindowCases, ::testing::Values(Given(&Tables)));

}  // namespace
