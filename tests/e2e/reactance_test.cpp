// The two reactance tabs in the real window: one template relabelled by each
// page, each tab starting afresh from its own defaults, worked examples and
// messages with the focus they leave.
#include "driver.h"

#include <gtest/gtest.h>

namespace {

// "Second" stands for the component's controls, which hold a capacitance on one tab and an
// inductance on the other. The ids are the same for both, so one set of names serves every test
// here.
enum {
    ReactanceButton = IDC_REACTANCE_REACTANCE_BUTTON,
    FrequencyButton = IDC_REACTANCE_FREQUENCY_BUTTON,
    SecondButton = IDC_REACTANCE_COMPONENT_BUTTON,
    FrequencyField = IDC_REACTANCE_FREQUENCY,
    FrequencyUnit = IDC_REACTANCE_FREQUENCY_UNIT,
    SecondField = IDC_REACTANCE_COMPONENT,
    SecondUnit = IDC_REACTANCE_COMPONENT_UNIT,
    ReactanceField = IDC_REACTANCE_REACTANCE,
    ReactanceUnit = IDC_REACTANCE_REACTANCE_UNIT,
    SecondGroup = IDC_REACTANCE_COMPONENT_GROUP,
};

// What differs between the two tabs: the label to select, the page's window text, the name shown
// on both the group and the radio button, and the units in list order.
struct Tab {
    const char *label, *pageText, *secondName;
    std::vector<std::string> secondUnits;
};

static const Tab Capacitive = {"&Capacitive Reactance", "Capacitive Reactance", "Capacitance", {"uf", "pf"}};
static const Tab Inductive = {"&Inductive Reactance", "Inductive Reactance", "Inductance", {"mh", "uh"}};

// Uses EXPECT throughout, so one wrong default does not hide the others, and the trace tells which
// tab's page was being checked.
void ExpectDefaults(Tessaly &app, const Tab &tab)
{
    SCOPED_TRACE(tab.pageText);
    EXPECT_EQ(Tessaly::WindowText(app.Page()), tab.pageText);
    EXPECT_EQ(app.Text(SecondGroup), tab.secondName);
    EXPECT_EQ(app.Text(SecondButton), tab.secondName);
    EXPECT_EQ(app.Text(ReactanceButton), "Reactance");
    EXPECT_EQ(app.Text(FrequencyButton), "Frequency");
    EXPECT_TRUE(app.Checked(ReactanceButton));
    EXPECT_FALSE(app.Checked(FrequencyButton));
    EXPECT_FALSE(app.Checked(SecondButton));
    EXPECT_EQ(app.UnitTexts(SecondUnit), tab.secondUnits);
    EXPECT_EQ(app.UnitTexts(FrequencyUnit), (std::vector<std::string>{"Hz", "kHz", "mHz"}));
    EXPECT_EQ(app.UnitTexts(ReactanceUnit), (std::vector<std::string>{"Ohms", "kOhms", "mOhms"}));
    // The selected units are uf or mh, mHz and Ohms. The test with typed keys relies on these same
    // defaults for its result.
    EXPECT_EQ(app.UnitSelection(SecondUnit), 0);
    EXPECT_EQ(app.UnitSelection(FrequencyUnit), 2);
    EXPECT_EQ(app.UnitSelection(ReactanceUnit), 0);
    EXPECT_EQ(app.Text(FrequencyField), "");
    EXPECT_EQ(app.Text(SecondField), "");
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
    app.SetText(SecondField, "100");
    app.ChooseUnit(SecondUnit, 1);
    app.SelectTab(Inductive.label);
    // The radio button, the text and the unit just changed must all be back at their defaults
    // here, although both pages use the same control ids.
    ExpectDefaults(app, Inductive);
    app.ClickRadio(SecondButton);
    app.SetText(FrequencyField, "7");
    app.SelectTab(Capacitive.label);
    ExpectDefaults(app, Capacitive);
}

// One calculation: the inputs as typed, with the computed quantity left empty, then the unit
// indexes, the field that receives the result, its exact text, and the field that has the focus
// afterwards. The digits come from 2 pi taken as 6.283: 7 mHz and 100 pf give 1 / (6.283 * 7e6 *
// 1e-10) = 227.3709 Ohms. They also show single precision: 31831927.4 Hz is written as 31831928,
// since a float of that size holds only even numbers.
struct Example {
    const Tab *tab;
    int button;
    const char *frequency, *second, *reactance;
    int frequencyUnit, secondUnit, reactanceUnit;
    int field;
    const char *written;
    int focus;
};

// Units by index: frequency Hz kHz mHz, capacitance uf pf, inductance mh uh,
// reactance Ohms kOhms mOhms.
// clang-format off
static const Example Examples[] = {
//   tab          computing        frequency second reactance f  s  x  field           written            focus
    {&Capacitive, ReactanceButton, "7",      "100", "",       2, 1, 0, ReactanceField, "227.370911",      SecondField},
    {&Capacitive, ReactanceButton, "7000",   "100", "",       1, 1, 1, ReactanceField, "0.227371",        SecondField},
    {&Capacitive, FrequencyButton, "",       "100", "50",     0, 1, 0, FrequencyField, "31831928.000000", SecondField},
    {&Capacitive, SecondButton,    "7",      "",    "50",     2, 1, 0, SecondField,    "454.741821",      FrequencyField},
    {&Inductive,  ReactanceButton, "7",      "10",  "",       2, 1, 0, ReactanceField, "439.809998",      SecondField},
    {&Inductive,  FrequencyButton, "",       "10",  "500",    1, 1, 0, FrequencyField, "7957.981934",     SecondField},
    {&Inductive,  SecondButton,    "7",      "",    "500",    2, 0, 0, SecondField,    "0.011369",        FrequencyField},
};
// clang-format on

TEST(ReactancePages, WorkedExamples)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    const Tab *shown = nullptr;
    for (const Example &example : Examples) {
        SCOPED_TRACE(std::string(example.tab->pageText) + ": " + example.written);
        // Tabs are told apart by address. Rows of one tab stand together in the table, so the page
        // is changed only when the tab changes and is otherwise used again with the last row's
        // contents.
        if (example.tab != shown) {
            app.SelectTab(example.tab->label);
            shown = example.tab;
        }
        app.ClickRadio(example.button);
        // All three fields and all three units are set for each row, because the previous row's
        // inputs and result are still on the page.
        app.SetText(FrequencyField, example.frequency);
        app.SetText(SecondField, example.second);
        app.SetText(ReactanceField, example.reactance);
        app.ChooseUnit(FrequencyUnit, example.frequencyUnit);
        app.ChooseUnit(SecondUnit, example.secondUnit);
        app.ChooseUnit(ReactanceUnit, example.reactanceUnit);
        app.PressOK();
        ErrorBox box;
        // If a box does appear, its message is printed with the failure.
        EXPECT_FALSE(app.FindErrorBox(box)) << box.text;
        // Compared as text, so the six decimals count too.
        EXPECT_EQ(app.Text(example.field), example.written);
        EXPECT_EQ(app.FocusId(), example.focus);
    }
}

TEST(ReactancePages, TheDefaultsComputeTheReactanceFromTypedKeys)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Inductive.label);
    // Goes through typed keys instead of SetText and leaves the units alone: 1 mHz and 0.001 mh
    // give 6.283 * 1e6 * 1e-6 = 6.283 Ohms.
    app.Type(FrequencyField, "1");
    app.Type(SecondField, "0.001");
    app.PressOK();
    EXPECT_EQ(app.Text(ReactanceField), "6.283000");
    EXPECT_EQ(app.FocusId(), SecondField);
}

// One refused calculation. The rows also fix which message wins: bad text in the reactance is
// reported before a missing capacitance, a missing component before a missing frequency, and a
// missing frequency before a missing reactance. A reactance of "0" counts as missing.
struct Error {
    const Tab *tab;
    int button;
    const char *frequency, *second, *reactance;
    const char *message;
    int focus;
};

// clang-format off
static const Error Errors[] = {
//   tab          computing        frequency second reactance message                              focus
    {&Capacitive, FrequencyButton, "",       "",    "abc",    "Invalid reactance value entered",   ReactanceField},
    {&Capacitive, FrequencyButton, "",       "",    "",       "Capacitance value missing",         SecondField},
    {&Capacitive, SecondButton,    "",       "",    "",       "Frequency value missing",           FrequencyField},
    {&Inductive,  ReactanceButton, "7",      "x",   "",       "Invalid inductance value entered",  SecondField},
    {&Inductive,  ReactanceButton, "",       "",    "",       "Inductance value missing",          SecondField},
    {&Inductive,  SecondButton,    "7",      "",    "0",      "Reactance value missing",           ReactanceField},
};
// clang-format on

TEST(ReactancePages, ErrorsShowTheirBoxAndMoveTheFocus)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    const Tab *shown = nullptr;
    for (const Error &error : Errors) {
        SCOPED_TRACE(error.message);
        // The units are never set in this test, so each page keeps its default selections.
        if (error.tab != shown) {
            app.SelectTab(error.tab->label);
            shown = error.tab;
        }
        app.ClickRadio(error.button);
        app.SetText(FrequencyField, error.frequency);
        app.SetText(SecondField, error.second);
        app.SetText(ReactanceField, error.reactance);
        app.PressOK();
        ErrorBox box;
        // Stops the test when there is no box, since the lines below read it and dismiss it.
        ASSERT_TRUE(app.FindErrorBox(box));
        // The caption is the same on both tabs; only the message names the component.
        EXPECT_EQ(box.caption, "Reactance");
        EXPECT_EQ(box.text, error.message);
        // The box must go before the next row can use the page, and the focus is read only after
        // it has gone.
        app.Dismiss(box);
        EXPECT_EQ(app.FocusId(), error.focus);
        // A refused calculation leaves all three inputs as they were, bad text included.
        EXPECT_EQ(app.Text(FrequencyField), error.frequency);
        EXPECT_EQ(app.Text(SecondField), error.second);
        EXPECT_EQ(app.Text(ReactanceField), error.reactance);
    }
}

}  // namespace
