// The Wavelength page in the real window: defaults, the round trip from a
// frequency to its wavelengths in feet and inches and back, and the refilled
// velocity factor; its worked examples and messages come from its tables
// (page_cases_test.cpp).
#include "wavelength_cases.h"
#include "window_cases.h"

namespace {

TEST(WavelengthPage, StartsWithItsDefaults)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Wavelength");
    EXPECT_EQ(app.UnitTexts(LengthUnit), (std::vector<std::string>{"meters", "cm", "feet/in", "inches"}));
    EXPECT_EQ(app.UnitTexts(FrequencyUnit), (std::vector<std::string>{"Hz", "kHz", "mHz"}));
    EXPECT_EQ(app.UnitSelection(LengthUnit), Meters);
    // Entry 2, counted from zero, is mHz, so the bare 7 entered in the tests below means 7 mHz.
    EXPECT_EQ(app.UnitSelection(FrequencyUnit), 2);
    EXPECT_EQ(app.Text(VelocityField), "1.0");
    for (int id : {FrequencyField, QuarterField, HalfField, FullField})
        EXPECT_EQ(app.Text(id), "");
    EXPECT_EQ(app.FocusId(), FrequencyField);
}

TEST(WavelengthPage, FeetAndInchesOfAFrequencyAndBackFromTheFullWave)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Wavelength");
    app.Type(FrequencyField, "7");
    app.ChooseUnit(LengthUnit, FeetInches);
    app.PressOK();
    ErrorBox box;
    EXPECT_FALSE(app.FindErrorBox(box)) << box.text;
    EXPECT_EQ(app.Text(FullField), "140' 6.86\"");
    EXPECT_EQ(app.Text(HalfField), "70' 3.43\"");
    EXPECT_EQ(app.Text(QuarterField), "35' 1.71\"");
    EXPECT_EQ(app.FocusId(), FrequencyField);

    // Only the full wave stays filled, so OK has to work from it. The frequency comes back as
    // 7.03, not the 7 entered first, and the focus lands on the field that was the source.
    app.SetText(FrequencyField, "");
    app.SetText(QuarterField, "");
    app.SetText(HalfField, "");
    app.PressOK();
    EXPECT_FALSE(app.FindErrorBox(box)) << box.text;
    EXPECT_EQ(app.Text(FrequencyField), "7.03");
    EXPECT_EQ(app.Text(FullField), "140' 6.86\"");
    EXPECT_EQ(app.FocusId(), FullField);
}

TEST(WavelengthPage, MetresAndCentimetresWithAnEmptyVelocityFactor)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Wavelength");
    app.SetText(FrequencyField, "7");
    app.SetText(VelocityField, "");
    app.PressOK();
    EXPECT_EQ(app.Text(VelocityField), "1.0");
    EXPECT_EQ(app.Text(FullField), "42.857143");
    EXPECT_EQ(app.Text(HalfField), "21.428572");
    EXPECT_EQ(app.Text(QuarterField), "10.714286");

    // The metres from the first OK are still in the length fields; the second OK must replace
    // them, not read them as centimetres.
    app.ChooseUnit(LengthUnit, Centimeters);
    app.PressOK();
    // The last digits are those of single precision: 30000 / 7 is 4285.714286, and the nearest
    // float prints as 4285.714355. Arithmetic carried out in double up to the printing would
    // change these texts.
    EXPECT_EQ(app.Text(FullField), "4285.714355");
    EXPECT_EQ(app.Text(HalfField), "2142.857178");
    EXPECT_EQ(app.Text(QuarterField), "1071.428589");
}

TEST(WavelengthPage, AnEmptyVelocityFactorIsRefilledEvenWhenNoLengthIsGiven)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Wavelength");
    app.SetText(VelocityField, "");
    app.PressOK();
    ErrorBox box;
    ASSERT_TRUE(app.FindErrorBox(box));
    EXPECT_EQ(box.text, "Frequency value missing");
    // The refill is expected although the calculation itself was refused.
    EXPECT_EQ(app.Text(VelocityField), "1.0");
    app.Dismiss(box);
    EXPECT_EQ(app.FocusId(), FrequencyField);
}

INSTANTIATE_TEST_SUITE_P(Wavelength, WindowCases, ::testing::Values(Given(&Tables)));

}  // namespace
