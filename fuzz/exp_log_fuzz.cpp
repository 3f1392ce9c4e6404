// e^x and ln x against MPFR on arguments from the fuzzer: the first eight
// bytes as a double's bits, and, from the next eight, that double scaled
// into the ranges where the results are closest to midpoints (the
// thermistor page's exponents, ln near 1). Any difference aborts.
#include "exp_log.h"

#include <mpfr.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

namespace {

double Reference(double x, bool ln)
{
    mpfr_t y;
    mpfr_init2(y, 53);
    mpfr_set_d(y, x, MPFR_RNDN);
    int inexact = ln ? mpfr_log(y, y, MPFR_RNDN) : mpfr_exp(y, y, MPFR_RNDN);
    inexact = mpfr_check_range(y, inexact, MPFR_RNDN);
    mpfr_subnormalize(y, inexact, MPFR_RNDN);
    double result = mpfr_get_d(y, MPFR_RNDN);
    mpfr_clear(y);
    return result;
}

void Check(double x)
{
    for (int ln = 0; ln < 2; ln++) {
        double got = ln ? LnRounded(x) : ExpRounded(x), expected = Reference(x, ln);
        uint64_t a, b;
        memcpy(&a, &got, sizeof a);
        memcpy(&b, &expected, sizeof b);
        if (a != b && !(got != got && expected != expected))
            abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    uint64_t words[2] = {0, 0};
    memcpy(words, data, size < sizeof words ? size : sizeof words);
    double x;
    memcpy(&x, &words[0], sizeof x);
    Check(x);
    if (size > 8) {
        double unit = static_cast<double>(words[1] >> 11) * 0x1p-53;  // [0, 1)
        Check(80 * unit - 40);
        Check(1 + (unit - 0.5) * 0x1p-5);
        Check(x * 0x1p-1000);
    }
    return 0;
}
