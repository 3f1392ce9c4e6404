// The air-core inductor page in the real window: defaults, worked examples,
// and messages with the focus they leave.
#include "driver.h"

#include <gtest/gtest.h>

namespace {

// The radio buttons choose which quantity OK computes. An unscoped enum lets these ids sit in the
// int members of the tables below and pass straight to the driver's calls.
enum {
    LengthButton = IDC_INDUCTOR_LENGTH_BUTTON,
    TurnsButton = IDC_INDUCTOR_TURNS_BUTTON,
    InductanceButton = IDC_INDUCTOR_INDUCTANCE_BUTTON,
    DiameterField = IDC_INDUCTOR_DIAMETER,
    DiameterUnit = IDC_INDUCTOR_DIAMETER_UNIT,
    TurnsField = IDC_INDUCTOR_TURNS,
    LengthField = IDC_INDUCTOR_LENGTH,
    LengthUnit = IDC_INDUCTOR_LENGTH_UNIT,
    InductanceField = IDC_INDUCTOR_INDUCTANCE,
    InductanceUnit = IDC_INDUCTOR_INDUCTANCE_UNIT,
};

// Units by index: dimensions cm mm inches, inductance mh uh.
enum { Cm = 0, Mm = 1, Inches = 2, Mh = 0, Uh = 1 };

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

// One computation: the computed quantity is left empty among the inputs, so the text found in
// `field` afterwards can't be a leftover input. The unit columns run diameter, length, inductance,
// unlike the value columns. In inches and uh the rows fit d²n²/(18d + 40l): 2 across, 1 long and
// 100 turns give 40000/76, about 526.3158.
struct Example {
    int button;
    const char *turns, *inductance, *diameter, *length;
    int diameterUnit, lengthUnit, inductanceUnit;
    int field;
    // Compared as text, so the six decimals and the rounding of the last digits count too.
    const char *written;
};

// clang-format off
static const Example Examples[] = {
//   computing          turns  inductance    diameter length  diameter length  inductance  field            written
    {InductanceButton, "100", "",           "2",     "1",    Inches,  Inches, Uh,         InductanceField, "526.315796"},
    {InductanceButton, "10",  "",           "25.4",  "2.54", Mm,      Cm,     Mh,         InductanceField, "0.001724"},
    {TurnsButton,      "",    "10",         "1",     "2",    Inches,  Inches, Uh,         TurnsField,      "31.304952"},
    {LengthButton,     "100", "526.315796", "2",     "",     Inches,  Mm,     Uh,         LengthField,     "25.400000"},
};
// clang-format on

TEST(AirInductorPage, WorkedExamples)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Tab);
    // All rows share one window, so each sets every field and unit; otherwise the mm and mh of the
    // second row would carry over into the third.
    for (const Example &example : Examples) {
        SCOPED_TRACE(example.written);
        app.ClickRadio(example.button);
        app.SetText(TurnsField, example.turns);
        app.SetText(InductanceField, example.inductance);
        app.SetText(DiameterField, example.diameter);
        app.SetText(LengthField, example.length);
        app.ChooseUnit(DiameterUnit, example.diameterUnit);
        app.ChooseUnit(LengthUnit, example.lengthUnit);
        app.ChooseUnit(InductanceUnit, example.inductanceUnit);
        app.PressOK();
        ErrorBox box;
        EXPECT_FALSE(app.FindErrorBox(box)) << box.text;
        EXPECT_EQ(app.Text(example.field), example.written);
        // Success puts the focus back in the turns field, even when turns is the result.
        EXPECT_EQ(app.FocusId(), TurnsField);
    }
}

// `focus` is the field the message names. The first row leaves everything empty yet expects the
// turns message, which pins turns as reported ahead of diameter and length.
struct Error {
    int button;
    const char *turns, *inductance, *diameter, *length;
    const char *message;
    int focus;
};

// clang-format off
static const Error Errors[] = {
//   computing          turns inductance diameter length message                         focus
    {InductanceButton, "",   "",        "",      "",    "Turns value missing",          TurnsField},
    {InductanceButton, "10", "",        "",      "1",   "Diameter value missing",       DiameterField},
    {TurnsButton,      "",   "10",      "1",     "x",   "Invalid length value entered", LengthField},
};
// clang-format on

TEST(AirInductorPage, ErrorsShowTheirBoxAndMoveTheFocus)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Tab);
    // The units stay at the page's defaults, since no row here gets as far as a result.
    for (const Error &error : Errors) {
        SCOPED_TRACE(error.message);
        app.ClickRadio(error.button);
        app.SetText(TurnsField, error.turns);
        app.SetText(InductanceField, error.inductance);
        app.SetText(DiameterField, error.diameter);
        app.SetText(LengthField, error.length);
        app.PressOK();
        ErrorBox box;
        // Fatal on failure, because the lines below need a real box to read and dismiss.
        ASSERT_TRUE(app.FindErrorBox(box));
        EXPECT_EQ(box.caption, "Inductor");
        EXPECT_EQ(box.text, error.message);
        // The box must go before the focus is checked, as it holds the focus while it is up.
        app.Dismiss(box);
        EXPECT_EQ(app.FocusId(), error.focus);
        // A failed computation leaves the entries alone, even the invalid "x", so the user can
        // correct them.
        EXPECT_EQ(app.Text(TurnsField), error.turns);
        EXPECT_EQ(app.Text(InductanceField), error.inductance);
        EXPECT_EQ(app.Text(DiameterField), error.diameter);
        EXPECT_EQ(app.Text(LengthField), error.length);
    }
}

}  // namespace
