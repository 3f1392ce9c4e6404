// e^x and ln x against MPFR: the hard cases and their fixed bits, the sweep
// whose checksum the unit test fixes, millions of further arguments, and
// 100,000 thermistor states, each text equal to the text of the correctly
// rounded result.
#include "exp_log.h"
#include "exp_log_cases.h"
#include "mpfr_reference.h"
#include "number.h"
#include "thermistor_states.h"

#include <gtest/gtest.h>

namespace {

using namespace exp_log_cases;

// Compares bits, so that 0 and -0 differ, which == would hide. Two NaNs count as equal whatever
// their sign and payload.
bool Same(double a, double b)
{
    return BitsOf(a) == BitsOf(b) || (a != a && b != b);
}

// Counts and shows the first few differences of one function.
struct Differences {
    const char *name;
    int count = 0;
    void Check(double x, double got, double expected)
    {
        if (Same(got, expected))
            return;
        // Counting goes on after the tenth message, so the final EXPECT_EQ on count still reports
        // the full number without flooding the log.
        if (count++ < 10)
            ADD_FAILURE() << name << " " << std::hexfloat << x << " gives " << got << ", not " << expected;
    }
};

TEST(ExpLogMpfr, HardCasesHoldTheCorrectBits)
{
    for (const HardCase &c : HardCases) {
        double x = FromBitsOf(c.x);
        // MPFR judges both the bits fixed in the table and the function under test, so a failure
        // tells a wrong table entry from a wrong result.
        double expected = MpfrReference(x, c.ln);
        EXPECT_TRUE(Same(FromBitsOf(c.expected), expected)) << (c.ln ? "ln " : "exp ") << std::hexfloat << x;
        EXPECT_TRUE(Same(c.ln ? LnRounded(x) : ExpRounded(x), expected))
            << (c.ln ? "ln " : "exp ") << std::hexfloat << x;
    }
}

TEST(ExpLogMpfr, SweepMatchesAndGivesTheChecksum)
{
    Random random = {SweepSeed};
    Checksum sum;
    Differences exp = {"exp"}, ln = {"ln"};
    for (int i = 0; i < SweepLength; i++) {
        // Arguments must be drawn in this order from i = 0: i selects the kind of argument, and
        // each draw advances the shared generator.
        double x = SweepArgument(random, i);
        double e = ExpRounded(x), l = LnRounded(x);
        exp.Check(x, e, MpfrReference(x, false));
        ln.Check(x, l, MpfrReference(x, true));
        // The sum depends on order, e^x before ln x. It takes raw bits, so a NaN with another
        // payload passes Check but still changes the sum.
        sum.Add(BitsOf(e));
        sum.Add(BitsOf(l));
    }
    EXPECT_EQ(exp.count, 0);
    EXPECT_EQ(ln.count, 0);
    EXPECT_EQ(sum.value, SweepChecksum) << std::hex << "0x" << sum.value;
}

// 400,000 more, from another seed, over the ranges where the fast step
// decides most closely: the page's exponents and ratios near 1.
TEST(ExpLogMpfr, FurtherArgumentsMatch)
{
    Random random = {0x7e55a1};
    Differences exp = {"exp"}, ln = {"ln"};
    for (int i = 0; i < 400000; i++) {
        // Odd i draws from [-40, 40), even i within 2^-6 of 1. The negative arguments among the
        // former make ln x a NaN on both sides, which Same accepts.
        double x = SweepArgument(random, i % 2 ? 2 : 4);
        exp.Check(x, ExpRounded(x), MpfrReference(x, false));
        ln.Check(x, LnRounded(x), MpfrReference(x, true));
    }
    EXPECT_EQ(exp.count, 0);
    EXPECT_EQ(ln.count, 0);
}

// The page's own formulas, with e^x and ln x from MPFR.
std::string ExpectedText(const ThermistorState &state)
{
    const double Kelvin = 273.15, ReciprocalT0 = 0.0033540164346805303;
    // Input is read in single precision and then widened, so the rounding of each typed number to
    // float is part of the expected result.
    float r25 = 0, temperature = 0, resistance = 0, beta = 0;
    ScanNumber(state.r25.c_str(), &r25);
    ScanNumber(state.temperature.c_str(), &temperature);
    ScanNumber(state.resistance.c_str(), &resistance);
    ScanNumber(state.beta.c_str(), &beta);
    double t = temperature, r = resistance, r0 = r25;
    char text[64];
    // The std::string makes this a comparison of texts; two const char pointers would compare
    // addresses. No branch reads the field of the quantity it computes, so that one may be empty.
    // The beta branch alone narrows its result to float before formatting.
    if (state.computed == std::string("resistance"))
        FormatText(text, sizeof text, "%lf", MpfrReference(((1.0 / (t + Kelvin)) - ReciprocalT0) * beta, false) * r0);
    else if (state.computed == std::string("temperature"))
        FormatText(text, sizeof text, "%f", (1.0 / ((MpfrReference(r / r0, true) / beta) + ReciprocalT0)) - Kelvin);
    else
        FormatText(text, sizeof text, "%f",
                   static_cast<float>(MpfrReference(r / r0, true) / ((1.0 / (t + Kelvin)) - ReciprocalT0)));
    return text;
}

TEST(ExpLogMpfr, LargeResistancesOfTheWorkedExamplesAreTheCorrectlyRoundedOnes)
{
    // Checks ExpectedText itself, without the page: (1 / 243.361 - 1 / 298.15) * 7518.42 = 5.677,
    // and e^5.677 * 3.03869e+07 is about 8.877e+09.
    EXPECT_EQ(ExpectedText({"resistance", "3.03869e+07", "-29.789", "", "7518.42"}), "8876930018.376389");
    EXPECT_EQ(ExpectedText({"resistance", "2.39006e+11", "34.394", "", "224.86"}), "233563026589.140170");
}

TEST(ExpLogMpfr, ThermistorStatesShowTheCorrectlyRoundedTexts)
{
    Random random = {ThermistorSeed};
    Checksum sum;
    int differences = 0;
    for (int i = 0; i < ThermistorStates; i++) {
        ThermistorState state = RandomThermistorState(random);
        std::string text = PageText(state), expected = ExpectedText(state);
        // The count rises only when the texts differ, because && stops before the increment
        // otherwise.
        if (text != expected && differences++ < 10)
            ADD_FAILURE() << state.computed << " r25 " << state.r25 << " t " << state.temperature << " r "
                          << state.resistance << " b " << state.beta << ": " << text << ", not " << expected;
        sum.Add(text);
        // The sum is a running one, so after i = 299 it covers exactly the first 300 states; it is
        // not reset and goes on to the full checksum.
        if (i + 1 == WindowStates) {
            EXPECT_EQ(sum.value, WindowChecksum) << std::hex << "0x" << sum.value;
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(sum.value, ThermistorChecksum) << std::hex << "0x" << sum.value;
}

}  // namespace
