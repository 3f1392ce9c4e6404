// The toroid page in the real window: defaults, worked examples, and
// messages with the focus they leave.
#include "driver.h"

#include <gtest/gtest.h>

namespace {

enum {
    TurnsButton = IDC_TOROID_TURNS_BUTTON,
    InductanceButton = IDC_TOROID_INDUCTANCE_BUTTON,
    AlButton = IDC_TOROID_AL_BUTTON,
    TurnsField = IDC_TOROID_TURNS,
    InductanceField = IDC_TOROID_INDUCTANCE,
    // Selects the unit for the inductance field, both when it is typed in and when it is the
    // result.
    InductanceUnit = IDC_TOROID_INDUCTANCE_UNIT,
    AlField = IDC_TOROID_AL,
};

// Inductance units by index.
enum { Mh = 0, Uh = 1 };

const char Tab[] = "&Toroids";

TEST(ToroidPage, StartsWithItsDefaults)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Tab);
    EXPECT_TRUE(app.Checked(TurnsButton));
    EXPECT_FALSE(app.Checked(InductanceButton));
    EXPECT_FALSE(app.Checked(AlButton));
    // The order matters as well as the names, since the tests choose units by index.
    EXPECT_EQ(app.UnitTexts(InductanceUnit), (std::vector<std::string>{"mh", "uh"}));
    EXPECT_EQ(app.UnitSelection(InductanceUnit), Uh);
    for (int field : {TurnsField, InductanceField, AlField})
        EXPECT_EQ(app.Text(field), "");
    EXPECT_EQ(app.FocusId(), TurnsField);
}

// One calculation, with "" for the quantity to be computed. In microhenries the rows follow turns
// * turns * AL / 10000: 1000 turns at 1.1 give 110, and 1.96 over 20 turns gives an AL of 49. The
// expected texts keep the page's small rounding residue, as in 999.999989.
struct Example {
    int button;
    const char *turns, *inductance, *al;
    // The first two rows differ only here: the same 110 uh reads 0.110000 in mh.
    int unit;
    int field;
    const char *written;
};

// clang-format off
static const Example Examples[] = {
//   computing          turns   inductance AL     unit field            written
    {InductanceButton, "1000", "",        "1.1", Uh,  InductanceField, "110.000000"},
    {InductanceButton, "1000", "",        "1.1", Mh,  InductanceField, "0.110000"},
    {TurnsButton,      "",     "110",     "1.1", Uh,  TurnsField,      "999.999989"},
    {AlButton,         "20",   "1.96",    "",    Uh,  AlField,         "49.000001"},
    // 2^-100 turns: too wide for 63 characters in fixed point
    {AlButton,         "7.888609052210118e-31", "1", "", Uh, AlField,  "1.606938e+64"},
};
// clang-format on

TEST(ToroidPage, WorkedExamples)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(Tab);
    for (const Example &example : Examples) {
        SCOPED_TRACE(example.written);
        app.ClickRadio(example.button);
        app.SetText(TurnsField, example.turns);
        app.SetText(InductanceField, example.inductance);
        app.SetText(AlField, example.al);
        // The selection carries over between rows in the shared window, so it is set each time.
        // The turns row needs uh again after the mh row.
        app.ChooseUnit(InductanceUnit, example.unit);
        app.PressOK();
        ErrorBox box;
        EXPECT_FALSE(app.FindErrorBox(box)) << box.text;
        EXPECT_EQ(app.Text(example.field), example.written);
        // AL gets the focus after each success, even when another field received the result.
        EXPECT_EQ(app.FocusId(), AlField);
    }
}

// Turns is the default result, so its blank field is no error and inductance is the first input
// found missing. The second half continues in the same window with another mode.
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

    // Computing inductance makes turns and AL the inputs. Turns is valid here, so the check gets
    // as far as AL, where "x" is reported as invalid rather than missing.
    app.ClickRadio(InductanceButton);
    app.SetText(TurnsField, "10");
    app.SetText(AlField, "x");
    app.PressOK();
    ASSERT_TRUE(app.FindErrorBox(box));
    EXPECT_EQ(box.caption, "Toroid");
    EXPECT_EQ(box.text, "Invalid AL value entered");
    app.Dismiss(box);
    EXPECT_EQ(app.FocusId(), AlField);
    // The failed calculation writes no result.
    EXPECT_EQ(app.Text(InductanceField), "");
}

}  // namespace
