// The thermistor page in the real window: defaults, worked examples, and
// messages with the focus they leave.
#include "driver.h"

#include <gtest/gtest.h>

namespace {

// The radio button ids pick which quantity is computed, and the field ids name the edit boxes.
// Rows below store them as plain ints, so a table can state its own mode, result field and
// expected focus.
enum {
    TemperatureButton = IDC_THERMISTOR_TEMPERATURE_BUTTON,
    ResistanceButton = IDC_THERMISTOR_RESISTANCE_BUTTON,
    BetaButton = IDC_THERMISTOR_BETA_BUTTON,
    BetaField = IDC_THERMISTOR_BETA,
    ResistanceField = IDC_THERMISTOR_RESISTANCE,
    TemperatureField = IDC_THERMISTOR_TEMPERATURE,
    R25Field = IDC_THERMISTOR_R25,
};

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

// One calculation, with "" for the quantity to be computed. The first row follows 10000 * exp(3950
// * (1/273.15 - 1/298.15)), about 33620.6, so temperatures are entered in Celsius and R25 belongs
// to 25 degrees. At -250 the result has 73 digits before the point, 80 characters with six
// decimals, hence the exponent form.
struct Example {
    int button;
    const char *r25, *temperature, *resistance, *beta;
    int field;
    // Compared as exact text, so the number format is tested along with the value.
    const char *written;
};

// clang-format off
static const Example Examples[] = {
//   computing           R25      T       R       B       field             written
    {ResistanceButton,  "10000", "0",    "",     "3950", ResistanceField,  "33620.603721"},
    {TemperatureButton, "10000", "",     "1000", "3950", TemperatureField, "87.719674"},
    {BetaButton,        "10000", "100",  "1000", "",     BetaField,        "3415.644775"},
    // too wide for 63 characters in fixed point
    {ResistanceButton,  "10000", "-250", "",     "3950", ResistanceField,  "2.230440e+72"},
};
// clang-format on

TEST(ThermistorPage, WorkedExamples)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Tab);
    for (const Example &example : Examples) {
        SCOPED_TRACE(example.written);
        app.ClickRadio(example.button);
        // The window is shared by all rows, so every field is rewritten, blanks included.
        // Otherwise a result left by an earlier row could become an input or hide a calculation
        // that wrote nothing.
        app.SetText(R25Field, example.r25);
        app.SetText(TemperatureField, example.temperature);
        app.SetText(ResistanceField, example.resistance);
        app.SetText(BetaField, example.beta);
        app.PressOK();
        ErrorBox box;
        EXPECT_FALSE(app.FindErrorBox(box)) << box.text;
        EXPECT_EQ(app.Text(example.field), example.written);
        // Focus ends on beta whichever quantity was computed, not on the field that was written.
        EXPECT_EQ(app.FocusId(), BetaField);
    }
}

// One rejected input. The first row leaves everything blank and expects only the R25 complaint,
// which pins R25 as checked before the other inputs. In the second, the blank resistance is the
// result and draws no message.
struct Error {
    int button;
    const char *r25, *temperature, *resistance, *beta;
    const char *message;
    int focus;
};

// clang-format off
static const Error Errors[] = {
//   computing           R25      T     R      B       message                             focus
    {BetaButton,        "",      "",   "",    "",     "Resistance at T0 missing",         R25Field},
    {ResistanceButton,  "10000", "",   "",    "3950", "Temperature value missing",        TemperatureField},
    {TemperatureButton, "10000", "",   "abc", "3950", "Invalid resistance value entered", ResistanceField},
};
// clang-format on

TEST(ThermistorPage, ErrorsShowTheirBoxAndMoveTheFocus)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Tab);
    for (const Error &error : Errors) {
        SCOPED_TRACE(error.message);
        app.ClickRadio(error.button);
        app.SetText(R25Field, error.r25);
        app.SetText(TemperatureField, error.temperature);
        app.SetText(ResistanceField, error.resistance);
        app.SetText(BetaField, error.beta);
        app.PressOK();
        ErrorBox box;
        // A fatal check, because without a box there is no caption or text to compare and nothing
        // to dismiss.
        ASSERT_TRUE(app.FindErrorBox(box));
        EXPECT_EQ(box.caption, "Thermistor");
        EXPECT_EQ(box.text, error.message);
        app.Dismiss(box);
        EXPECT_EQ(app.FocusId(), error.focus);
        // A rejected calculation must leave all four fields as typed, including the bad "abc" and
        // the blank result.
        EXPECT_EQ(app.Text(R25Field), error.r25);
        EXPECT_EQ(app.Text(TemperatureField), error.temperature);
        EXPECT_EQ(app.Text(ResistanceField), error.resistance);
        EXPECT_EQ(app.Text(BetaField), error.beta);
    }
}

}  // namespace
