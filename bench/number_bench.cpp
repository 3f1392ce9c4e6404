// Scanning one field and formatting one result, per call, against the C
// library's strtof and snprintf on the same texts and values; e^x and ln x
// against its exp and log.
#include "exp_log.h"
#include "number.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// What users type into the pages: every one of these takes the scanner's
// exact fast paths.
const char *const TypedTexts[] = {
    "7", "100", "3.5", "0.001", "10000", "3950", "1.0", "-40", "7000000", "526.315796",
    "0.25", "12", "1.1", "140' 6.86\"", "  20", "0.0001",
};
// Exponents beyond 10^22 either way, which the scanner works out exactly on
// big integers.
const char *const FarTexts[] = {"1e-30", "6.02e23", "1.6e-19", "3.4e38", "1e-45", "8.85e-24"};

const double Values[] = {
    5033.069824, 0.227371, 31831928.0, 439.809998, 42.857143, 1686.86, 33620.603721, 87.719674,
    3415.644775, 0.000455, 1.0, -0.4475, 999.999989, 110.0, 1e20, 7.5,
};

// Exponents and ratios the thermistor page makes, from -30 C to 150 C and B
// from 2000 to 8000, and ratios of resistances.
const double Exponents[] = {
    0.0, -2.0583, 1.2156, 4.3171, -0.6821, 7.5106, -3.3409, 0.0123,
    2.6789, -5.9034, 0.4470, 11.2023, -1.0001, 3.3333, -8.1234, 5.5511,
};
const double Ratios[] = {
    0.1, 3.3620, 0.0697, 40.1859, 1.0, 0.5, 2.0, 12.5, 0.0123, 7.777, 100.0, 0.33, 1.0001, 0.9, 1234.5, 0.002,
};

template <size_t N> int CountOf(const char *const (&)[N]) { return int(N); }

const int Calls = 320000;  // per routine and round: a few tens of milliseconds
volatile double sink;

typedef double (*Timed)(const void *items, int count);

// Nanoseconds per call.
double PerCall(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count() / Calls * 1e9;
}

double ScanTessaly(const void *items, int count)
{
    const char *const *texts = static_cast<const char *const *>(items);
    auto start = std::chrono::steady_clock::now();
    float sum = 0;
    for (int i = 0; i < Calls; i++) {
        float value;
        ScanNumber(texts[i % count], &value);
        sum += value;
    }
    sink = sum;
    return PerCall(start);
}

double ScanLibrary(const void *items, int count)
{
    const char *const *texts = static_cast<const char *const *>(items);
    auto start = std::chrono::steady_clock::now();
    float sum = 0;
    for (int i = 0; i < Calls; i++)
        sum += strtof(texts[i % count], nullptr);
    sink = sum;
    return PerCall(start);
}

double FormatTessaly(const void *items, int count)
{
    const double *values = static_cast<const double *>(items);
    auto start = std::chrono::steady_clock::now();
    char buffer[64];
    size_t sum = 0;
    for (int i = 0; i < Calls; i++)
        sum += FormatText(buffer, sizeof buffer, "%f", values[i % count]) + buffer[0];
    sink = double(sum);
    return PerCall(start);
}

double FormatLibrary(const void *items, int count)
{
    const double *values = static_cast<const double *>(items);
    auto start = std::chrono::steady_clock::now();
    char buffer[64];
    size_t sum = 0;
    for (int i = 0; i < Calls; i++)
        sum += size_t(snprintf(buffer, sizeof buffer, "%f", values[i % count])) + buffer[0];
    sink = double(sum);
    return PerCall(start);
}

template <double (*Function)(double)> double Apply(const void *items, int count)
{
    const double *values = static_cast<const double *>(items);
    auto start = std::chrono::steady_clock::now();
    double sum = 0;
    for (int i = 0; i < Calls; i++)
        sum += Function(values[i % count]);
    sink = sum;
    return PerCall(start);
}

double LibraryExp(double x) { return exp(x); }
double LibraryLog(double x) { return log(x); }

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Both routines in turns, the first round a warm-up; prints the medians.
void Compare(const char *what, const char *build, const char *ours, Timed tessaly, const char *theirs,
             Timed library, const void *items, int count)
{
    const int rounds = 9;
    std::vector<double> a, b;
    for (int round = 0; round <= rounds; round++) {
        double x = tessaly(items, count), y = library(items, count);
        if (round) {
            a.push_back(x);
            b.push_back(y);
        }
    }
    double x = Median(a), y = Median(b);
    printf("%s (%s): %s %.1f ns, %s %.1f ns, ratio %.2f\n", what, build, ours, x, theirs, y, x / y);
}

}  // namespace

int main(int argc, char **argv)
{
    const char *build = argc > 1 ? argv[1] : "this build";
    Compare("scan one typed field", build, "ScanNumber", ScanTessaly, "strtof", ScanLibrary, TypedTexts,
            CountOf(TypedTexts));
    Compare("scan one field with a far exponent", build, "ScanNumber", ScanTessaly, "strtof", ScanLibrary,
            FarTexts, CountOf(FarTexts));
    Compare("format one result with %f", build, "FormatText", FormatTessaly, "snprintf", FormatLibrary, Values,
            int(sizeof Values / sizeof Values[0]));
    Compare("e^x of a thermistor exponent", build, "ExpRounded", Apply<ExpRounded>, "exp", Apply<LibraryExp>,
            Exponents, int(sizeof Exponents / sizeof Exponents[0]));
    Compare("ln x of a resistance ratio", build, "LnRounded", Apply<LnRounded>, "log", Apply<LibraryLog>, Ratios,
            int(sizeof Ratios / sizeof Ratios[0]));
    return 0;
}
