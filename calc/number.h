// The number syntax a field accepts and the number text a result gets.
// Both are the program's own: the C runtime's scanf takes "0x1A" and "inf",
// and its printf rounds 0.0078125 to 0.007812 where Tessaly shows 0.007813.
#pragma once

#include <stddef.h>

// Scans one number from the start of the text: blanks, a sign, digits with an
// optional point, an optional exponent, rounded once from the exact decimal
// to the nearest single-precision value. Whatever follows the number is
// ignored. Gives false when no digit begins the text.
bool ScanNumber(const char *text, float *value);

// Where the parts of that number lie: the one reading of the syntax, for
// ScanNumber and for the programs that need the number's exact digits.
// The integer digits run from digits to point, the fraction's from after
// the point (when point is at a '.') to fractionEnd, the exponent's from
// exponent to end; an exponent marker without digits is part of the number
// and adds nothing. Gives false when no digit begins the number.
struct NumberParts {
    const char *begin;  // after the blanks: the sign or the first digit
    const char *digits, *point, *fractionEnd, *exponent, *end;
    bool negative, exponentNegative;
};
bool ScanNumberParts(const char *text, NumberParts *parts);

// Formats into the buffer, which it never overruns and always terminates.
// Conversions: %d (int), %f, %lf and %.Nf (double); other characters are
// copied. Fixed-point digits are those of the value reduced to 17
// significant digits (half up at the 18th), then rounded half up at the
// last decimal. Infinite and undefined values print "inf", "-inf", "nan";
// a fixed-point text longer than 63 characters turns to exponent form
// ("1.000000e+56"). Gives the length of the text.
size_t FormatText(char *buffer, size_t size, const char *format, ...);
