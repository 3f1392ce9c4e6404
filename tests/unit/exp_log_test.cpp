// e^x and ln x give the same bits in every build: the hard cases bit for bit,
// a sweep of a million arguments and 100,000 thermistor states by checksums
// that the native comparison with MPFR confirms.
#include "exp_log.h"
#include "exp_log_cases.h"
#include "thermistor_states.h"

#include <gtest/gtest.h>

namespace {

using namespace exp_log_cases;

TEST(ExpLog, HardCasesGiveTheirBits)
{
    for (const HardCase &c : HardCases) {
        double x = FromBitsOf(c.x);
        double y = c.ln ? LnRounded(x) : ExpRounded(x);
        EXPECT_EQ(BitsOf(y), c.expected) << (c.ln ? "ln " : "exp ") << std::hexfloat << x << " gives " << y;
    }
}

TEST(ExpLog, SweepGivesTheChecksum)
{
    Random random = {SweepSeed};
    Checksum sum;
    for (int i = 0; i < SweepLength; i++) {
        double x = SweepArgument(random, i);
        sum.Add(BitsOf(ExpRounded(x)));
        sum.Add(BitsOf(LnRounded(x)));
    }
    EXPECT_EQ(sum.value, SweepChecksum);
}

TEST(ExpLog, ThermistorStatesGiveTheChecksum)
{
    Random random = {ThermistorSeed};
    Checksum sum;
    for (int i = 0; i < ThermistorStates; i++) {
        ThermistorState state = RandomThermistorState(random);
        sum.Add(PageText(state));
    }
    EXPECT_EQ(sum.value, ThermistorChecksum);
}

}  // namespace
