// Arguments for checking e^x and ln x, shared by the unit test (both builds,
// expected bits fixed here) and the native comparison with MPFR, which
// confirms every fixed value. Integer arithmetic and integer formatting
// only, so that both builds make the same arguments and the same texts.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

namespace exp_log_cases {

inline uint64_t BitsOf(double x)
{
    uint64_t u;
    memcpy(&u, &x, sizeof u);
    return u;
}

inline double FromBitsOf(uint64_t u)
{
    double x;
    memcpy(&x, &u, sizeof x);
    return x;
}

// SplitMix64: the same numbers on every target.
struct Random {
    uint64_t state;
    uint64_t Next()
    {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // uniform in [low, high), from 53 random bits
    double Uniform(double low, double high)
    {
        return low + (high - low) * (static_cast<double>(Next() >> 11) * 0x1p-53);
    }
};

// FNV-1a over 64-bit words and over texts.
struct Checksum {
    uint64_t value = 0xcbf29ce484222325ull;
    void Add(uint64_t word)
    {
        for (int i = 0; i < 8; i++) {
            value ^= (word >> (8 * i)) & 0xff;
            value *= 0x100000001b3ull;
        }
    }
    void Add(const std::string &text)
    {
        for (unsigned char c : text) {
            value ^= c;
            value *= 0x100000001b3ull;
        }
        Add(0);
    }
};

// The i-th argument of a sweep: any double; the whole range of e^x; the
// exponents and ratios the thermistor page makes; near 1; subnormals.
inline double SweepArgument(Random &random, int i)
{
    switch (i % 6) {
    case 0:
        return FromBitsOf(random.Next());
    case 1:
        return random.Uniform(-746, 710);
    case 2:
        return random.Uniform(-40, 40);
    case 3:
        return FromBitsOf(random.Next() % 0x47f0000000000000ull);  // positive, up to 2^128
    case 4:
        return 1 + random.Uniform(-0x1p-6, 0x1p-6) * FromBitsOf((1023 - random.Next() % 50) << 52);
    default:
        return FromBitsOf(random.Next() >> 12);  // subnormal
    }
}

const int SweepLength = 1000000;
const uint64_t SweepSeed = 20261222;
// FNV-1a of the bits of e^x and ln x over the sweep, in that order.
const uint64_t SweepChecksum = 0x6205e9529572698ull;

// Results checked bit for bit: near a midpoint of two doubles (found by a
// search with MPFR, or made so, as e^(2^-26) and ln(1 - 2^-52)), the overflow
// and underflow thresholds, subnormal results, tiny arguments, ln near 1,
// of subnormals and of powers of two, and the special cases.
struct HardCase {
    bool ln;
    uint64_t x, expected;
};

// clang-format off
const HardCase HardCases[] = {
//   ln     argument               result
    {false, 0x0000000000000000ull, 0x3ff0000000000000ull},  // e^0 = 1 exactly
    {false, 0x8000000000000000ull, 0x3ff0000000000000ull},  // e^-0 = 1
    {false, 0x7ff0000000000000ull, 0x7ff0000000000000ull},  // overflow of infinity
    {false, 0xfff0000000000000ull, 0x0000000000000000ull},  // 0
    {false, 0x7ff8000000000000ull, 0x7ff8000000000000ull},  // NaN
    {false, 0x3ff0000000000000ull, 0x4005bf0a8b145769ull},  // e
    {false, 0x3c90000000000000ull, 0x3ff0000000000000ull},  // the largest argument whose e^x is 1 from above
    {false, 0xbc90000000000000ull, 0x3ff0000000000000ull},  // and from below
    {false, 0x3ca0000000000000ull, 0x3ff0000000000001ull},  // 1 + 2^-52: the bound is not symmetric
    {false, 0xbca0000000000000ull, 0x3fefffffffffffffull},  // 1 - 2^-53
    {false, 0x0000000000000001ull, 0x3ff0000000000000ull},  // the least subnormal argument
    {false, 0x3e50000000000000ull, 0x3ff0000004000001ull},  // 1 + 2^-26 + 2^-53 + 2^-79.6: near a midpoint
    {false, 0xbe40000000000000ull, 0x3feffffffc000000ull},  // near 1 from below
    {false, 0x40862e42fefa39efull, 0x7fefffffffffff2aull},  // the largest finite result
    {false, 0x40862e42fefa39f0ull, 0x7ff0000000000000ull},  // the least overflowing argument
    {false, 0x4086300000000000ull, 0x7ff0000000000000ull},  // 709.8 and above: infinite at once
    {false, 0xc086232bdd7abcd2ull, 0x001000000000007cull},  // near the least normal result
    {false, 0xc086232bdd7abcd3ull, 0x000ffffffffffe7cull},  // subnormal
    {false, 0xc086200000000000ull, 0x0017c8ab2288c9abull},  // subnormal result
    {false, 0xc087000000000000ull, 0x0000000000001215ull},  // subnormal result, few bits
    {false, 0xc0874910d52d3051ull, 0x0000000000000001ull},  // the least subnormal
    {false, 0xc0874910d52d3052ull, 0x0000000000000000ull},  // underflow to 0
    {false, 0xc08749999999999aull, 0x0000000000000000ull},  // -745.2: 0 at once
    {false, 0xc0807810878afb0full, 0x1069c72c2aa7b172ull},  // within 2^-23.8 ulp of a midpoint
    {false, 0x4042a1a486fc86aaull, 0x434b13466c8d9fc9ull},  // within 2^-23.4 ulp of a midpoint
    {false, 0xc022465f3c400fb0ull, 0x3f1c3259036f522dull},  // within 2^-23.0 ulp of a midpoint
    {false, 0x4083b917b6d8baa2ull, 0x78d739a0382cc757ull},  // within 2^-22.9 ulp of a midpoint
    {false, 0xbcea7ffffcf27ff2ull, 0x3fefffffffffffe6ull},  // within 2^-22.4 ulp of a midpoint
    {false, 0xbffabef1b52dfea1ull, 0x3fc80e8316955e9cull},  // within 2^-21.9 ulp of a midpoint
    {false, 0xc0864e9d70ae9e06ull, 0x000011f1e9475010ull},  // subnormal, within 2^-21.8 ulp of a midpoint
    {false, 0x4016b573c6ab1656ull, 0x4072421524b453caull},  // the exponent of the first state of the issue
    {false, 0xbf9796f0704fb299ull, 0x3fef4570b50d44a9ull},  // the exponent of the second
    {true, 0x0000000000000000ull, 0xfff0000000000000ull},  // -inf
    {true, 0x8000000000000000ull, 0xfff0000000000000ull},  // -inf
    {true, 0xbff0000000000000ull, 0x7ff8000000000000ull},  // NaN
    {true, 0xfff0000000000000ull, 0x7ff8000000000000ull},  // NaN
    {true, 0x8000000000000001ull, 0x7ff8000000000000ull},  // NaN
    {true, 0x7ff0000000000000ull, 0x7ff0000000000000ull},  // inf
    {true, 0x7ff8000000000000ull, 0x7ff8000000000000ull},  // NaN
    {true, 0x3ff0000000000000ull, 0x0000000000000000ull},  // 0 exactly
    {true, 0x4000000000000000ull, 0x3fe62e42fefa39efull},  // ln 2
    {true, 0x3fe0000000000000ull, 0xbfe62e42fefa39efull},  // -ln 2
    {true, 0x7fe0000000000000ull, 0x408628b76e3a7b61ull},  // a power of two
    {true, 0x0010000000000000ull, 0xc086232bdd7abcd2ull},  // the least normal
    {true, 0x0000000000000001ull, 0xc0874385446d71c3ull},  // the least subnormal
    {true, 0x000fffffffffffffull, 0xc086232bdd7abcd2ull},  // the greatest subnormal
    {true, 0x7fefffffffffffffull, 0x40862e42fefa39efull},  // the greatest double
    {true, 0x3feffffffffffffeull, 0xbcb0000000000001ull},  // 1 - 2^-52: within 2^-53 ulp of a midpoint
    {true, 0x3fefffffffffffffull, 0xbca0000000000000ull},  // 1 - 2^-53
    {true, 0x3ff0000000000001ull, 0x3cafffffffffffffull},  // 1 + 2^-52
    {true, 0x3ff0000000000006ull, 0x3cd7fffffffffffcull},  // within 2^-47.8 ulp of a midpoint
    {true, 0x3feffffffffffff4ull, 0xbcd8000000000005ull},  // within 2^-47.8 ulp of a midpoint
    {true, 0x4005bf0a8b145769ull, 0x3ff0000000000000ull},  // the double nearest e
    {true, 0x15c2c4b60b5fb6d9ull, 0xc07d3b6fa9121241ull},  // within 2^-22.6 ulp of a midpoint
    {true, 0x4262c84ef5d185c7ull, 0x403b316d5498b841ull},  // within 2^-22.4 ulp of a midpoint
    {true, 0x3feff0a8b9efa4b8ull, 0xbf5eb5e93aff45d2ull},  // near 1, within 2^-21.4 ulp of a midpoint
    {true, 0x3ff00f9752c55685ull, 0x3f6f1f7e0fbc5197ull},  // near 1, within 2^-21.0 ulp of a midpoint
    {true, 0x000b2a844735a29eull, 0xc086260c8c153c3bull},  // subnormal, within 2^-20.8 ulp of a midpoint
    {true, 0x58906f6d8d5539a4ull, 0x407112077ea7e132ull},  // within 2^-20.4 ulp of a midpoint
};
// clang-format on

// A thermistor page's state as typed: the computed quantity, by its name in
// the page description and tessaly-calc, and the four fields.
struct ThermistorState {
    const char *computed;
    std::string r25, temperature, resistance, beta;
};

// "<digits>.<three digits>e<exponent>", from integers only
inline std::string Decimal(Random &random, int lowExponent, int highExponent, bool negative)
{
    char text[40];
    unsigned whole = 1 + static_cast<unsigned>(random.Next() % 9);
    unsigned fraction = static_cast<unsigned>(random.Next() % 1000);
    int exponent =
        lowExponent + static_cast<int>(random.Next() % static_cast<unsigned>(highExponent - lowExponent + 1));
    snprintf(text, sizeof text, "%s%u.%03ue%d", negative ? "-" : "", whole, fraction, exponent);
    return text;
}

inline ThermistorState RandomThermistorState(Random &random)
{
    static const char *const Computed[] = {"temperature", "resistance", "beta"};
    ThermistorState state;
    state.computed = Computed[random.Next() % 3];
    state.r25 = Decimal(random, 0, 11, false);
    char text[40];
    unsigned hundredths = static_cast<unsigned>(random.Next() % 30000);  // -60.00 to 239.99
    bool below = hundredths < 6000;
    unsigned magnitude = below ? 6000 - hundredths : hundredths - 6000;
    snprintf(text, sizeof text, "%s%u.%02u", below ? "-" : "", magnitude / 100, magnitude % 100);
    state.temperature = text;
    state.resistance = Decimal(random, -2, 12, false);
    snprintf(text, sizeof text, "%u.%02u", 100 + static_cast<unsigned>(random.Next() % 9900),
             static_cast<unsigned>(random.Next() % 100));
    state.beta = text;
    return state;
}

// The state as one line of tessaly-calc batch.
inline std::string BatchLine(const ThermistorState &state)
{
    return std::string("thermistor --compute ") + state.computed + " --r25 " + state.r25 + " --temperature " +
           state.temperature + " --resistance " + state.resistance + " --beta " + state.beta + "\n";
}

// The checksum of the values of batch's text output, one "QUANTITY VALUE" a
// line, as of the same texts read from the page.
inline uint64_t BatchChecksum(const std::string &output)
{
    Checksum sum;
    size_t start = 0;
    for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        size_t space = output.find(' ', start);
        sum.Add(output.substr(space < end ? space + 1 : end, space < end ? end - space - 1 : 0));
    }
    return sum.value;
}

const int ThermistorStates = 100000;
const uint64_t ThermistorSeed = 298150;
// FNV-1a of the texts the page writes for the states, and for the first
// WindowStates of them, which the end-to-end test gives the real window.
const uint64_t ThermistorChecksum = 0x74d2d280a4c786ecull;
const int WindowStates = 300;
const uint64_t WindowChecksum = 0xd4c1f0eda67d9272ull;

}  // namespace exp_log_cases
