// The two reactance tabs in the real window: one template relabelled by each
// page, each tab starting afresh from its own defaults, and typed keys; their
// worked examples and messages come from their tables (page_cases_test.cpp).
#include "reactance_cases.h"
#include "window_cases.h"

namespace {

struct Tab {
    const char *label, *pageText, *componentName;
    std::vector<std::string> componentUnits;
};

static const Tab Capacitive = {"&Capacitive Reactance", "Capacitive Reactance", "Capacitance", {"uf", "pf"}};
static const Tab Inductive = {"&Inductive Reactance", "Inductive Reactance", "Inductance", {"mh", "uh"}};

void ExpectDefaults(Tessaly &app, const Tab &tab)
{
    SCOPED_TRACE(tab.pageText);
    EXPECT_EQ(Tessaly::WindowText(app.Page()), tab.pageText);
    EXPECT_EQ(app.Text(ComponentGroup), tab.componentName);
    EXPECT_EQ(app.Text(ComponentButton), tab.componentName);
    EXPECT_EQ(app.Text(ReactanceButton), "Reactance");
    EXPECT_EQ(app.Text(FrequencyButton), "Frequency");
    EXPECT_TRUE(app.Checked(ReactanceButton));
    EXPECT_FALSE(app.Checked(FrequencyButton));
    EXPECT_FALSE(app.Checked(ComponentButton));
    EXPECT_EQ(app.UnitTexts(ComponentUnit), tab.componentUnits);
    EXPECT_EQ(app.UnitTexts(FrequencyUnit), (std::vector<std::string>{"Hz", "kHz", "mHz"}));
    EXPECT_EQ(app.UnitTexts(ReactanceUnit), (std::vector<std::string>{"Ohms", "kOhms", "mOhms"}));
    EXPECT_EQ(app.UnitSelection(ComponentUnit), 0);
    EXPECT_EQ(app.UnitSelection(FrequencyUnit), 2);
    EXPECT_EQ(app.UnitSelection(ReactanceUnit), 0);
    EXPECT_EQ(app.Text(FrequencyField), "");
    EXPECT_EQ(app.Text(ComponentField), "");
    EXPECT_EQ(app.Text(ReactanceField), "");
    EXPECT_EQ(app.FocusId(), FrequencyField);
}

TEST(ReactancePages, EachTabRelabelsTheTemplateAndStartsFromItsDefaults)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Capacitive.label);
    ExpectDefaults(app, Capacitive);

    // what is typed and chosen on one tab is gone on the other and on return
    app.ClickRadio(FrequencyButton);
    app.SetText(ComponentField, "100");
    app.ChooseUnit(ComponentUnit, 1);
    app.SelectTab(Inductive.label);
    ExpectDefaults(app, Inductive);
    app.ClickRadio(ComponentButton);
    app.SetText(FrequencyField, "7");
    app.SelectTab(Capacitive.label);
    ExpectDefaults(app, Capacitive);
}

TEST(ReactancePages, TheDefaultsComputeTheReactanceFromTypedKeys)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Inductive.label);
    app.Type(FrequencyField, "1");
    app.Type(ComponentField, "0.001");
    app.PressOK();
    EXPECT_EQ(app.Text(ReactanceField), "6.283000");
    EXPECT_EQ(app.FocusId(), ComponentField);
}

INSTANTIATE_TEST_SUITE_P(CapacitiveReactance, WindowCases, ::testing::Values(Given(&CapacitiveTables)));
INSTANTIATE_TEST_SUITE_P(InductiveReactance, WindowCases, ::testing::Values(Given(&InductiveTables)));

}  // namespace
