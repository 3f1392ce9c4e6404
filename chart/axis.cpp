#include "axis.h"

#include "exp_log.h"
#include "number.h"

#include <math.h>

namespace chart {

double Pow10(int k)
{
    // Exact up to 10^22, beyond by repeated steps.
    static const double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    int n = k < 0 ? -k : k;
    double power = exact[n < 22 ? n : 22];
    for (int i = 22; i < n && power < HUGE_VAL; i++)
        power *= 10;
    return k < 0 ? 1 / power : power;
}

// With one rounding, so that a tick's text is the decimal it names.
double Scaled(double m, int k)
{
    return k < 0 ? m / Pow10(-k) : m * Pow10(k);
}

double Log10(double v)
{
    static const double ln10 = LnRounded(10);
    return LnRounded(v) / ln10;
}

std::string Fixed(double value, int decimals)
{
    char format[8] = "%.0f", text[80];
    if (decimals > 9)
        decimals = 9;
    format[2] = static_cast<char>('0' + (decimals < 0 ? 0 : decimals));
    FormatText(text, sizeof text, format, value);
    return text;
}

std::string Whole(int64_t number)
{
    char digits[24];
    size_t length = 0;
    uint64_t value = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    do
        digits[sizeof digits - ++length] = static_cast<char>('0' + value % 10);
    while (value /= 10);
    if (number < 0)
        digits[sizeof digits - ++length] = '-';
    return std::string(digits + sizeof digits - length, length);
}

// Room to spare for the arithmetic: 1e300 and 1e-300 themselves are in,
// however their last bit was rounded.
bool Drawable(double v)
{
    return v == 0 || (fabs(v) >= 0.999999e-300 && fabs(v) <= 1.000001e300);
}

double Axis::Fraction(double v) const
{
    return log ? (Log10(v) - logFrom) / (logTo - logFrom) : (v - from) / (to - from);
}

namespace {

// The power of ten at or below v, and at or above it, checked against the
// powers themselves rather than trusted to a rounded logarithm.
int DecadeBelow(double v)
{
    int k = static_cast<int>(floor(Log10(v)));
    while (Pow10(k + 1) <= v)
        k++;
    while (k > -330 && Pow10(k) > v)
        k--;
    return k;
}

int DecadeAbove(double v)
{
    int k = DecadeBelow(v);
    return Pow10(k) < v ? k + 1 : k;
}

// m * 10^e as a reader writes it: plain decimals, or all in exponent form
// (1.5e6), from the digits themselves.
std::string ScaledText(int64_t m, int e, bool exponent)
{
    if (!m)
        return "0";
    for (; m % 10 == 0; m /= 10)
        e++;
    if (!exponent)
        return Fixed(Scaled(static_cast<double>(m), e), e < 0 ? -e : 0);
    std::string digits = Whole(m < 0 ? -m : m);
    return (m < 0 ? "-" : "") + digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "e" +
           Whole(e + static_cast<int64_t>(digits.size()) - 1);
}

std::string Superscript(int k)
{
    static const char *const digits[] = {"\xe2\x81\xb0", "\xc2\xb9",     "\xc2\xb2",     "\xc2\xb3",
                                         "\xe2\x81\xb4", "\xe2\x81\xb5", "\xe2\x81\xb6", "\xe2\x81\xb7",
                                         "\xe2\x81\xb8", "\xe2\x81\xb9"};
    std::string number = Whole(k < 0 ? -k : k), text = k < 0 ? "\xe2\x81\xbb" : "";  // superscript minus
    for (char c : number)
        text += digits[c - '0'];
    return text;
}

}  // namespace

std::string LogTickText(int m, int k, bool powers)
{
    if (powers)
        return (m == 1 ? std::string() : Whole(m) + "\xc3\x97") + "10" + Superscript(k);  // ×
    if (k >= -3 && k < 3)
        return ScaledText(m, k, false);
    static const char *const prefixes[] = {"p", "n", "\xc2\xb5", "", "", "k", "M", "G", "T"};
    int group = (k < 0 ? k - 2 : k) / 3;  // rounded down
    return ScaledText(m, k - 3 * group, false) + prefixes[group + 4];
}

Axis LinearAxis(double low, double high)
{
    if (!(high - low > fabs(low) * 1e-12)) {
        double pad = low == 0 ? 1 : fabs(low) / 10;
        low -= pad;
        high += pad;
    }
    double raw = (high - low) / 6;
    int e = DecadeBelow(raw);
    double unit = Pow10(e);
    int m = raw <= unit ? 1 : raw <= 2 * unit ? 2 : raw <= 5 * unit ? 5 : 10;
    if (m == 10) {
        m = 1;
        e++;
    }
    double step = Scaled(m, e);
    // Ticks at i * m * 10^e, i within some trillions of zero as the range
    // is at least a trillionth of the values.
    int64_t first = static_cast<int64_t>(floor(low / step)), last = static_cast<int64_t>(ceil(high / step));
    while (Scaled(static_cast<double>((first + 1) * m), e) <= low)
        first++;
    while (Scaled(static_cast<double>(first * m), e) > low)
        first--;
    while (Scaled(static_cast<double>((last - 1) * m), e) >= high)
        last--;
    while (Scaled(static_cast<double>(last * m), e) < high)
        last++;
    Axis axis;
    double reach =
        fmax(fabs(Scaled(static_cast<double>(first * m), e)), fabs(Scaled(static_cast<double>(last * m), e)));
    bool exponent = e <= -6 || reach >= 1e6;
    for (int64_t i = first; i <= last; i++)
        axis.ticks.push_back({Scaled(static_cast<double>(i * m), e), ScaledText(i * m, e, exponent)});
    axis.from = axis.ticks.front().value;
    axis.to = axis.ticks.back().value;
    axis.fromText = ScaledText(first * m, e, true);
    axis.toText = ScaledText(last * m, e, true);
    return axis;
}

Axis LogAxis(double low, double high)
{
    int a = DecadeBelow(low), b = DecadeAbove(high);
    if (b == a)
        b++;
    // The ends are the last of 1, 2 and 5 times a power of ten at or below
    // the data and the first at or above it; a single value gets the next
    // one up. Within, the 2s and 5s too on an axis of up to three decades.
    static const int Steps[] = {1, 2, 5};
    int fromM = 1, fromK = a, toM = 1, toK = b;
    for (int m : Steps)
        if (Scaled(m, a) <= low)
            fromM = m;
    for (int s = 3; s-- > 1;)
        if (Scaled(Steps[s], b - 1) >= high && Scaled(Steps[s], b - 1) > Scaled(fromM, fromK)) {
            toM = Steps[s];
            toK = b - 1;
        }
    Axis axis;
    axis.log = true;
    axis.from = Scaled(fromM, fromK);
    axis.to = Scaled(toM, toK);
    axis.logFrom = Log10(axis.from);
    axis.logTo = Log10(axis.to);
    axis.fromText = ScaledText(fromM, fromK, true);
    axis.toText = ScaledText(toM, toK, true);
    bool powers = axis.from < 1e-12 || axis.to > 1e12;
    bool dense = b - a <= 3;
    // On a long axis a label every few decades, none too near an end's.
    int every = (b - a + 7) / 8;
    double room = (axis.logTo - axis.logFrom) * 0.12;
    if (dense) {
        for (int k = a; k <= b; k++)
            for (int m : Steps) {
                double v = Scaled(m, k);
                if (v >= axis.from && v <= axis.to)
                    axis.ticks.push_back({v, LogTickText(m, k, powers)});
            }
        return axis;
    }
    axis.ticks.push_back({axis.from, LogTickText(fromM, fromK, powers)});
    for (int k = a + 1; k <= b; k++) {
        double v = Pow10(k), at = Log10(v);
        if (v <= axis.from || v >= axis.to)
            continue;
        bool labelled = (k - a) % every == 0 && at - axis.logFrom >= room && axis.logTo - at >= room;
        if (labelled || every <= 4)  // a grid line a decade would fill the plot
            axis.ticks.push_back({v, labelled ? LogTickText(1, k, powers) : std::string()});
    }
    axis.ticks.push_back({axis.to, LogTickText(toM, toK, powers)});
    return axis;
}

bool WantsLog(double low, double high)
{
    return low > 0 && high >= 100 * low;
}

}  // namespace chart
