// The program's own e^x and ln x, correctly rounded (to nearest, ties to
// even) for every double, so that every build prints the same, true digits
// whatever its C library. Plain double and 32-bit integer arithmetic only.
#pragma once

// e^x: +inf above the overflow threshold, subnormals and 0 below about
// -708 and -745.13, NaN for NaN, exactly 1 for 0.
double ExpRounded(double x);

// ln x: -inf for 0, NaN for negatives and NaN, +inf for +inf, exactly 0
// for 1; subnormal arguments are exact too.
double LnRounded(double x);
