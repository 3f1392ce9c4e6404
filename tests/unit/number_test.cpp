// The number syntax of a field and the number text of a result: what reads
// as a number, how it rounds to a float, and the digits a double prints as.
#include "number.h"

#include <gtest/gtest.h>

#include <float.h>
#include <limits.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <string>

namespace {

// Checks the two halves of the number handling: ScanNumber, which turns field text into a float,
// and FormatText, which turns doubles and integers into result text. Most tests walk a table of
// inputs and expected outputs, comparing floats by bit pattern and texts character by character.
// Further tests build very long inputs, try every byte above ASCII and look for writes past a
// short buffer. The last one joins both halves by printing pseudo-random floats and reading them
// back.
uint32_t BitsOf(float f)
{
    uint32_t bits;
    // Copying the bytes is the defined way to see a float's representation; reading it through a
    // uint32_t pointer would break the aliasing rules. For example, -0.0f gives 0x80000000 and
    // 0.0f gives 0, though the two compare equal as floats.
    memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Compares bit patterns, so that -0 differs from 0 and infinities compare.
void ExpectScan(const std::string &text, float expected)
{
    // No case expects this starting value, so a scan that returns true without storing a result
    // fails the comparison below.
    float value = 12345.0f;
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next case.
    ASSERT_TRUE(ScanNumber(text.c_str(), &value)) << text;
    EXPECT_EQ(BitsOf(value), BitsOf(expected)) << text << " read as " << value;
}

struct ScanCase {
    const char *text;
    float expected;
};

// Above 2^24 = 16777216 floats are 2 apart, so 16777217 is a tie and goes down to the even
// neighbour, while 16777219 goes up to 16777220. At the top of the range, 2^128 - 2^103 is the tie
// between FLT_MAX and the next power of two. It becomes infinity, and a value just 0.001 below it
// still gives FLT_MAX.
const ScanCase ScanCases[] = {
    // The syntax: blanks, sign, digits, point, exponent, and where it stops.
    {"  12abc", 12.0f},
    {"\t\n\v\f\r 7", 7.0f},
    {"1,5", 1.0f},
    {".5", 0.5f},
    {"5.", 5.0f},
    {"+.5e-1", 0.05f},
    {"-2.5", -2.5f},
    {"1E3", 1000.0f},
    {"1e", 1.0f},
    {"1e+", 1.0f},
    {"1e-", 1.0f},
    {"1e+x", 1.0f},
    {"2.5e2.5", 250.0f},
    {"1e1e1", 10.0f},
    {"0x1A", 0.0f},
    {"00012", 12.0f},
    {"1 2", 1.0f},
    {"1.5-3", 1.5f},
    {"0", 0.0f},
    {"+0", 0.0f},
    {"-0", -0.0f},
    {"-0.000e5", -0.0f},
    {"0e99999", 0.0f},
    {"-.0", -0.0f},
    // Ordinary values of each path.
    {"0.1", 0x1.99999ap-4f},
    {"3.14159", 3.14159f},
    {"123456789", 0x1.d6f346p+26f},
    {"1e38", 0x1.2ced32p+126f},
    {"0.000001", 1e-6f},
    {"1234567890123456789012345", 1.2345679e24f},
    // Ties between floats go to the even one, anything past a tie decides it.
    {"16777217", 16777216.0f},
    {"16777217.000000001", 16777218.0f},
    {"16777216.999999999", 16777216.0f},
    {"16777219", 16777220.0f},
    {"1.0000000596046447753906250", 1.0f},
    {"1.00000005960464477550", 0x1.000002p+0f},
    {"1.00000005960464477539", 1.0f},
    // The nearest double of each is exactly a float midpoint; the decimal is not.
    {"3.297672152519226", 0x1.a61a1ep+1f},
    {"0.05856923572719097", 0x1.dfcc96p-5f},
    {"307428622266794000", 0x1.110d2ep+58f},
    {"8.722488880157471", 0x1.171ea2p+3f},
    // The edges of the float range.
    {"3.4028234663852886e38", FLT_MAX},
    {"3.4028235677973366e38", FLT_MAX},
    {"340282356779733661637539395458142568447.999", FLT_MAX},
    {"340282356779733661637539395458142568448", INFINITY},
    {"1e39", INFINITY},
    {"-1e39", -INFINITY},
    {"1.1754943508222875e-38", FLT_MIN},
    {"1.401298464324817e-45", 0x1p-149f},
    {"7.006492321624085e-46", 0.0f},
    {"7.006492321624086e-46", 0x1p-149f},
    {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46",
     0.0f},
    {"2.1019476964872256063855943749348741969203929128147736576356024258346866240287909022299572825431823730468750e-45",
     0x1p-148f},
    {"-1.401298464324817e-45", -0x1p-149f},
    {"1e-50", 0.0f},
    {"-1e-50", -0.0f},
    // Exponents of any length saturate.
    {"1e99999999999999999999", INFINITY},
    {"-1e99999999999999999999", -INFINITY},
    {"1e-99999999999999999999", 0.0f},
    {"0.0001e+0000000000000000000000000004", 1.0f},
};

// Rounding must happen once, from the decimal straight to the float. Going through a double could
// land exactly on a midpoint and lose which side the decimal was on.
TEST(ScanNumber, ReadsEachCaseRoundedOnceToTheNearestFloat)
{
    for (const ScanCase &c : ScanCases)
        ExpectScan(c.text, c.expected);
}

TEST(ScanNumber, RejectsTextWithoutADigitBeforeTheExponent)
{
    // The last two entries are split into two literals because a hex escape takes every hex digit
    // that follows, so the 5 or 1 would become part of the escape.
    static const char *const Invalid[] = {
        "",
        "-",
        "+",
        ".",
        "-.",
        "+.",
        "e5",
        ".e5",
        "-e5",
        "abc",
        "inf",
        "-inf",
        "nan",
        "   ",
        "+-1",
        "--1",
        "- 1",
        ",5",
        "\xA0"
        "5",
        "\x80"
        "1",
    };
    for (const char *text : Invalid) {
        float value = 12345.0f;
        EXPECT_FALSE(ScanNumber(text, &value)) << text;
        // A rejected text must leave the caller's value as it was.
        EXPECT_EQ(value, 12345.0f) << text;
    }
}

TEST(ScanNumber, BytesAboveAsciiEndTheNumber)
{
    // The counter is an int because an 8-bit one could never exceed 0xFF and the loop would not
    // end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        // Where char is signed this gives a negative value, -128 for 0x80, which must not be taken
        // for a digit or a blank.
        const char c = (char)byte;
        ExpectScan(std::string("12") + c + "5", 12.0f);
        ExpectScan(std::string("1.5") + c + "5", 1.5f);
        // The exponent mark has no digits after it, so it is dropped and 1.5 remains.
        ExpectScan(std::string("1.5e") + c + "5", 1.5f);
        ExpectScan(std::string("2e1") + c + "5", 20.0f);
    }
}

TEST(ScanNumber, LongDigitStringsKeepEveryDigitThatMatters)
{
    // Enough zeros to put the deciding digit far beyond the precision of a double. The lone 1 at
    // the end still has to break the tie and turn 16777216 into 16777218.
    const std::string zeros(290, '0');
    ExpectScan("16777217." + zeros, 16777216.0f);
    ExpectScan("16777217." + zeros + "1", 16777218.0f);
    ExpectScan("-16777217." + zeros + "1", -16777218.0f);
    // These are all 105 digits of 2^-150, scaled by the e-46 added below: half of the smallest
    // float, 2^-149. The exact tie goes to zero, and one more nonzero digit 200 places later lifts
    // it to 2^-149.
    const std::string halfSubnormal =
        "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625";
    ExpectScan(halfSubnormal + std::string(200, '0') + "1e-46", 0x1p-149f);
    ExpectScan(halfSubnormal + std::string(200, '0') + "e-46", 0.0f);
    // The point and the exponent have to be combined before the range is judged: 299 zeros and
    // then 15 make 1.5e-300, and e300 brings that back to 1.5.
    ExpectScan("0." + std::string(299, '0') + "15e300", 1.5f);
    ExpectScan(std::string(1000, '0') + "1.5", 1.5f);
    ExpectScan("1" + std::string(38, '0'), 1e38f);
    ExpectScan(std::string(300, '9'), INFINITY);
    ExpectScan(std::string(300, '9') + "e-300", 1.0f);
    ExpectScan("0." + std::string(300, '0') + "1", 0.0f);
    ExpectScan("1" + std::string(300, '0') + "e-300", 1.0f);
}

struct FormatCase {
    const char *format;
    double value;
    const char *expected;
};

// The expected texts follow from taking 17 significant digits, filling up with zeros and rounding
// that decimal half up. So 0.125 gives 0.13, but 9.995 is stored slightly below its decimal and
// gives 9.99. Conversions that are not supported, such as %x, are copied as text and use up no
// argument.
const FormatCase FormatCases[] = {
    {"%f", 0.5, "0.500000"},
    {"%lf", 0.5, "0.500000"},
    {"%f", 2.0 / 3, "0.666667"},
    {"%f", 1e20, "100000000000000000000.000000"},
    {"%f", 0.0078125, "0.007813"},
    {"%f", 33620.603721, "33620.603721"},
    {"%f", (double)5033069.5f, "5033069.500000"},
    {"%f", (double)1234567.89f, "1234567.875000"},
    {"%f", 0.1 + 0.2, "0.300000"},
    {"%.20f", 0.1 + 0.2, "0.30000000000000004000"},
    {"%.20f", 2.0 / 3, "0.66666666666666663000"},
    {"%.20f", 1e-5, "0.00001000000000000000"},
    {"%.10f", 30000000670.5496, "30000000670.5495990000"},
    {"%.2f", 30000000670.5496, "30000000670.55"},
    {"%.0f", 123456789012345678.0, "123456789012345680"},
    // Rounding half up at the last decimal, carrying into new digits.
    {"%.2f", 0.125, "0.13"},
    {"%.2f", 9.995, "9.99"},
    {"%.2f", -6.86, "-6.86"},
    {"%f", 0.9999995, "1.000000"},
    {"%f", 9.9999996, "10.000000"},
    {"%.2f", 99.9999999, "100.00"},
    {"%f", 1.5e-6, "0.000002"},
    {"%f", 5e-7, "0.000000"},
    {"%.0f", 0.5, "1"},
    {"%.0f", 2.5, "3"},
    {"%.0f", 0.4, "0"},
    {"%.0f", -0.5, "-1"},
    // Zero and values that round to zero.
    {"%f", 0.0, "0.000000"},
    {"%f", -0.0, "0.000000"},
    {"%f", -0.0000001, "-0.000000"},
    {"%f", 5e-324, "0.000000"},
    {"%f", -5e-324, "-0.000000"},
    {"%.20f", 1e-300, "0.00000000000000000000"},
    // Not ordinary numbers.
    {"%f", INFINITY, "inf"},
    {"%f", -INFINITY, "-inf"},
    {"%.2f", NAN, "nan"},
    {"%f", -NAN, "nan"},
    // Past 63 characters the text turns to exponent form.
    {"%f", 9.999999999999999e55, "99999999999999987000000000000000000000000000000000000000.000000"},
    {"%f", 1e56, "1.000000e+56"},
    {"%f", -9.999999999999999e55, "-1.000000e+56"},
    {"%.2f", 1e300, "1.00e+300"},
    {"%.2f", -1.23e60, "-1.23e+60"},
    {"%.2f", 9.9999999e60, "1.00e+61"},
    {"%f", DBL_MAX, "1.797693e+308"},
    {"%.20f", 1e42, "1.00000000000000000000e+42"},
    {"%.20f", 1e41, "100000000000000000000000000000000000000000.00000000000000000000"},
    {"%.0f", 1e62, "100000000000000000000000000000000000000000000000000000000000000"},
    {"%.0f", 1e63, "1e+63"},
    // Precision past 20 decimals is held at 20.
    {"%.25f", 0.1 + 0.2, "0.30000000000000004000"},
    // Text around the number.
    {"%.2f\"", 1.5, "1.50\""},
    {"x = %f;", -2.25, "x = -2.250000;"},
    {"%f%%", 50.0, "50.000000%"},
    {"%x %f", 1.0, "%x 1.000000"},
    {"%.2d %f", 1.0, "%.2d 1.000000"},
    {"%f %", 1.0, "1.000000 %"},
};

TEST(FormatText, WritesEachCaseWithTheDigitsOfTheRule)
{
    for (const FormatCase &c : FormatCases) {
        char buffer[128];
        size_t length = FormatText(buffer, sizeof buffer, c.format, c.value);
        EXPECT_STREQ(buffer, c.expected) << c.format << " of " << c.value;
        // The returned length leaves out the terminator.
        EXPECT_EQ(length, strlen(c.expected)) << c.format << " of " << c.value;
    }
}

TEST(FormatText, WritesIntegers)
{
    static const struct {
        int value;
        // INT_MIN is here because its magnitude does not fit in an int, so negating it as one
        // would overflow.
        const char *expected;
    } Cases[] = {
        {0, "[0]"}, {7, "[7]"}, {-140, "[-140]"}, {INT_MAX, "[2147483647]"}, {INT_MIN, "[-2147483648]"},
    };
    for (const auto &c : Cases) {
        char buffer[32];
        EXPECT_EQ(FormatText(buffer, sizeof buffer, "[%d]", c.value), strlen(c.expected));
        EXPECT_STREQ(buffer, c.expected);
    }
}

TEST(FormatText, MixesConversionsInOrder)
{
    char buffer[64];
    FormatText(buffer, sizeof buffer, "%d' %.2f\"", -140, -6.86);
    EXPECT_STREQ(buffer, "-140' -6.86\"");
    FormatText(buffer, sizeof buffer, "%d' %.2f\"", 3, 0.125);
    EXPECT_STREQ(buffer, "3' 0.13\"");
    // An integer between two doubles shows that each conversion takes the next argument with its
    // own type.
    FormatText(buffer, sizeof buffer, "%f %d %lf", 1.0, 2, 3.0);
    EXPECT_STREQ(buffer, "1.000000 2 3.000000");
}

// The size includes the terminator: 5 leaves room for "0.50", and 8 loses the last digit of
// "0.500000", which needs 9. The result is the length actually written, not the length the full
// text would have had, as snprintf returns.
TEST(FormatText, NeverWritesPastTheBuffer)
{
    static const struct {
        size_t size;
        const char *format;
        const char *expected;
    } Cases[] = {
        {1, "%f", ""},         {1, "abc", ""},        {5, "%f", "0.50"},    {5, "abcdefgh", "abcd"},
        {5, "ab%fcd", "ab0."}, {9, "%f", "0.500000"}, {8, "%f", "0.50000"},
    };
    for (const auto &c : Cases) {
        char buffer[16];
        // The filler makes any write at or beyond the given size visible in the loop below.
        memset(buffer, '#', sizeof buffer);
        size_t length = FormatText(buffer, c.size, c.format, 0.5);
        EXPECT_STREQ(buffer, c.expected) << c.size << " " << c.format;
        EXPECT_EQ(length, strlen(c.expected)) << c.size << " " << c.format;
        for (size_t i = c.size; i < sizeof buffer; ++i)
            EXPECT_EQ(buffer[i], '#') << c.size << " " << c.format;
    }
    char buffer[8];
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(FormatText(buffer, 5, "%d", INT_MIN), 4u);
    EXPECT_STREQ(buffer, "-214");
    EXPECT_EQ(buffer[5], '#');
}

TEST(FormatText, LongestFixedTextFillsTheWholeLine)
{
    char buffer[64];
    memset(buffer, '#', sizeof buffer);
    // 56 digits, the point and 6 decimals make 63 characters, and the terminator takes the last
    // byte of the 64. A minus sign would make it 64 characters and switch to exponent form.
    size_t length = FormatText(buffer, sizeof buffer, "%f", 9.999999999999999e55);
    EXPECT_EQ(length, 63u);
    EXPECT_EQ(buffer[63], '\0');
}

// 17 significant digits pin down any float, so 20 decimals read back as the
// same float wherever they carry at least 9 significant digits.
TEST(ScanNumber, ReadsTwentyDecimalsOfAnyFloatBackAsThatFloat)
{
    uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        // The arithmetic wraps modulo 2^32, and these constants give the full period, so the
        // 200,000 bit patterns all differ and are the same in every run.
        state = state * 1664525u + 1013904223u;
        uint32_t bits = state;
        float f;
        memcpy(&f, &bits, sizeof f);
        // Infinities and NaN have no digits to read back. Near 1e-11 the first significant digit
        // stands at about the 11th or 12th decimal, which leaves 9 or 10 of them within 20
        // decimals; smaller values would keep too few.
        if (isnan(f) || isinf(f) || fabsf(f) < 1e-11f)
            continue;
        char text[64];
        // The largest float has 39 digits before the point, so sign, point and 20 decimals make at
        // most 61 characters, and the text stays in fixed form.
        FormatText(text, sizeof text, "%.20f", (double)f);
        float back = 0.0f;
        ASSERT_TRUE(ScanNumber(text, &back)) << text;
        ASSERT_EQ(BitsOf(back), bits) << text;
    }
}

}  // namespace
