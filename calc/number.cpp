#include "number.h"

#include <stdarg.h>
#include <stdint.h>
#include <string.h>

namespace {

// Exact arithmetic on little-endian 32-bit limbs. 34 limbs hold the 1074
// fraction bits of the smallest double and the 1024-bit integer of the
// largest; the scan's comparisons stay under 950 bits.
const int kLimbs = 34;

struct Natural {
    uint32_t w[kLimbs];
    int n;  // limbs in use, the top one nonzero
};

uint32_t MulLimbs(uint32_t *w, int n, uint32_t factor, uint32_t carry)
{
    for (int i = 0; i < n; ++i) {
        uint64_t t = (uint64_t)w[i] * factor + carry;
        w[i] = (uint32_t)t;
        carry = (uint32_t)(t >> 32);
    }
    return carry;
}

void MulAdd(Natural &b, uint32_t factor, uint32_t add)
{
    uint32_t carry = MulLimbs(b.w, b.n, factor, add);
    if (carry)
        b.w[b.n++] = carry;
}

// clang-format off
const uint32_t kPow5[14] = {1,       5,        25,        125,       625,
                            3125,    15625,    78125,     390625,    1953125,
                            9765625, 48828125, 244140625, 1220703125};
// clang-format on

void MulPow5(Natural &b, int k)
{
    for (; k >= 13; k -= 13)
        MulAdd(b, kPow5[13], 0);
    if (k)
        MulAdd(b, kPow5[k], 0);
}

void ShiftLeft(Natural &dst, const Natural &src, int bits)
{
    int words = bits / 32, shift = bits % 32;
    if (!src.n) {
        dst.n = 0;
        return;
    }
    for (int i = 0; i < words; ++i)
        dst.w[i] = 0;
    uint32_t carry = 0;
    for (int i = 0; i < src.n; ++i) {
        uint64_t t = (uint64_t)src.w[i] << shift;
        dst.w[words + i] = (uint32_t)t | carry;
        carry = (uint32_t)(t >> 32);
    }
    dst.n = words + src.n;
    if (carry)
        dst.w[dst.n++] = carry;
}

int Compare(const Natural &a, const Natural &b)
{
    if (a.n != b.n)
        return a.n < b.n ? -1 : 1;
    for (int i = a.n - 1; i >= 0; --i)
        if (a.w[i] != b.w[i])
            return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

bool IsDigit(unsigned c)
{
    return c - '0' < 10u;
}

// clang-format off
const float kPow10f[11] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                           1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
// clang-format on

// clang-format off
const double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// clang-format on

float FloatFromBits(uint32_t bits)
{
    float f;
    memcpy(&f, &bits, sizeof f);
    return f;
}

// 200 digits are far more than any float midpoint has (under 120), so a
// dropped nonzero digit can only break an exact tie.
const int kScanDigits = 200;

struct ScanDigits {
    unsigned char d[kScanDigits];
    int n;
    bool sticky;
};

void Keep(ScanDigits &x, const unsigned char *from, const unsigned char *to)
{
    for (; from < to; ++from) {
        if (x.n < kScanDigits)
            x.d[x.n++] = (unsigned char)(*from - '0');
        else if (*from != '0')
            x.sticky = true;
    }
}

// The bit pattern of the float nearest to about m x 10^power: the double
// estimate errs by a few double units at most, far less than a float unit,
// so the nearest float lies within one pattern of it.
uint32_t EstimateBits(uint64_t m, int64_t power)
{
    double d = (double)m;
    for (; power > 22; power -= 22)
        d *= kPow10[22];
    for (; power < -22; power += 22)
        d /= kPow10[22];
    d = power < 0 ? d / kPow10[-power] : d * kPow10[power];
    float f = (float)d;
    uint32_t bits;
    memcpy(&bits, &f, sizeof bits);
    return bits;
}

// The float nearest to the exact value of the digits times 10^exponent:
// a binary search over the bit patterns around the estimate, comparing the
// value with each candidate's upper midpoint.
uint32_t SlowScan(const unsigned char *intBegin, const unsigned char *intEnd, const unsigned char *fracBegin,
                  const unsigned char *fracEnd, int64_t exponent, uint64_t estimateDigits, int64_t estimatePower)
{
    ScanDigits x;
    x.n = 0;
    x.sticky = false;
    int64_t top;  // the value is 0.digits x 10^top
    while (intBegin < intEnd && *intBegin == '0')
        ++intBegin;
    if (intBegin < intEnd) {
        top = intEnd - intBegin;
        Keep(x, intBegin, intEnd);
        Keep(x, fracBegin, fracEnd);
    } else {
        const unsigned char *p = fracBegin;
        while (p < fracEnd && *p == '0')
            ++p;
        top = -(int64_t)(p - fracBegin);
        Keep(x, p, fracEnd);
    }
    while (x.d[x.n - 1] == 0)
        --x.n;
    top += exponent;
    // 10^39 is past the rounding edge of FLT_MAX, 10^-46 below half the
    // smallest subnormal.
    if (top > 39)
        return 0x7F800000;
    if (top <= -46)
        return 0;
    int e10 = (int)top - x.n;

    Natural digits;
    digits.n = 0;
    int i = 0;
    for (; i + 9 <= x.n; i += 9) {
        uint32_t chunk = 0;
        for (int j = 0; j < 9; ++j)
            chunk = chunk * 10 + x.d[i + j];
        MulAdd(digits, 1000000000, chunk);
    }
    if (i < x.n) {
        uint32_t chunk = 0, scale = 1;
        for (; i < x.n; ++i) {
            chunk = chunk * 10 + x.d[i];
            scale *= 10;
        }
        MulAdd(digits, scale, chunk);
    }
    // value = digits x 5^e10 x 2^e10, midpoint = (2m+1) x 2^(e-1): each
    // side takes the powers of five and two that keep both integers.
    Natural pow5;
    pow5.w[0] = 1;
    pow5.n = 1;
    if (e10 >= 0)
        MulPow5(digits, e10);
    else
        MulPow5(pow5, -e10);

    uint32_t estimate = EstimateBits(estimateDigits, estimatePower);
    uint32_t lo = estimate > 2 ? estimate - 2 : 0;
    uint32_t hi = estimate < 0x7F800000 - 2 ? estimate + 2 : 0x7F800000;
    while (lo < hi) {
        uint32_t b = lo + (hi - lo) / 2;
        uint32_t field = b >> 23, m = b & 0x7FFFFF;
        int e = -149;
        if (field) {
            m |= 0x800000;
            e = (int)field - 150;
        }
        int shift = e - 1 - e10;
        Natural value, midpoint, odd = pow5;
        MulAdd(odd, 2 * m + 1, 0);
        ShiftLeft(value, digits, shift < 0 ? -shift : 0);
        ShiftLeft(midpoint, odd, shift > 0 ? shift : 0);
        int c = Compare(value, midpoint);
        if (c == 0 && x.sticky)
            c = 1;
        if (c < 0 || (c == 0 && !(b & 1)))
            hi = b;
        else
            lo = b + 1;
    }
    return lo;
}

}  // namespace

bool ScanNumberParts(const char *text, NumberParts *parts)
{
    const char *s = text;
    while (*s == ' ' || (*s >= '\t' && *s <= '\r'))
        ++s;
    parts->begin = s;
    parts->negative = *s == '-';
    if (*s == '-' || *s == '+')
        ++s;
    parts->digits = s;
    while (IsDigit(*s))
        ++s;
    parts->point = s;
    if (*s == '.')
        while (IsDigit(*++s))
            ;
    parts->fractionEnd = s;
    // Digits before the exponent: the integer's or the fraction's.
    if (parts->point == parts->digits && s - parts->point < 2)
        return false;
    parts->exponentNegative = false;
    if (*s == 'e' || *s == 'E') {
        ++s;
        parts->exponentNegative = *s == '-';
        if (*s == '-' || *s == '+')
            ++s;
    }
    parts->exponent = s;
    while (IsDigit(*s))
        ++s;
    parts->end = s;
    return true;
}

bool ScanNumber(const char *text, float *value)
{
    NumberParts parts;
    if (!ScanNumberParts(text, &parts))
        return false;
    bool negative = parts.negative;

    // The first 19 significant digits fit 64 bits; m x 10^e10 is the value
    // unless a later nonzero digit was dropped.
    uint64_t m = 0;
    int taken = 0;
    bool dropped = false;
    ptrdiff_t e10 = 0;
    const unsigned char *intBegin = (const unsigned char *)parts.digits, *intEnd = (const unsigned char *)parts.point;
    const unsigned char *fracBegin = intEnd + (intEnd < (const unsigned char *)parts.fractionEnd);
    const unsigned char *fracEnd = (const unsigned char *)parts.fractionEnd;
    for (const unsigned char *s = intBegin; s < fracEnd; ++s) {
        if (s == intEnd)
            continue;  // the point
        if (taken < 19) {
            m = m * 10 + (*s - '0');
            taken += m != 0;
            e10 -= s > intEnd;
        } else {
            e10 += s < intEnd;
            dropped |= *s != '0';
        }
    }

    // Capped far beyond any digit count memory can hold, so a capped
    // exponent still decides infinity or zero.
    int64_t exponent = 0;
    for (const char *s = parts.exponent; s < parts.end; ++s)
        if (exponent < 1000000000000000LL)
            exponent = exponent * 10 + (*s - '0');
    if (parts.exponentNegative)
        exponent = -exponent;

    if (!m) {
        *value = negative ? -0.0f : 0.0f;
        return true;
    }
    int64_t power = e10 + exponent;
    if (!dropped) {
        // Both operands exact, so the one float operation rounds correctly.
        if (m < (1u << 24) && power >= -10 && power <= 10) {
            float f = (float)(uint32_t)m;
            f = power < 0 ? f / kPow10f[-power] : f * kPow10f[power];
            *value = negative ? -f : f;
            return true;
        }
        // The correctly rounded double rounds to the right float unless it
        // landed on a float midpoint; its range is well inside normal floats.
        if (m < (1ull << 53) && power >= -22 && power <= 22) {
            double d = (double)m;
            d = power < 0 ? d / kPow10[-power] : d * kPow10[power];
            uint64_t bits;
            memcpy(&bits, &d, sizeof bits);
            if ((bits & 0x1FFFFFFF) != 0x10000000) {
                float f = (float)d;
                *value = negative ? -f : f;
                return true;
            }
        }
    }
    uint32_t bits = SlowScan(intBegin, intEnd, fracBegin, fracEnd, exponent, m, power);
    *value = FloatFromBits(bits | (negative ? 0x80000000u : 0));
    return true;
}

namespace {

// The leading digits of a double, 0.d[0]d[1]... x 10^point, d[0] nonzero.
struct Leading {
    unsigned char d[18];
    int n;
    int point;
};

void AddDigit(Leading &x, unsigned digit, bool integer)
{
    if (integer)
        ++x.point;
    else if (!x.n && !digit) {
        --x.point;
        return;
    }
    if (x.n < 18)
        x.d[x.n++] = (unsigned char)digit;
}

// width 9 for an inner chunk with its leading zeros, 0 for the top one.
void AddChunk(Leading &x, uint32_t chunk, int width, bool integer)
{
    char text[10];
    int n = 0;
    do {
        text[n++] = (char)(chunk % 10);
        chunk /= 10;
    } while (chunk || n < width);
    while (n)
        AddDigit(x, (unsigned)text[--n], integer);
}

// (high x 2^32 + low) / 10^9 and its remainder, for high below 10^9, where
// the quotient fits 32 bits: on i386 one divl, where the compiler would call
// the runtime's whole 64-bit division.
uint32_t DivideByBillion(uint32_t high, uint32_t low, uint32_t &remainder)
{
#if defined(__i386__)
    uint32_t quotient;
    __asm__("divl %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "rm"(1000000000u));
    return quotient;
#else
    uint64_t t = (uint64_t)high << 32 | low;
    remainder = (uint32_t)(t % 1000000000);
    return (uint32_t)(t / 1000000000);
#endif
}

void AddInteger(Leading &x, uint64_t v)
{
    uint32_t high = (uint32_t)(v >> 32);
    if (high) {
        uint32_t low;
        uint32_t quotient = DivideByBillion(high % 1000000000, (uint32_t)v, low);
        AddInteger(x, (uint64_t)(high / 1000000000) << 32 | quotient);
        AddChunk(x, low, 9, true);
    } else {
        AddChunk(x, (uint32_t)v, 0, true);
    }
}

// Places m x 2^bits in the limbs; m has at most 53 bits.
void SetShifted(uint32_t *w, uint64_t m, int bits, int limbs)
{
    int words = bits / 32, shift = bits % 32;
    memset(w, 0, limbs * sizeof *w);
    uint64_t low = (uint64_t)(uint32_t)m << shift;
    uint64_t high = ((m >> 32) << shift) | (low >> 32);
    uint32_t parts[3] = {(uint32_t)low, (uint32_t)high, (uint32_t)(high >> 32)};
    for (int i = 0; i < 3 && words + i < limbs; ++i)
        w[words + i] = parts[i];
}

// The first 18 significant digits of a finite nonzero magnitude, exactly.
void LeadingDigits(uint64_t bits, Leading &x)
{
    x.n = 0;
    x.point = 0;
    memset(x.d, 0, sizeof x.d);
    uint64_t m = bits & ((1ull << 52) - 1);
    int field = (int)(bits >> 52) & 0x7FF, e = -1074;
    if (field) {
        m |= 1ull << 52;
        e = field - 1075;
    }
    if (e >= 0) {
        if (e <= 11) {
            AddInteger(x, m << e);
            return;
        }
        Natural b;
        b.n = (53 + e + 31) / 32;
        SetShifted(b.w, m, e, b.n);
        while (!b.w[b.n - 1])
            --b.n;
        uint32_t chunks[36];
        int count = 0;
        while (b.n) {
            uint32_t r = 0;
            for (int i = b.n - 1; i >= 0; --i)
                b.w[i] = DivideByBillion(r, b.w[i], r);
            while (b.n && !b.w[b.n - 1])
                --b.n;
            chunks[count++] = r;
        }
        AddChunk(x, chunks[--count], 0, true);
        while (count)
            AddChunk(x, chunks[--count], 9, true);
        return;
    }
    int k = -e;
    if (k < 64 && m >> k)
        AddInteger(x, m >> k);
    uint64_t fraction = k < 64 ? m & ((1ull << k) - 1) : m;
    // fraction / 2^k as limbs / 2^(32 limbs): each multiplication by 10^9
    // carries the next nine digits out of the top limb.
    int limbs = (k + 31) / 32;
    uint32_t w[kLimbs];
    SetShifted(w, fraction, 32 * limbs - k, limbs);
    int low = 0;
    while (x.n < 18) {
        while (low < limbs && !w[low])
            ++low;
        if (low == limbs)
            break;
        AddChunk(x, MulLimbs(w + low, limbs - low, 1000000000, 0), 9, false);
    }
}

// Rounds digits [0, count) up by one unit of the last; true if all were 9.
bool RoundUp(unsigned char *d, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        if (d[i] != 9) {
            ++d[i];
            return false;
        }
        d[i] = 0;
    }
    return true;
}

const int kMaxDecimals = 20;
const int kMaxNumberText = 63;

int PutText(char *out, int n, const char *text)
{
    while (*text)
        out[n++] = *text++;
    return n;
}

// Mantissa with the given decimals, then e, a sign and two or more digits.
int ExponentText(const Leading &x, bool negative, int decimals, char *out)
{
    unsigned char d[17];
    memcpy(d, x.d, sizeof d);
    int exponent = x.point - 1;
    if (decimals + 1 < 17 && d[decimals + 1] >= 5 && RoundUp(d, decimals + 1)) {
        d[0] = 1;
        ++exponent;
    }
    int n = 0;
    if (negative)
        out[n++] = '-';
    out[n++] = (char)('0' + d[0]);
    if (decimals)
        out[n++] = '.';
    for (int i = 1; i <= decimals; ++i)
        out[n++] = (char)('0' + (i < 17 ? d[i] : 0));
    out[n++] = 'e';
    out[n++] = exponent < 0 ? '-' : '+';
    if (exponent < 0)
        exponent = -exponent;
    if (exponent >= 100)
        out[n++] = (char)('0' + exponent / 100);
    out[n++] = (char)('0' + exponent / 10 % 10);
    out[n++] = (char)('0' + exponent % 10);
    return n;
}

// The text of one %f conversion, at most 63 characters.
int NumberText(double v, int decimals, char *out)
{
    uint64_t bits;
    memcpy(&bits, &v, sizeof bits);
    bool negative = v < 0;
    if ((bits >> 52 & 0x7FF) == 0x7FF)
        return PutText(out, 0, bits & ((1ull << 52) - 1) ? "nan" : negative ? "-inf" : "inf");
    double magnitude = negative ? -v : v;

    // r: the significant digits of the value scaled by 10^decimals and
    // rounded, followed by `zeros` zeros; none for zero.
    unsigned char r[18];
    int count = 0, zeros = 0;
    Leading x;
    if (magnitude * kPow10[decimals] >= 0.4) {
        LeadingDigits(bits & ~(1ull << 63), x);
        if (x.d[17] >= 5 && RoundUp(x.d, 17)) {
            x.d[0] = 1;
            ++x.point;
        }
        int kept = x.point + decimals;
        if (kept >= 17) {
            memcpy(r, x.d, 17);
            count = 17;
            zeros = kept - 17;
        } else if (kept >= 0) {
            memcpy(r, x.d, kept);
            count = kept;
            if (x.d[kept] >= 5 && RoundUp(r, kept)) {
                r[0] = 1;
                count = 1;
                zeros = kept;
            }
        }
    }
    int total = count + zeros;
    int width = total > decimals ? total : decimals + 1;
    if (negative + width + (decimals > 0) > kMaxNumberText)
        return ExponentText(x, negative, decimals, out);
    int n = 0;
    if (negative)
        out[n++] = '-';
    int pad = width - total;
    for (int i = 0; i < width; ++i) {
        if (i == width - decimals)
            out[n++] = '.';
        int j = i - pad;
        out[n++] = (char)('0' + (j >= 0 && j < count ? r[j] : 0));
    }
    return n;
}

struct Output {
    char *buffer;
    size_t room;
    size_t length;
};

void Put(Output &out, const char *text, int n)
{
    for (int i = 0; i < n && out.length < out.room; ++i)
        out.buffer[out.length++] = text[i];
}

}  // namespace

size_t FormatText(char *buffer, size_t size, const char *format, ...)
{
    if (!size)
        return 0;
    Output out = {buffer, size - 1, 0};
    va_list args;
    va_start(args, format);
    for (const char *f = format; *f; ++f) {
        if (*f != '%') {
            Put(out, f, 1);
            continue;
        }
        const char *c = f + 1;
        char text[kMaxNumberText + 1];
        if (*c == '%') {
            Put(out, c, 1);
            f = c;
        } else if (*c == 'd') {
            int v = va_arg(args, int);
            unsigned u = v < 0 ? 0u - (unsigned)v : (unsigned)v;
            int n = sizeof text;
            do {
                text[--n] = (char)('0' + u % 10);
                u /= 10;
            } while (u);
            if (v < 0)
                text[--n] = '-';
            Put(out, text + n, (int)sizeof text - n);
            f = c;
        } else {
            int decimals = 6;
            if (*c == '.') {
                decimals = 0;
                for (++c; IsDigit((unsigned char)*c); ++c) {
                    decimals = decimals * 10 + (*c - '0');
                    if (decimals > kMaxDecimals)
                        decimals = kMaxDecimals;
                }
            }
            if (*c == 'l')
                ++c;
            if (*c == 'f') {
                Put(out, text, NumberText(va_arg(args, double), decimals, text));
                f = c;
            } else {
                // Not a conversion: the percent sign stands for itself.
                Put(out, f, 1);
            }
        }
    }
    va_end(args);
    buffer[out.length] = 0;
    return out.length;
}
