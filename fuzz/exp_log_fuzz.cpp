// e^x and ln x against MPFR on arguments from the fuzzer: the first eight
// bytes as a double's bits (and that double scaled down to subnormals), the
// next eight as a fraction placed in the thermistor page's exponents and
// near 1. Any difference aborts.
#include "exp_log.h"
#include "mpfr_reference.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

namespace {

void Check(double x)
{
    for (int ln = 0; ln < 2; ln++) {
        double got = ln ? LnRounded(x) : ExpRounded(x), expected = MpfrReference(x, ln);
        uint64_t a, b;
        memcpy(&a, &got, sizeof a);
        memcpy(&b, &expected, sizeof b);
        if (a != b && !(got != got && expected != expected))
            abort();
    }
}

}  // namespace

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
