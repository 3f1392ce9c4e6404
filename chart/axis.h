// A chart's axes: where the ticks go, what they read, and where a value
// lands between the ends. Every number is in the program's own texts, so
// that every build writes the same bytes.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace chart {

// 10^k and m * 10^k, each with one rounding, the same double in every build.
double Pow10(int k);
double Scaled(double m, int k);
double Log10(double v);

// Fixed-point text with the given decimals, and a whole number.
std::string Fixed(double value, int decimals);
std::string Whole(int64_t number);

// The values a chart places: zero, and magnitudes from 1e-300 to 1e300.
bool Drawable(double v);

struct Tick {
    double value;
    std::string text;  // empty for a grid line without a label
};

// An axis from its first tick to its last, which are the first ticks at or
// beyond the data.
struct Axis {
    bool log = false;
    double from = 0, to = 1;
    std::string fromText, toText;  // the ends in digits, as "5e-1"
    std::vector<Tick> ticks;
    double logFrom = 0, logTo = 1;

    // Where v lies from the first end (0) to the last (1).
    double Fraction(double v) const;
};

// Ticks at 1, 2 or 5 times a power of ten, about six of them, labelled in
// plain digits or, where the axis reaches a million or a millionth, in
// exponent form ("1.5e6"). A range too narrow for a double is drawn as one
// value.
Axis LinearAxis(double low, double high);

// Ends at 1, 2 or 5 times a power of ten; between them the decades, with
// 2 and 5 too on an axis of up to three; on a long axis a label every few
// decades, none too near an end's. Labels by LogTickText.
Axis LogAxis(double low, double high);

// Log where a positive range spans a factor of 100 or more.
bool WantsLog(double low, double high);

// The label of m * 10^k (m 1, 2 or 5) on a log axis: plain numbers from
// 0.001 to 999, with the prefixes k, M, G, T above and µ, n, p below
// ("1k", "20M", "500µ", "1n"); where the axis reaches beyond 10^12 or below
// 10^-12, every label a power of ten ("10⁻¹⁵", "2×10³⁰⁰").
std::string LogTickText(int m, int k, bool powers);

}  // namespace chart
