// Correctly rounded e^x and ln x in two steps. The fast step works in
// double-double (Dekker's products, Knuth's sums: exact without a fused
// multiply-add) to a proven error bound, and returns its result when both
// ends of the bound round to the same double. The rest, one argument in
// tens of thousands, and the arguments whose results leave the normal range,
// take the exact step: 256-bit fixed point, error below 2^-240 of the
// result, far inside the 2^-122 that the published hardest cases of e^x and
// ln x in double precision need; neither function is ever exactly a midpoint
// (Lindemann) but at the cases answered first, so no tie occurs.
#include "exp_log.h"

#include <stdint.h>
#include <string.h>

namespace {

const uint64_t FractionBits = (1ull << 52) - 1;

uint64_t DoubleBits(double x)
{
    uint64_t u;
    memcpy(&u, &x, sizeof u);
    return u;
}

double DoubleFromBits(uint64_t u)
{
    double x;
    memcpy(&x, &u, sizeof x);
    return x;
}

double Magnitude(double x)
{
    return __builtin_fabs(x);
}

const double Infinity = __builtin_inf();

struct Pair {
    double hi, lo;
};

Pair TwoSum(double a, double b)
{
    double s = a + b, bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Exact when a is 0 or its exponent is at least b's.
Pair FastTwoSum(double a, double b)
{
    double s = a + b;
    return {s, b - (s - a)};
}

void Split(double a, double &hi, double &lo)
{
    double c = 134217729.0 * a;  // 2^27 + 1
    hi = c - (c - a);
    lo = a - hi;
}

Pair TwoProduct(double a, double b)
{
    double p = a * b, ah, al, bh, bl;
    Split(a, ah, al);
    Split(b, bh, bl);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// 2^(j/32) = TableHi[j] + TableLo[j] within 2^-78.
// clang-format off
const double TableHi[32] = {
    0x1.0000000000000p+0, 0x1.059b0d3158574p+0, 0x1.0b5586cf9890fp+0, 0x1.11301d0125b51p+0,
    0x1.172b83c7d517bp+0, 0x1.1d4873168b9aap+0, 0x1.2387a6e756238p+0, 0x1.29e9df51fdee1p+0,
    0x1.306fe0a31b715p+0, 0x1.371a7373aa9cbp+0, 0x1.3dea64c123422p+0, 0x1.44e086061892dp+0,
    0x1.4bfdad5362a27p+0, 0x1.5342b569d4f82p+0, 0x1.5ab07dd485429p+0, 0x1.6247eb03a5585p+0,
    0x1.6a09e667f3bcdp+0, 0x1.71f75e8ec5f74p+0, 0x1.7a11473eb0187p+0, 0x1.82589994cce13p+0,
    0x1.8ace5422aa0dbp+0, 0x1.93737b0cdc5e5p+0, 0x1.9c49182a3f090p+0, 0x1.a5503b23e255dp+0,
    0x1.ae89f995ad3adp+0, 0x1.b7f76f2fb5e47p+0, 0x1.c199bdd85529cp+0, 0x1.cb720dcef9069p+0,
    0x1.d5818dcfba487p+0, 0x1.dfc97337b9b5fp+0, 0x1.ea4afa2a490dap+0, 0x1.f50765b6e4540p+0,
};
// clang-format on
// clang-format off
const float TableLo[32] = {
    0,                0x1.d73e2ap-55,  0x1.8a62e4p-54,  -0x1.6c5104p-54, -0x1.19041cp-55, 0x1.e016e0p-54,
    0x1.9b07ecp-54,   0x1.612e8ap-55,  0x1.6f46aep-55,  -0x1.63aeacp-54, 0x1.ada092p-55,  0x1.89b7a0p-59,
    0x1.d4397ap-56,   -0x1.07abe2p-55, 0x1.6324c0p-54,  -0x1.383c18p-54, -0x1.bdd342p-54, -0x1.16e478p-55,
    -0x1.41577ep-55,  -0x1.d4c1dep-54, 0x1.6e9f16p-54,  -0x1.75fc78p-57, 0x1.c7c46cp-56,  -0x1.d2f6eep-54,
    0x1.7a1cd4p-54,   -0x1.5584f8p-56, 0x1.110658p-55,  0x1.503cbep-56,  0x1.2ed02ep-55,  -0x1.1a5cd4p-54,
    -0x1.e9c232p-54,  0x1.9d3e12p-54,
};
// clang-format on

// Taylor's coefficients: e^r's from r^8 to r^3, ln(1 + z)'s from z^4 to z^11.
const double ExpTaylor[6] = {1 / 40320.0, 1 / 5040.0, 1 / 720.0, 1 / 120.0, 1 / 24.0, 1 / 6.0};
const double LnSeries[8] = {-1 / 4.0, 1 / 5.0, -1 / 6.0, 1 / 7.0, -1 / 8.0, 1 / 9.0, -1 / 10.0, 1 / 11.0};

// ln's j for m's top 6 fraction bits t, as (j0 + 1) 1024 - n: j is j0 (its value
// at 1 + t/64) till the next 10 bits reach n, the nearest to 2^((j0 + 1/2)/32)
// (n = 1024: never), and j0 + 1 from there.
// clang-format off
const uint16_t Choice[64] = {
    310,   1024,  1932,  2497,  3072,  4054,  4554,  5120,  6044,  6476,  7168,  7896,  8255,  9216,  9602,  10240,
    10911, 11264, 12182, 12389, 13312, 13580, 14336, 14729, 15360, 15836, 16384, 16901, 17408, 17921, 18432, 18897,
    19456, 19826, 20480, 20709, 21504, 21544, 22528, 22528, 23354, 23552, 24089, 24576, 24774, 25600, 25600, 26430,
    26624, 27009, 27648, 27648, 28557, 28672, 29026, 29696, 29696, 30461, 30720, 30814, 31744, 31744, 32132, 32768,
};
// clang-format on

double Horner(const double *coefficients, int count, double x)
{
    double sum = coefficients[0];
    for (int i = 1; i < count; i++)
        sum = sum * x + coefficients[i];
    return sum;
}

// ln2/32 = C1 + C2 within 2^-98; C1 has 37 bits, so k*C1 is exact for |k| < 2^16.
const double C1 = 0x1.62e42fefa0000p-6;
const double C2 = 0x1.cf79abc9e3b3ap-45;
const double InvC = 0x1.71547652b82fep+5;  // 32/ln2

Pair TwoSquare(double a)
{
    double p = a * a, hi, lo;
    Split(a, hi, lo);
    return {p, ((hi * hi - p) + 2 * hi * lo) + lo * lo};
}

// The exact step: unsigned fixed point, 32 integer and 256 fraction bits,
// limb 0 lowest; sums wrap, so a negative value is its two's complement.
const int Limbs = 9;
typedef uint32_t Fixed[Limbs];

const Fixed Ln2Fixed = {0x8baafa2c, 0x8a0d175b, 0x7298b62d, 0x40f34326, 0x03f2f6af,
                        0xc9e3b398, 0xd1cf79ab, 0xb17217f7, 0};

int Bit(const Fixed a, int position)
{
    return position < 0 ? 0 : a[position >> 5] >> (position & 31) & 1;
}

void SetBit(Fixed a, int position)
{
    a[position >> 5] |= 1u << (position & 31);
}

bool IsZero(const Fixed a)
{
    uint32_t any = 0;
    for (int i = 0; i < Limbs; i++)
        any |= a[i];
    return !any;
}

bool IsNegative(const Fixed a)
{
    return a[Limbs - 1] >> 31;
}

void SetInteger(Fixed a, uint32_t n)
{
    for (int i = 0; i < Limbs; i++)
        a[i] = 0;
    a[Limbs - 1] = n;
}

// out = a + b, or a - b.
void Add(const Fixed a, const Fixed b, Fixed out, bool subtract)
{
    uint32_t flip = subtract ? ~0u : 0;
    uint64_t carry = subtract;
    for (int i = 0; i < Limbs; i++) {
        carry += (uint64_t)a[i] + (b[i] ^ flip);
        out[i] = (uint32_t)carry;
        carry >>= 32;
    }
}

// out = a b, truncated to 256 fraction bits; a and b nonnegative.
void Multiply(const Fixed a, const Fixed b, Fixed out)
{
    uint32_t full[2 * Limbs] = {};
    for (int i = 0; i < Limbs; i++) {
        uint64_t carry = 0;
        for (int j = 0; j < Limbs; j++) {
            carry += (uint64_t)a[i] * b[j] + full[i + j];
            full[i + j] = (uint32_t)carry;
            carry >>= 32;
        }
        full[i + Limbs] = (uint32_t)carry;
    }
    for (int i = 0; i < Limbs; i++)
        out[i] = full[i + Limbs - 1];
}

// out = a / n, truncated, for n < 2^16: by 16-bit digits, so that no 64-bit
// division (a runtime call on i686) is needed.
void Divide(const Fixed a, uint32_t n, Fixed out)
{
    uint32_t rest = 0;
    for (int i = Limbs - 1; i >= 0; i--) {
        uint32_t high = rest << 16 | a[i] >> 16;
        uint32_t low = (high % n) << 16 | (a[i] & 0xffff);
        out[i] = (high / n) << 16 | low / n;
        rest = low % n;
    }
}

// a = a + k ln2, or a - k ln2, for |k| < 2^31.
void AddLn2Times(Fixed a, int k, bool subtract)
{
    Fixed t;
    SetInteger(t, k < 0 ? -k : k);
    Multiply(t, Ln2Fixed, t);
    Add(a, t, a, subtract);
}

// Adds to sum, which holds a series' first term a, its further terms till
// they vanish: a x^i / (n (n+1) ... (n+i-1)) for e^x's (step 1), and
// a x^i / (n + (i-1) step) for atanh's (step 2).
void AddSeries(Fixed sum, const Fixed x, uint32_t n, uint32_t step)
{
    Fixed term, t;
    memcpy(term, sum, sizeof term);
    for (;; n += step) {
        Multiply(term, x, term);
        Divide(term, n, t);
        if (IsZero(t))
            break;
        Add(sum, t, sum, false);
        if (step == 1)
            memcpy(term, t, sizeof t);
    }
}

// a 2^scale, a > 0, rounded to nearest by the bit after the last kept one:
// normal, subnormal, 0 or infinite.
double ToDouble(const Fixed a, int scale)
{
    int top = 32 * Limbs - 1;
    while (!Bit(a, top))
        top--;
    uint64_t head = 0;
    for (int i = 0; i < 64; i++)
        head = head << 1 | Bit(a, top - i);
    int exponent = top + scale;  // the value is in [2^exponent, 2^(exponent+1))
    if (exponent > 1023)
        return Infinity;
    int kept = exponent < -1022 ? exponent + 1075 : 53;
    if (kept < 0)
        return 0;
    uint64_t rounded = ((head >> (63 - kept)) + 1) >> 1;  // a carry out moves the exponent up
    return DoubleFromBits(kept < 53 ? rounded : ((uint64_t)(exponent + 1022) << 52) + rounded);
}

// e^x = 2^k e^r, 0 <= r < ln2, by Taylor's series; for 2^-54 < |x| < 746.
double ExpExact(double x)
{
    uint64_t u = DoubleBits(x);
    Fixed r = {}, t = {}, sum;
    int last = (int)(u >> 52 & 0x7ff) - 1075 + 256;  // the position of x's last bit
    uint64_t significand = (u & FractionBits) | 1ull << 52;
    for (int i = 0; i < 53; i++)
        if (significand >> i & 1)
            SetBit(r, last + i);
    if (x < 0)
        Add(t, r, r, true);
    double estimate = x * (InvC / 32);
    int k = (int)estimate - (estimate < 0);  // floor, or one less at an integer
    AddLn2Times(r, k, k >= 0);
    for (;;) {  // the estimate may be one off
        if (IsNegative(r)) {
            AddLn2Times(r, 1, false);
            k--;
            continue;
        }
        Add(r, Ln2Fixed, t, true);
        if (IsNegative(t))
            break;
        memcpy(r, t, sizeof r);
        k++;
    }
    SetInteger(sum, 1);
    AddSeries(sum, r, 1, 1);
    return ToDouble(sum, k - 256);
}

// ln x = e ln2 + 2 atanh(s), s = (m - 1)/(m + 1) <= 1/3, x = m 2^e, 1 <= m < 2;
// for positive finite x other than 1.
double LnExact(double x)
{
    uint64_t u = DoubleBits(x);
    int e = (int)(u >> 52) - 1023;
    uint64_t m = u & FractionBits;
    if (e == -1023)
        for (e = -1022; !(m >> 52); e--)
            m <<= 1;
    m |= 1ull << 52;
    uint64_t divisor = m + (1ull << 52), rest = m - (1ull << 52);
    Fixed s = {}, square, sum, t;
    for (int i = 255; i >= 0; i--) {
        rest <<= 1;
        if (rest >= divisor) {
            rest -= divisor;
            SetBit(s, i);
        }
    }
    Multiply(s, s, square);
    AddSeries(s, square, 3, 2);
    Add(s, s, sum, false);
    SetInteger(t, 0);
    AddLn2Times(t, e, false);
    Add(t, sum, t, e < 0);  // for e < 0: |e| ln2 - ln m > 0
    double y = ToDouble(t, -256);
    return e < 0 ? -y : y;
}

}  // namespace

// x = (32 m + j) ln2/32 + r, |r| <= ln2/64 + 2^-40, e^x = 2^m 2^(j/32) e^r.
// The error of the unscaled value (in [0.98, 2)) is below 2^-71.5:
//   r = rh + rl within 2^-82 (C1, C2 and the rounding of k C2);
//   e^r - 1 = rh + rh^2/2 + rl (1 + rh + rh^2/2) + rh^3 P(rh) within 2^-72.7,
//   P Taylor's to degree 8 (2^-77.2 left out; 5 roundings, 2^-72.9);
//   the table 2^-78, the double-double sums 2^-100.
double ExpRounded(double x)
{
    if (!(Magnitude(x) > 0x1p-54 && Magnitude(x) < 709.8)) {
        if (x != x)
            return x + x;
        if (Magnitude(x) <= 0x1p-54)  // within half an ulp of 1, on either side
            return 1;
        if (x > 0)
            return Infinity;
        if (x < -745.2)  // below half the least subnormal
            return 0;
    }
    double kd = (x * InvC + 0x1.8p52) - 0x1.8p52;  // nearest integer
    int k = (int)kd;
    Pair r = TwoSum(x - kd * C1, kd * -C2);  // the first difference is exact (Sterbenz)
    Pair square = TwoSquare(r.hi);
    double tail = square.hi * r.hi * Horner(ExpTaylor, 6, r.hi);
    Pair p = FastTwoSum(r.hi, 0.5 * square.hi);
    double pLo = p.lo + (0.5 * square.lo + (r.lo + (r.lo * p.hi + tail)));
    int j = k & 31, m = k >> 5;
    double th = TableHi[j], tl = TableLo[j];
    Pair a = TwoProduct(th, p.hi);
    Pair h = FastTwoSum(th, a.hi);
    double lo = h.lo + (a.lo + (tl + (th * pLo + tl * p.hi)));
    const double Bound = 0x1p-70;
    double up = h.hi + (lo + Bound), down = h.hi + (lo - Bound);
    if (up == down && m >= -1021 && m <= 1023)
        return DoubleFromBits(DoubleBits(up) + ((uint64_t)m << 52));  // no rounding in the normal range
    return ExpExact(x);
}

// x = 2^e m, m = 2^(j/32) (1 + z), |z| < 0.0109, ln x = (32 e + j) ln2/32 + ln(1 + z);
// j = round(32 log2 m), from m's top 16 bits by Choice: off by one only within
// 2^-17 of a half, 2^((j + 1/2)/32).
// z = zh + zl within 2^-78.5 (the table), zh exact, |zl| < 2^-52.1: left
// unnormalized, so that the series need not wait for zl.
// The error is below 2^-71.1 of the result when 32 e + j = 0, where zl = 0,
// and below 2^-77 otherwise, where the result is above 2^-6.546, so below
// 2^-70.4 of it; the test's 2^-69 leaves room for its own roundings:
//   ln(1+z) = zh - zh^2/2 + zh^3/3 + zh^4 P(zh) + zl (1 - zh + zh^2 - zh^3 + zh^4):
//   P to degree 7 (2^-81.8 left out) by Estrin's scheme, its coefficients,
//   its roundings and those of zh^4 2^-78.3; zl's terms left out 2^-84.7;
//   zh^3/3 exact to 2^-99; the roundings of the sums 2^-79.4.
// Each rounding is bounded by u |result| for its operands' bounds at |zh| = 0.0109;
// every bound grows with |zh| faster than |zh| does, so the relative
// bound for 32 e + j = 0 holds at smaller |zh| too.
double LnRounded(double x)
{
    int e = 0;
    double normal = x;
    if (!(x >= 0x1p-1022 && x < Infinity)) {  // 1 needs no case of its own: z = 0 gives 0
        if (x != x)
            return x + x;
        if (x < 0)
            return __builtin_nan("");
        if (x == 0)
            return -Infinity;
        if (x == Infinity)
            return x;
        normal *= 0x1p54;
        e = -54;
    }
    uint64_t u = DoubleBits(normal);
    e += (int)(u >> 52) - 1023;
    uint32_t high = (uint32_t)(u >> 32);
    int j = (Choice[high >> 14 & 63] + (high >> 4 & 1023)) >> 10;  // 0 to 32
    double half = j ? 0.5 : 1.0;                                   // 2^(-j/32) = 2^((32-j)/32) / 2
    double m = DoubleFromBits((u & FractionBits) | 0x3ff0000000000000ull) * half;
    Pair p = TwoProduct(m, TableHi[-j & 31]);
    double zh = p.hi - 1;  // exact (Sterbenz)
    double zl = p.lo + m * TableLo[-j & 31];
    Pair square = TwoSquare(zh);
    double z2 = square.hi, z4 = z2 * z2;
    const double *c = LnSeries;
    double series =
        ((c[0] + c[1] * zh) + (c[2] + c[3] * zh) * z2) + ((c[4] + c[5] * zh) + (c[6] + c[7] * zh) * z2) * z4;
    double tail = z4 * series;
    Pair cube = TwoProduct(zh, z2);
    double cubeHi, cubeLo;
    Split(cube.hi, cubeHi, cubeLo);
    const double Third = 0x1.5555558p-2, ThirdLo = -0x1.5555555555555p-29;  // 1/3 within 2^-82; 26 bits
    Pair a = FastTwoSum(zh, -0.5 * z2);
    Pair b = FastTwoSum(a.hi, cubeHi * Third);  // the product is exact
    double kd = 32 * e + j;
    Pair h = FastTwoSum(kd * C1, b.hi);
    // Summed in the order the terms come in: zh^3/3's low part last.
    double early = (a.lo + (cubeLo * Third + cube.hi * ThirdLo)) + tail;
    double late = b.lo + (kd * C2 + (zl * ((1 - zh) + ((z2 + z4) - cube.hi)) - 0.5 * square.lo));
    double lo = (early + late) + (h.lo + (cube.lo + zh * square.lo) * Third);
    double bound = Magnitude(h.hi) * 0x1p-69;
    double up = h.hi + (lo + bound), down = h.hi + (lo - bound);
    if (up == down)
        return up;
    return LnExact(x);
}
