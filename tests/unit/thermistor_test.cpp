// The thermistor page on an in-memory page: defaults, worked examples, which
// result is rounded to single precision, the order of the reads, and results
// that are not ordinary numbers.
#include "page_harness.h"
#include "thermistor_cases.h"

namespace {

// Filled by position, in the same order as the table columns: R25, temperature, resistance, B. The
// four values share one type, so two swapped entries would still compile and only show up as a
// wrong result.
struct Entries {
    int button;
    // The page relates the four by R = R25 * e^(B * (1/T - 1/T0)), with T in kelvin and T0 =
    // 298.15. Solved for T, the entries 10000, 1000 and 3950 give 1 / (1/298.15 + ln(0.1) / 3950)
    // = 360.87 kelvin, or 87.72 degrees. At 25 degrees the bracket is zero, so B cannot be derived
    // there and the table expects "-inf" or "nan".
    const char *r25, *temperature, *resistance, *beta;
};

struct ThermistorMemoryPage : CreatedPage {
    explicit ThermistorMemoryPage(const Entries &entries) : CreatedPage(ThermistorDescription)
    {
        memory.Click(entries.button);
        memory.Type(R25Field, entries.r25);
        memory.Type(TemperatureField, entries.temperature);
        memory.Type(ResistanceField, entries.resistance);
        memory.Type(BetaField, entries.beta);
        memory.focus = 0;
    }
};

TEST(Thermistor, CreationChecksResistanceAndFocusesR25)
{
    CreatedPage created(ThermistorDescription);
    MemoryPage &memory = created.memory;
    EXPECT_TRUE(memory.Checked(ResistanceButton));
    EXPECT_FALSE(memory.Checked(TemperatureButton));
    EXPECT_FALSE(memory.Checked(BetaButton));
    EXPECT_EQ(memory.focus, R25Field);
    for (int field : {R25Field, TemperatureField, ResistanceField, BetaField})
        EXPECT_EQ(memory.Text(field), "");
    EXPECT_EQ(memory.pageText, "");
}

INSTANTIATE_TEST_SUITE_P(Thermistor, PageCases, ::testing::Values(Given(&Tables)));

// With nothing checked, this page falls back to the resistance, the same quantity that Create
// selects. The reactance and resonance pages instead fall back to one that is not their starting
// choice, the component and the capacitance.
TEST(Thermistor, WithNoButtonCheckedTheResistanceIsComputed)
{
    // The resistance stays empty: it is the result, and an empty field is no error for the
    // quantity being computed.
    ThermistorMemoryPage p({ResistanceButton, "10000", "0", "", "3950"});
    // The constructor has just clicked this button, so the flag must be cleared after it. No other
    // button is checked at this point.
    p.memory.controls[ResistanceButton].checked = false;
    EXPECT_EQ(ComputeThermistor(p.page), 1);
    // At 0 degrees the exponent is 3950 * (1/273.15 - 1/298.15) = 1.21255, and 10000 * e^1.21255
    // is about 33620.6. The table expects the same text with the button checked.
    EXPECT_EQ(p.memory.Text(ResistanceField), "33620.603721");
}

}  // namespace
