// The number text on every double bit pattern and every format the pages
// use. The text fits 63 characters and is terminated, a shorter buffer gets
// a terminated prefix of it, a finite value's text scans back as a number
// and another's does not, and a fixed-point text has the digits of an
// independent reference: the exact decimal expansion from the C library,
// reduced to 17 significant digits (half up at the 18th), then rounded half
// up at the last decimal.
#include "number.h"
#include "page.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

// Every format of the pages; the feet/in one takes an int and a double, the
// last shows lengths whose whole feet do not fit an int.
const char *const Formats[] = {"%f", "%lf", "%.2f", "%d' %.2f\"", "%.2f\"", "%.2f'"};
const int FormatCount = sizeof Formats / sizeof Formats[0];
const int FeetFormat = 3;

// Adds one unit at the end of the digit string; gives true on a carry out.
bool RoundUp(std::string &digits)
{
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// The fixed-point text of a finite value, of any length.
std::string ReferenceText(double v, int decimals)
{
    // A double's exact expansion has at most 767 significant digits.
    static char exact[900];
    snprintf(exact, sizeof exact, "%.800e", fabs(v));
    std::string all = std::string(1, exact[0]) + std::string(exact + 2, 800);
    int point = atoi(strchr(exact, 'e') + 1) + 1;  // |v| = 0.all x 10^point

    std::string kept;  // |v| x 10^decimals rounded, as digits
    if (v != 0) {
        std::string d = all.substr(0, 17);
        if (all[17] >= '5' && RoundUp(d)) {
            d = "1" + std::string(16, '0');
            ++point;
        }
        int count = point + decimals;
        if (count >= 17) {
            kept = d + std::string(count - 17, '0');
        } else if (count >= 0) {
            kept = d.substr(0, count);
            if (d[count] >= '5' && RoundUp(kept))
                kept = "1" + kept;
        }
    }
    if (kept.size() < static_cast<size_t>(decimals) + 1)
        kept = std::string(decimals + 1 - kept.size(), '0') + kept;
    std::string text = v < 0 ? "-" : "";
    text += kept.substr(0, kept.size() - decimals);
    if (decimals)
        text += "." + kept.substr(kept.size() - decimals);
    return text;
}

// The text the format should give, when every number in it is fixed-point.
bool ExpectedText(int format, int whole, double v, std::string &expected)
{
    if (!isfinite(v))
        return false;
    std::string number = ReferenceText(v, format == 0 || format == 1 ? 6 : 2);
    if (number.size() > 63)
        return false;
    if (format == FeetFormat)
        expected = std::to_string(whole) + "' " + number + "\"";
    else if (format == 4)
        expected = number + "\"";
    else if (format == 5)
        expected = number + "'";
    else
        expected = number;
    if (expected.size() > 63)
        expected.resize(63);
    return true;
}

size_t Format(char *buffer, size_t size, int format, int whole, double v)
{
    if (format == FeetFormat)
        return FormatText(buffer, size, Formats[format], whole, v);
    return FormatText(buffer, size, Formats[format], v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    uint8_t input[14] = {};
    memcpy(input, data, size < sizeof input ? size : sizeof input);
    double v;
    int32_t whole;
    memcpy(&v, input, sizeof v);
    memcpy(&whole, input + 8, sizeof whole);
    int format = input[12] % FormatCount;
    size_t shortSize = input[13] % FieldTextSize;

    // Buffers of their exact sizes, so that an overrun is a sanitizer report.
    char *text = static_cast<char *>(malloc(FieldTextSize));
    size_t length = Format(text, FieldTextSize, format, whole, v);
    if (length > 63 || strlen(text) != length)
        abort();

    char *cut = static_cast<char *>(malloc(shortSize ? shortSize : 1));
    size_t cutLength = Format(cut, shortSize, format, whole, v);
    if (shortSize && (cutLength != (length < shortSize - 1 ? length : shortSize - 1) || strlen(cut) != cutLength ||
                      memcmp(cut, text, cutLength) != 0))
        abort();
    if (!shortSize && cutLength != 0)
        abort();

    float scanned;
    bool scans = ScanNumber(text, &scanned);
    if (isfinite(v) ? !scans : (format != FeetFormat && scans))
        abort();

    std::string expected;
    if (ExpectedText(format, whole, v, expected) && expected != text) {
        fprintf(stderr, "%a with \"%s\": \"%s\", expected \"%s\"\n", v, Formats[format], text, expected.c_str());
        abort();
    }
    free(cut);
    free(text);
    return 0;
}
