// The chart library's axes: which ticks a range gets, what they read, and
// where a value lands; tables of ranges, from a single value to 10^±300.
#include "axis.h"
#include "svg.h"

#include <gtest/gtest.h>
#include <math.h>

#include <string>
#include <vector>

namespace {

// Builds axes from tables of data ranges and compares their end texts, their tick labels joined
// into one line, and where values fall along them. ExpectAxes takes the axis maker as a function
// pointer, so the linear and logarithmic tables share its checks, and Labels flattens the ticks
// for it. The other tests call the library directly for tick texts, fractions, the magnitudes that
// can be drawn and text wrapped to a width.
std::string Labels(const chart::Axis &axis)
{
    std::string labels;
    // An unlabelled tick still adds a bar, so the line is empty just before the first tick and the
    // separators stay exact: "1", "" and "10" give "1 | 10".
    for (const chart::Tick &tick : axis.ticks)
        labels += (labels.empty() ? "" : " ") + (tick.text.empty() ? std::string("|") : tick.text);
    return labels;
}

struct AxisCase {
    double low, high;
    const char *from, *to;  // the ends as the file records them
    const char *labels;     // "|" for a grid line without a label
};

void ExpectAxes(const std::vector<AxisCase> &cases, chart::Axis (*make)(double, double))
{
    for (const AxisCase &c : cases) {
        // The rows share the same check lines, so a failure is told apart by the range named here.
        SCOPED_TRACE(testing::Message() << c.low << " to " << c.high);
        chart::Axis axis = make(c.low, c.high);
        EXPECT_EQ(axis.fromText, c.from);
        EXPECT_EQ(axis.toText, c.to);
        EXPECT_EQ(Labels(axis), c.labels);
        // The ends may lie outside the data but never inside: 0.3 to 9.7 gets an axis from 0 to
        // 10.
        EXPECT_LE(axis.from, c.low);
        EXPECT_GE(axis.to, c.high);
        // Strict even where low equals high: 5 to 5 must still get a width, here 4.4 to 5.6.
        EXPECT_LT(axis.from, axis.to);
        EXPECT_DOUBLE_EQ(axis.Fraction(axis.from), 0);
        EXPECT_DOUBLE_EQ(axis.Fraction(axis.to), 1);
    }
}

// The step is 1, 2 or 5 times a power of ten, and both ends are ticks: 1 to 2 steps by 0.2, -35 to
// -5 by 5, 0 to 3e6 by 5e5.
TEST(Axis, LinearTicksStepByOneTwoOrFive)
{
    ExpectAxes(
        {
            {1, 2, "1e0", "2e0", "1 1.2 1.4 1.6 1.8 2"},
            {0.3, 9.7, "0", "1e1", "0 2 4 6 8 10"},
            {-35, -5, "-3.5e1", "-5e0", "-35 -30 -25 -20 -15 -10 -5"},
            {-1, 3, "-1e0", "3e0", "-1 0 1 2 3"},
            {-1e-6, 1e-6, "-1e-6", "1e-6", "-1e-6 -5e-7 0 5e-7 1e-6"},
            {0, 3e6, "0", "3e6", "0 5e5 1e6 1.5e6 2e6 2.5e6 3e6"},
            // a single value, and zero, get room either side
            {5, 5, "4.4e0", "5.6e0", "4.4 4.6 4.8 5 5.2 5.4 5.6"},
            {0, 0, "-1e0", "1e0", "-1 -0.5 0 0.5 1"},
            {1e300, 1e300, "8.5e299", "1.1e300", "8.5e299 9e299 9.5e299 1e300 1.05e300 1.1e300"},
        },
        chart::LinearAxis);
}

TEST(Axis, LogTicksEndAtTheFirstTickAtOrBeyondTheData)
{
    ExpectAxes(
        {
            {0.5, 50, "5e-1", "5e1", "0.5 1 2 5 10 20 50"},
            {1, 100, "1e0", "1e2", "1 2 5 10 20 50 100"},
            {0.7, 31, "5e-1", "5e1", "0.5 1 2 5 10 20 50"},
            {150, 9000, "1e2", "1e4", "100 200 500 1k 2k 5k 10k"},
            {1e-9, 1e-7, "1e-9", "1e-7", "1n 2n 5n 10n 20n 50n 100n"},
            {3e-5, 7e-4, "2e-5", "1e-3", "20\xc2\xb5 50\xc2\xb5 100\xc2\xb5 200\xc2\xb5 500\xc2\xb5 0.001"},
            // a single value: its own tick, or the ticks either side, and the next one up
            {10, 10, "1e1", "2e1", "10 20"},
            {3, 3, "2e0", "5e0", "2 5"},
            // decades alone past three of them, labelled every few
            {1, 1e5, "1e0", "1e5", "1 10 100 1k 10k 100k"},
            // their ends at 2 or 5 too, a decade near an end unlabelled
            {0.0103, 102, "1e-2", "2e2", "0.01 0.1 1 10 | 200"},
            {0.3, 4e4, "2e-1", "5e4", "0.2 1 10 100 1k 10k 50k"},
            {0.001, 1e12, "1e-3", "1e12", "0.001 | 0.1 | 10 | 1k | 100k | 10M | 1G | | 1T"},
            // powers of ten past 10^±12
            {1e-15, 1e-13, "1e-15", "1e-13",
             "10\xe2\x81\xbb\xc2\xb9\xe2\x81\xb5 2\xc3\x97"
             "10\xe2\x81\xbb\xc2\xb9\xe2\x81\xb5 5\xc3\x97"
             "10\xe2\x81\xbb\xc2\xb9\xe2\x81\xb5 10\xe2\x81\xbb\xc2\xb9\xe2\x81\xb4 2\xc3\x97"
             "10\xe2\x81\xbb\xc2\xb9\xe2\x81\xb4 5\xc3\x97"
             "10\xe2\x81\xbb\xc2\xb9\xe2\x81\xb4 10\xe2\x81\xbb\xc2\xb9\xc2\xb3"},
            {1e-300, 1e300, "1e-300", "1e300",
             "10\xe2\x81\xbb\xc2\xb3\xe2\x81\xb0\xe2\x81\xb0 10\xe2\x81\xbb\xc2\xb2\xc2\xb2\xe2\x81\xb5 "
             "10\xe2\x81\xbb\xc2\xb9\xe2\x81\xb5\xe2\x81\xb0 10\xe2\x81\xbb\xe2\x81\xb7\xe2\x81\xb5 "
             "10\xe2\x81\xb0 10\xe2\x81\xb7\xe2\x81\xb5 10\xc2\xb9\xe2\x81\xb5\xe2\x81\xb0 "
             "10\xc2\xb2\xc2\xb2\xe2\x81\xb5 10\xc2\xb3\xe2\x81\xb0\xe2\x81\xb0"},
        },
        chart::LogAxis);
}

// A text stands for m times ten to the k. Without powers, a prefix takes over from 1000 up and
// below 0.001: 2 and 4 give 20k, 5 and -3 stay 0.005, 5 and -4 become 500 micro.
TEST(Axis, LogTickTexts)
{
    struct {
        int m, k;
        bool powers;
        const char *text;
    } cases[] = {
        {1, 0, false, "1"},
        {5, -3, false, "0.005"},
        {2, -1, false, "0.2"},
        {5, 2, false, "500"},
        {1, 3, false, "1k"},
        {2, 4, false, "20k"},
        {1, 6, false, "1M"},
        {5, 8, false, "500M"},
        {1, 9, false, "1G"},
        {1, 12, false, "1T"},
        {5, -4, false, "500\xc2\xb5"},
        {1, -6, false, "1\xc2\xb5"},
        {1, -9, false, "1n"},
        {2, -8, false, "20n"},
        {1, -12, false, "1p"},
        {1, 0, true, "10\xe2\x81\xb0"},
        {1, 13, true, "10\xc2\xb9\xc2\xb3"},
        {2, -300, true,
         "2\xc3\x97"
         "10\xe2\x81\xbb\xc2\xb3\xe2\x81\xb0\xe2\x81\xb0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chart::LogTickText(c.m, c.k, c.powers), c.text) << c.m << "e" << c.k;
}

TEST(Axis, ValuesLandInProportion)
{
    // The table below holds references to these two axes, so they are declared before it.
    chart::Axis linear = chart::LinearAxis(-35, -5), log = chart::LogAxis(1, 100);
    struct {
        const chart::Axis &axis;
        double value, fraction;
    } cases[] = {
        {linear, -35, 0}, {linear, -20, 0.5}, {linear, -5, 1}, {linear, -50, -0.5},
        {log, 1, 0},      {log, 10, 0.5},     {log, 100, 1},   {log, 1000, 1.5},
    };
    // Values outside the axis are not clamped: -50 on -35 to -5 is -15/30 = -0.5, and 1000 on 1 to
    // 100 is 3/2 = 1.5 decades' share.
    for (const auto &c : cases)
        EXPECT_NEAR(c.axis.Fraction(c.value), c.fraction, 1e-12) << c.value;
}

TEST(Axis, DrawableFromTenToTheMinus300To300)
{
    // Zero counts as drawable although its magnitude is below 1e-300; both limits themselves are
    // included.
    for (double v : {0.0, 1e-300, -1e-300, 1e300, -1e300, 1.0})
        EXPECT_TRUE(chart::Drawable(v)) << v;
    for (double v : {1e-301, -1e-310, 1e301, HUGE_VAL, -HUGE_VAL, double(NAN)})
        EXPECT_FALSE(chart::Drawable(v)) << v;
}

// The blank at a break is dropped, and a word longer than the width is cut. Two two-byte
// characters at width 3 take a line each, as a cut after three bytes would split the second.
TEST(Svg, LinesBreakAtBlanksAndNeverInsideACharacter)
{
    struct {
        const char *text;
        size_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"tessaly-calc toroid --sweep al=1:5:1", 20, {"tessaly-calc toroid", "--sweep al=1:5:1"}},
        {"short", 20, {"short"}},
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        // a width in bytes
        {"a\xc2\xb5\xc2\xb5", 3, {"a\xc2\xb5", "\xc2\xb5"}},
        {"\xc2\xb5\xc2\xb5", 3, {"\xc2\xb5", "\xc2\xb5"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chart::Wrapped(c.text, c.width), c.lines) << c.text;
}

}  // namespace
