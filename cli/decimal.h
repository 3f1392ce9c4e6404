// Exact decimals for the points of a sweep: a bound is read as the decimal it
// is written as, and every point is worked out from the bounds exactly, so
// that the text typed for it is the number it names, to the last digit.
#pragma once

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

struct Decimal {
    bool negative = false;
    std::string digits;    // significant digits, without leading or trailing zeros; empty for zero
    int64_t exponent = 0;  // the power of ten of the last digit
};

// The whole text as a number in the syntax a field reads, by the same scan:
// a sign, digits with an optional point, an optional exponent; no blanks,
// words or hexadecimal. An exponent of more than ExponentDigits digits past
// its leading zeros is held as ExponentCap, signed: such a value is beyond
// any double, and no range can step from it; AppendShortest writes it from
// the exponent's own digits.
const int ExponentDigits = 17;
const int64_t ExponentCap = 1000000000000000000;
bool ReadDecimal(std::string_view text, Decimal &value);
inline bool Capped(const Decimal &value)
{
    return value.exponent >= ExponentCap / 2 || value.exponent <= -ExponentCap / 2;
}
// As ReadDecimal, and not ending in an exponent's bare marker ("1e"), which
// a field reads but a spreadsheet does not.
bool IsNumber(std::string_view text);
// The nearest double, near enough to draw: 0 far below 1e-300 and
// infinite far beyond 1e300.
double DecimalValue(const Decimal &value);

// -1, 0 or 1 as a is below, equal to or above b.
int Compare(const Decimal &a, const Decimal &b);
inline bool IsZero(const Decimal &value)
{
    return value.digits.empty();
}

// Takes each point as it is made, where the points are walked through
// rather than kept: a sweep of a million points then holds one at a time.
struct PointSink {
    virtual void Take(std::string_view text) = 0;

protected:
    ~PointSink() = default;
};

// The texts of a sweep's points, one after the other; or, with a sink,
// none kept, each given to the sink and counted; or, counting, each only
// checked and counted.
struct PointTexts {
    std::string texts;
    std::vector<uint32_t> ends;  // where each point's text ends
    PointSink *sink = nullptr;
    bool counting = false;
    size_t given = 0;

    size_t Count() const { return sink || counting ? given : ends.size(); }
    void Clear()
    {
        texts.clear();
        ends.clear();
        given = 0;
    }
    void Reserve(size_t count)
    {
        if (!sink && !counting)
            ends.reserve(count);
    }
    std::string_view operator[](size_t i) const
    {
        size_t start = i ? ends[i - 1] : 0;
        return std::string_view(texts).substr(start, ends[i] - start);
    }
};

enum class PointsMade { Made, TooMany, TooLong };

// Appends the shortest text of the number the text is, by the rule of
// StepPoints, its exponent read however long; false when it is no number or
// needs more than a field's 63 characters.
bool AppendShortest(PointTexts &points, std::string_view text);

// The points FROM, FROM + STEP, FROM + 2 STEP ... up to TO, each exact, as
// plain digits from a millionth up to 10^21 and otherwise as the shorter of
// plain digits and an exponent ("1.5e-20"): TooMany beyond limit points,
// TooLong when a point's text would not fit a field's 63 characters, however
// far apart the digits of the bounds lie. The step goes towards TO, and is
// not zero.
PointsMade StepPoints(const Decimal &from, const Decimal &to, const Decimal &step, long limit, PointTexts &points);
// FROM + i (TO - FROM) / N for i from 0 to N: exact where that is a decimal
// of at most 17 more places than the bounds, otherwise the nearest decimal
// of 17 significant digits; the last is TO.
PointsMade EqualSteps(const Decimal &from, const Decimal &to, long steps, PointTexts &points);
