// The Resonance page in the real window: defaults, worked examples, and its
// messages in their order with the focus they leave.
#include "driver.h"

#include <gtest/gtest.h>

namespace {

// These names also occur in the reactance tests with other ids; the unnamed namespace keeps each
// set within its own source file.
enum {
    FrequencyButton = IDC_RESONANCE_FREQUENCY_BUTTON,
    InductanceButton = IDC_RESONANCE_INDUCTANCE_BUTTON,
    CapacitanceButton = IDC_RESONANCE_CAPACITANCE_BUTTON,
    FrequencyField = IDC_RESONANCE_FREQUENCY,
    FrequencyUnit = IDC_RESONANCE_FREQUENCY_UNIT,
    InductanceField = IDC_RESONANCE_INDUCTANCE,
    InductanceUnit = IDC_RESONANCE_INDUCTANCE_UNIT,
    CapacitanceField = IDC_RESONANCE_CAPACITANCE,
    CapacitanceUnit = IDC_RESONANCE_CAPACITANCE_UNIT,
};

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

struct Example {
    int button;
    const char *frequency, *inductance, *capacitance;
    int frequencyUnit, inductanceUnit, capacitanceUnit;
    int field;
    const char *written;
    int focus;
};

// Units by index: frequency Hz kHz mHz, inductance mh uh, capacitance uf pf.
// clang-format off
static const Example Examples[] = {
//   computing          frequency inductance capacitance  f  l  c  field             written           focus
    {FrequencyButton,   "",       "10",      "100",       1, 1, 1, FrequencyField,   "5033.069824",    CapacitanceField},
    {FrequencyButton,   "",       "10",      "100",       0, 1, 1, FrequencyField,   "5033069.500000", CapacitanceField},
    {FrequencyButton,   "",       "10",      "100",       2, 1, 1, FrequencyField,   "5.033070",       CapacitanceField},
    {InductanceButton,  "7",      "",        "100",       2, 1, 1, InductanceField,  "5.169753",       CapacitanceField},
    {InductanceButton,  "7000",   "",        "100",       1, 1, 1, InductanceField,  "5.169753",       CapacitanceField},
    {InductanceButton,  "7",      "",        "100",       2, 0, 1, InductanceField,  "0.005170",       CapacitanceField},
    {CapacitanceButton, "7",      "10",      "",          2, 1, 1, CapacitanceField, "51.697533",      InductanceField},
    {CapacitanceButton, "7",      "10",      "",          2, 1, 0, CapacitanceField, "0.000052",       InductanceField},
};
// clang-format on

TEST(ResonancePage, WorkedExamples)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    // Every row runs on the same page, so each one overwrites all three fields and units, and with
    // them the result the row before it left.
    for (const Example &example : Examples) {
        SCOPED_TRACE(example.written);
        app.ClickRadio(example.button);
        app.SetText(FrequencyField, example.frequency);
        app.SetText(InductanceField, example.inductance);
        app.SetText(CapacitanceField, example.capacitance);
        app.ChooseUnit(FrequencyUnit, example.frequencyUnit);
        app.ChooseUnit(InductanceUnit, example.inductanceUnit);
        app.ChooseUnit(CapacitanceUnit, example.capacitanceUnit);
        app.PressOK();
        ErrorBox box;
        EXPECT_FALSE(app.FindErrorBox(box)) << box.text;
        // The result always has six decimals, so a large unit costs digits: 51.697533 pf becomes
        // 0.000052 when uf is chosen.
        EXPECT_EQ(app.Text(example.field), example.written);
        // The focus lands on an input of the calculation, not on the result.
        EXPECT_EQ(app.FocusId(), example.focus);
    }
}

// One refused calculation. The rows fix the order of the checks: with nothing filled in, the
// capacitance is named first when computing frequency or inductance, and the frequency when
// computing capacitance. Bad text in the inductance is reported even though the capacitance is
// missing too.
struct Error {
    int button;
    const char *frequency, *inductance, *capacitance;
    const char *message;
    int focus;
};

// clang-format off
static const Error Errors[] = {
//   computing          frequency inductance capacitance message                              focus
    {FrequencyButton,   "",       "abc",     "",          "Invalid inductance value entered",  InductanceField},
    {FrequencyButton,   "",       "",        "abc",       "Invalid capacitance value entered", CapacitanceField},
    {FrequencyButton,   "",       "",        "",          "Capacitance value is missing",      CapacitanceField},
    {FrequencyButton,   "",       "",        "100",       "Inductance value is missing",       InductanceField},
    {InductanceButton,  "",       "",        "",          "Capacitance value is missing",      CapacitanceField},
    {InductanceButton,  "x",      "",        "100",       "Invalid frequency value entered",   FrequencyField},
    {CapacitanceButton, "",       "",        "",          "Frequency value is missing",        FrequencyField},
};
// clang-format on

TEST(ResonancePage, ErrorsShowTheirBoxAndMoveTheFocus)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    for (const Error &error : Errors) {
        SCOPED_TRACE(error.message);
        // The unit lists are not touched, so their default selections stay valid and the text
        // fields alone decide the message.
        app.ClickRadio(error.button);
        app.SetText(FrequencyField, error.frequency);
        app.SetText(InductanceField, error.inductance);
        app.SetText(CapacitanceField, error.capacitance);
        app.PressOK();
        ErrorBox box;
        // Without a box there is no caption or message to compare and nothing to dismiss, so the
        // test ends here.
        ASSERT_TRUE(app.FindErrorBox(box));
        EXPECT_EQ(box.caption, "Resonance");
        EXPECT_EQ(box.text, error.message);
        // Dismissed before the focus is read, and before the next row sets the page up again.
        app.Dismiss(box);
        EXPECT_EQ(app.FocusId(), error.focus);
        // The inputs must come through the error unchanged, so that the user can correct them.
        EXPECT_EQ(app.Text(FrequencyField), error.frequency);
        EXPECT_EQ(app.Text(InductanceField), error.inductance);
        EXPECT_EQ(app.Text(CapacitanceField), error.capacitance);
    }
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

}  // namespace
