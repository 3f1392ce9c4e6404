// Scanning one field and formatting one result, per call, against the C
// library's strtof and snprintf on the same texts and values; in the 32-bit
// build also against msvcrt's own strtod and _snprintf, which mingw-w64's
// headers replace with its own. Then one whole OK of each page (read the
// fields, compute, format, write the result) against one snprintf, and e^x
// and ln x against the C library's exp and log (and msvcrt's in the 32-bit
// build), each in three loops: the results summed, stored to an array, and
// each call's argument waiting on the last call's result; beside the cost
// of each loop alone, around a call that gives back its argument.
//
// Every routine's results are checked first against a table or the C
// library, so a figure is never that of a path that went wrong.
// Each figure is printed as one line, fields separated by tabs:
//   measure, Tessaly's routine, its ns per call, the platform's, its ns
// or, for a loop alone, the measure, what it calls and its ns; which
// tools/bench.sh gathers over several runs into ranges.
// Usage: number_bench [--quick] [--exp-log] [BUILD]
// --quick makes a hundred times fewer calls (the rows, not the figures);
// --exp-log measures e^x and ln x alone.
#include "calculators.h"
#include "exp_log.h"
#include "number.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// What users type into the pages: every one of these takes the scanner's
// exact fast paths.
const char *const TypedTexts[] = {
    "7",       "100",        "3.5",  "0.001", "10000", "3950",        "1.0",  "-40",
    "7000000", "526.315796", "0.25", "12",    "1.1",   "140' 6.86\"", "  20", "0.0001",
};
// Exponents beyond 10^22 either way, which the scanner works out exactly on
// big integers.
const char *const FarTexts[] = {"1e-30", "6.02e23", "1.6e-19", "3.4e38", "1e-45", "8.85e-24"};
// What they scan to: the compiler rounds these literals to the nearest float.
const float TypedValues[] = {
    7, 100, 3.5f, 0.001f, 10000, 3950, 1, -40, 7000000, 526.315796f, 0.25f, 12, 1.1f, 140, 20, 0.0001f,
};
const float FarValues[] = {1e-30f, 6.02e23f, 1.6e-19f, 3.4e38f, 1e-45f, 8.85e-24f};

const double Values[] = {
    5033.069824, 0.227371, 31831928.0, 439.809998, 42.857143,  1686.86, 33620.603721, 87.719674,
    3415.644775, 0.000455, 1.0,        -0.4475,    999.999989, 110.0,   1e20,         7.5,
};
// Their texts: the digits of the value to 17 significant digits, rounded
// half up at the sixth decimal.
const char *const ValueTexts[] = {
    "5033.069824", "0.227371",     "31831928.000000", "439.809998",  "42.857143",
    "1686.860000", "33620.603721", "87.719674",       "3415.644775", "0.000455",
    "1.000000",    "-0.447500",    "999.999989",      "110.000000",  "100000000000000000000.000000",
    "7.500000",
};

// Exponents and ratios the thermistor page makes, from -30 C to 150 C and B
// from 2000 to 8000, and ratios of resistances.
const double Exponents[] = {
    0.0,    -2.0583, 1.2156, 4.3171,  -0.6821, 7.5106, -3.3409, 0.0123,
    2.6789, -5.9034, 0.4470, 11.2023, -1.0001, 3.3333, -8.1234, 5.5511,
};
const double Ratios[] = {
    0.1, 3.3620, 0.0697, 40.1859, 1.0, 0.5, 2.0, 12.5, 0.0123, 7.777, 100.0, 0.33, 1.0001, 0.9, 1234.5, 0.002,
};

template <size_t N>
int CountOf(const char *const (&)[N])
{
    return int(N);
}

int Calls = 320000;  // per routine and round: a few tens of milliseconds

// Whose strtof and snprintf the program's own are measured against.
#ifdef _WIN32
#define LIBRARY "mingw-w64 "
#define SNPRINTF "msvcrt _snprintf"
#else
#define SNPRINTF "glibc snprintf"
#define LIBRARY "glibc "
#endif
volatile double sink;

typedef double (*Timed)(const void *items, int count);

// Nanoseconds per call.
double PerCall(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count() / Calls * 1e9;
}

// Scans each text in turn: ns per call.
template <typename Scan>
double TimeScans(Scan scan, const void *items, int count)
{
    const char *const *texts = static_cast<const char *const *>(items);
    auto start = std::chrono::steady_clock::now();
    float sum = 0;
    for (int i = 0; i < Calls; i++)
        sum += scan(texts[i % count]);
    sink = sum;
    return PerCall(start);
}

// Formats each value in turn into a 64-byte buffer: ns per call.
template <typename Format>
double TimeFormats(Format format, const void *items, int count)
{
    const double *values = static_cast<const double *>(items);
    auto start = std::chrono::steady_clock::now();
    char buffer[64];
    size_t sum = 0;
    for (int i = 0; i < Calls; i++)
        sum += size_t(format(buffer, values[i % count])) + buffer[0];
    sink = double(sum);
    return PerCall(start);
}

double ScanTessaly(const void *items, int count)
{
    return TimeScans(
        [](const char *text) {
            float value;
            ScanNumber(text, &value);
            return value;
        },
        items, count);
}

double ScanLibrary(const void *items, int count)
{
    return TimeScans([](const char *text) { return strtof(text, nullptr); }, items, count);
}

double FormatTessaly(const void *items, int count)
{
    return TimeFormats([](char *buffer, double value) { return FormatText(buffer, 64, "%f", value); }, items, count);
}

double FormatLibrary(const void *items, int count)
{
    return TimeFormats([](char *buffer, double value) { return snprintf(buffer, 64, "%f", value); }, items, count);
}

#ifdef _WIN32
// msvcrt.dll's own routines, looked up in the DLL itself.
typedef double(__cdecl *StrtodProc)(const char *, char **);
typedef int(__cdecl *SnprintfProc)(char *, size_t, const char *, ...);
typedef double(__cdecl *MathProc)(double);
StrtodProc msvcrtStrtod;
SnprintfProc msvcrtSnprintf;
MathProc msvcrtExp, msvcrtLog;

double ScanMsvcrt(const void *items, int count)
{
    return TimeScans([](const char *text) { return float(msvcrtStrtod(text, nullptr)); }, items, count);
}

double FormatMsvcrt(const void *items, int count)
{
    return TimeFormats([](char *buffer, double value) { return msvcrtSnprintf(buffer, 64, "%f", value); }, items,
                       count);
}
#endif

// ---- One whole OK on a page ----

// A page of fixed arrays, by control id: the calculators' own work with
// next to nothing of the page's.
const int FirstId = 1000, Ids = 64, MaxUnits = 8;
struct BenchPage {
    char text[Ids][64];
    bool checked[Ids];
    const char *units[Ids][MaxUnits];
    int unitCount[Ids];
    int selected[Ids];
    int errors;
};
BenchPage benchPage;

int Slot(int id)
{
    return (id - FirstId) & (Ids - 1);
}
bool BenchIsButtonChecked(PageWindow, int id)
{
    return benchPage.checked[Slot(id)];
}
void BenchCheckButton(PageWindow, int id)
{
    benchPage.checked[Slot(id)] = true;
}
void BenchAddUnitText(PageWindow, int id, const char *text)
{
    int &n = benchPage.unitCount[Slot(id)];
    if (n < MaxUnits)
        benchPage.units[Slot(id)][n++] = text;
}
void BenchSelectUnitText(PageWindow, int id, const char *text)
{
    for (int i = 0; i < benchPage.unitCount[Slot(id)]; i++)
        if (strcmp(benchPage.units[Slot(id)][i], text) == 0)
            benchPage.selected[Slot(id)] = i;
}
int BenchGetUnitSelection(PageWindow, int id)
{
    return benchPage.selected[Slot(id)];
}
int BenchGetFieldText(PageWindow, int id, char *buffer)
{
    strcpy(buffer, benchPage.text[Slot(id)]);
    return int(strlen(buffer));
}
void BenchSetFieldText(PageWindow, int id, const char *text)
{
    strcpy(benchPage.text[Slot(id)], text);
}
void BenchSetPageText(PageWindow, const char *)
{
}
void BenchShowErrorBox(PageWindow, const char *, const char *)
{
    benchPage.errors++;
}
void BenchFocusControl(PageWindow, int)
{
}

const PageControls BenchControls = {
    BenchIsButtonChecked, BenchCheckButton,  BenchAddUnitText, BenchSelectUnitText, BenchGetUnitSelection,
    BenchGetFieldText,    BenchSetFieldText, BenchSetPageText, BenchShowErrorBox,   BenchFocusControl,
};

struct Field {
    int id;
    const char *text;
};

// Each page with its default choice (what it computes) and typical inputs.
struct PageCase {
    const char *name;
    const CalculatorPage *calculator;
    Field fields[3];
};

const PageCase PageCases[] = {
    // page                     calculator                 typed fields
    {"Resonance", &ResonancePage, {{IDC_RESONANCE_INDUCTANCE, "10"}, {IDC_RESONANCE_CAPACITANCE, "100"}, {0, nullptr}}},
    {"Capacitive Reactance",
     &CapacitiveReactancePage,
     {{IDC_REACTANCE_FREQUENCY, "7"}, {IDC_REACTANCE_COMPONENT, "0.001"}, {0, nullptr}}},
    {"Inductive Reactance",
     &InductiveReactancePage,
     {{IDC_REACTANCE_FREQUENCY, "7"}, {IDC_REACTANCE_COMPONENT, "0.01"}, {0, nullptr}}},
    {"Wavelength",
     &WavelengthPage,
     {{IDC_WAVELENGTH_FREQUENCY, "7.1"}, {IDC_WAVELENGTH_VELOCITY, "0.95"}, {0, nullptr}}},
    {"Inductors (Air)",
     &AirInductorPage,
     {{IDC_INDUCTOR_TURNS, "20"}, {IDC_INDUCTOR_DIAMETER, "2.5"}, {IDC_INDUCTOR_LENGTH, "4"}}},
    {"Toroids", &ToroidPage, {{IDC_TOROID_INDUCTANCE, "10"}, {IDC_TOROID_AL, "49"}, {0, nullptr}}},
    {"Thermistors",
     &ThermistorPage,
     {{IDC_THERMISTOR_R25, "10000"}, {IDC_THERMISTOR_TEMPERATURE, "40"}, {IDC_THERMISTOR_BETA, "3950"}}},
};
// What OK writes into each page's first result field, in the same order.
const char *const PageResults[] = {
    "5033.069824", "22.737089", "439.809998", "10.035212", "4.801229", "45.175395", "5301.466859",
};
static_assert(sizeof PageResults / sizeof PageResults[0] == sizeof PageCases / sizeof PageCases[0],
              "a result for every page");

double PressOk(const void *item, int)
{
    const CalculatorPage *calculator = static_cast<const CalculatorPage *>(item);
    Page page = {&BenchControls, nullptr};
    auto start = std::chrono::steady_clock::now();
    int sum = 0;
    for (int i = 0; i < Calls; i++)
        sum += calculator->Compute(page);
    sink = sum;
    return PerCall(start);
}

// The platform's own: glibc's snprintf natively, msvcrt's _snprintf in the
// 32-bit build.
double OneSnprintf(const void *, int)
{
    static const double value = 5033.069824;
#ifdef _WIN32
    return FormatMsvcrt(&value, 1);
#else
    return FormatLibrary(&value, 1);
#endif
}

// ---- e^x and ln x, in three loops ----

const int Block = 1024;  // arguments per pass: the arrays stay in the cache
double arguments[Block], results[Block];

void FillArguments(const double *values, int count)
{
    for (int i = 0; i < Block; i++)
        arguments[i] = values[i % count];
}

// What each loop costs alone: a call that gives back its argument, which
// the compiler cannot see into.
__attribute__((noipa)) double Identity(double x)
{
    return x;
}

// The results summed: the calls are independent, the sum is not.
template <double (*Function)(double)>
double Summed(const void *, int)
{
    auto start = std::chrono::steady_clock::now();
    double sum = 0;
    for (int i = 0; i < Calls; i++)
        sum += Function(arguments[i % Block]);
    sink = sum;
    return PerCall(start);
}

// Each result stored to an array: nothing waits on a call.
template <double (*Function)(double)>
double Stored(const void *, int)
{
    auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < Calls / Block; pass++)
        for (int i = 0; i < Block; i++)
            results[i] = Function(arguments[i]);
    double took = PerCall(start);
    sink = results[Block - 1];
    return took * Calls / (Calls / Block * Block);
}

volatile double zeroSource = 0;

// Each call's argument waits on the last result: the argument plus the
// result times a zero the compiler cannot know, which adds nothing.
template <double (*Function)(double)>
double Chained(const void *, int)
{
    const double zero = zeroSource;
    auto start = std::chrono::steady_clock::now();
    double last = 0;
    for (int i = 0; i < Calls; i++)
        last = Function(arguments[i % Block] + last * zero);
    sink = last;
    return PerCall(start);
}

double LibraryExp(double x)
{
    return exp(x);
}
double LibraryLog(double x)
{
    return log(x);
}
#ifdef _WIN32
double MsvcrtExp(double x)
{
    return msvcrtExp(x);
}
double MsvcrtLog(double x)
{
    return msvcrtLog(x);
}
#endif

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Both routines in turns, the first round a warm-up; prints the medians.
// With no second routine, prints the first alone.
void Compare(const char *what, const char *build, const char *ours, Timed tessaly, const char *theirs, Timed library,
             const void *items, int count)
{
    const int rounds = 9;
    std::vector<double> a, b;
    for (int round = 0; round <= rounds; round++) {
        double x = tessaly(items, count), y = library ? library(items, count) : 0;
        if (round) {
            a.push_back(x);
            b.push_back(y);
        }
    }
    double x = Median(a), y = Median(b);
    if (library)
        printf("%s, %s\t%s\t%.1f\t%s\t%.1f\n", what, build, ours, x, theirs, y);
    else
        printf("%s, %s\t%s\t%.1f\n", what, build, ours, x);
    fflush(stdout);
}

// The checks that every timed routine gives what it should.
bool checksFailed = false;

void Check(bool ok, const char *what, const char *item)
{
    if (!ok) {
        fprintf(stderr, "number_bench: %s is wrong for %s\n", what, item);
        checksFailed = true;
    }
}

void CheckScans(const char *const *texts, const float *values, int count)
{
    for (int i = 0; i < count; i++) {
        float value = 0;
        Check(ScanNumber(texts[i], &value) && value == values[i], "ScanNumber", texts[i]);
        Check(strtof(texts[i], nullptr) == values[i], LIBRARY "strtof", texts[i]);
    }
}

void CheckFormats()
{
    char buffer[64], item[32];
    for (size_t i = 0; i < sizeof Values / sizeof Values[0]; i++) {
        snprintf(item, sizeof item, "%.17g", Values[i]);
        FormatText(buffer, sizeof buffer, "%f", Values[i]);
        Check(strcmp(buffer, ValueTexts[i]) == 0, "FormatText", item);
    }
}

// Within one unit in the last place of the C library's, which is within
// one of the true value: Tessaly's own are correctly rounded.
bool Near(double a, double b)
{
    return a == b || nextafter(a, b) == b;
}

void CheckExpLog(double (*libraryExp)(double), double (*libraryLog)(double), const char *library)
{
    char item[64];
    for (double x : Exponents) {
        snprintf(item, sizeof item, "e^%.17g against %s", x, library);
        Check(Near(ExpRounded(x), libraryExp(x)), "ExpRounded", item);
    }
    for (double x : Ratios) {
        snprintf(item, sizeof item, "ln %.17g against %s", x, library);
        Check(Near(LnRounded(x), libraryLog(x)), "LnRounded", item);
    }
}

// e^x or ln x in the three loops against the C library's, then, when asked,
// each loop alone; first the stored results and the chain's last result checked
// against the routine's own for their arguments.
template <double (*Ours)(double), double (*Theirs)(double)>
void CompareLoops(const char *what, const char *build, const char *ours, const char *theirs, const double *values,
                  int count, bool alone = false)
{
    FillArguments(values, count);
    for (int i = 0; i < Block; i++)
        results[i] = -1;
    int calls = Calls;
    Calls = Block;
    Stored<Ours>(nullptr, 0);
    bool stored = true;
    for (int i = 0; i < Block; i++)
        stored = stored && results[i] == Ours(arguments[i]);
    Check(stored, "the loop storing results", what);
    Chained<Ours>(nullptr, 0);
    Check(sink == Ours(arguments[Block - 1]), "the chained loop", what);
    Calls = calls;

    struct Loop {
        const char *name;
        Timed ours, theirs, alone;
    };
    const Loop loops[] = {
        {"results summed", Summed<Ours>, Summed<Theirs>, Summed<Identity>},
        {"results stored to an array", Stored<Ours>, Stored<Theirs>, Stored<Identity>},
        {"each call waiting on the last", Chained<Ours>, Chained<Theirs>, Chained<Identity>},
    };
    char measure[160];
    for (const Loop &loop : loops) {
        snprintf(measure, sizeof measure, "%s, %s", what, loop.name);
        Compare(measure, build, ours, loop.ours, theirs, loop.theirs, nullptr, 0);
    }
    if (!alone)
        return;
    for (const Loop &loop : loops) {
        snprintf(measure, sizeof measure, "the loop alone, %s", loop.name);
        Compare(measure, build, "a call giving back its argument", loop.alone, nullptr, nullptr, nullptr, 0);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    bool quick = false, expLogOnly = false;
    const char *build = "this build";
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--quick") == 0)
            quick = true;
        else if (strcmp(argv[i], "--exp-log") == 0)
            expLogOnly = true;
        else
            build = argv[i];
    }
    const int divisor = quick ? 100 : 1;
#ifdef _WIN32
    HMODULE msvcrt = LoadLibraryA("msvcrt.dll");
    msvcrtStrtod = reinterpret_cast<StrtodProc>(reinterpret_cast<void *>(GetProcAddress(msvcrt, "strtod")));
    msvcrtSnprintf = reinterpret_cast<SnprintfProc>(reinterpret_cast<void *>(GetProcAddress(msvcrt, "_snprintf")));
    msvcrtExp = reinterpret_cast<MathProc>(reinterpret_cast<void *>(GetProcAddress(msvcrt, "exp")));
    msvcrtLog = reinterpret_cast<MathProc>(reinterpret_cast<void *>(GetProcAddress(msvcrt, "log")));
    if (!msvcrtStrtod || !msvcrtSnprintf || !msvcrtExp || !msvcrtLog) {
        fprintf(stderr, "number_bench: msvcrt.dll has no strtod, _snprintf, exp or log\n");
        return 1;
    }
    CheckExpLog(MsvcrtExp, MsvcrtLog, "msvcrt");
#endif
    CheckScans(TypedTexts, TypedValues, CountOf(TypedTexts));
    CheckScans(FarTexts, FarValues, CountOf(FarTexts));
    CheckFormats();
    CheckExpLog(LibraryExp, LibraryLog, LIBRARY "exp and log");
    if (checksFailed)
        return 1;

    const int valueCount = int(sizeof Values / sizeof Values[0]);
    Calls = 320000 / divisor;
    if (!expLogOnly) {
        Compare("scan one typed field", build, "ScanNumber", ScanTessaly, LIBRARY "strtof", ScanLibrary, TypedTexts,
                CountOf(TypedTexts));
        Compare("scan one field with a far exponent", build, "ScanNumber", ScanTessaly, LIBRARY "strtof", ScanLibrary,
                FarTexts, CountOf(FarTexts));
        Compare("format one result with %f", build, "FormatText", FormatTessaly, LIBRARY "snprintf", FormatLibrary,
                Values, valueCount);
#ifdef _WIN32
        Compare("scan one typed field", build, "ScanNumber", ScanTessaly, "msvcrt strtod", ScanMsvcrt, TypedTexts,
                CountOf(TypedTexts));
        Compare("scan one field with a far exponent", build, "ScanNumber", ScanTessaly, "msvcrt strtod", ScanMsvcrt,
                FarTexts, CountOf(FarTexts));
        Compare("format one result with %f", build, "FormatText", FormatTessaly, "msvcrt _snprintf", FormatMsvcrt,
                Values, valueCount);
#endif
        Calls = 32000 / divisor;  // an OK takes some ten times as long
        for (size_t n = 0; n < sizeof PageCases / sizeof PageCases[0]; n++) {
            const PageCase &row = PageCases[n];
            memset(&benchPage, 0, sizeof benchPage);
            Page page = {&BenchControls, nullptr};
            row.calculator->Create(page);
            for (const Field &field : row.fields)
                if (field.text)
                    BenchSetFieldText(nullptr, field.id, field.text);
            bool computed = row.calculator->Compute(page) && !benchPage.errors;
            char what[96];
            snprintf(what, sizeof what, "OK on the %s page (read, compute, format, write)", row.name);
            Compare(what, build, "the whole OK", PressOk, "one " SNPRINTF " %f", OneSnprintf, row.calculator, 0);
            // The result as the last timed OK left it.
            bool found = false;
            for (int id = 0; id < Ids; id++)
                found = found || strcmp(benchPage.text[id], PageResults[n]) == 0;
            if (!computed || benchPage.errors || !found) {
                fprintf(stderr, "number_bench: the %s page did not compute %s\n", row.name, PageResults[n]);
                return 1;
            }
        }
    }

    Calls = 32 * Block / (quick ? 32 : 1);
    const int exponentCount = int(sizeof Exponents / sizeof Exponents[0]);
    const int ratioCount = int(sizeof Ratios / sizeof Ratios[0]);
    CompareLoops<ExpRounded, LibraryExp>("e^x of a thermistor exponent", build, "ExpRounded", LIBRARY "exp", Exponents,
                                         exponentCount);
#ifndef _WIN32
    CompareLoops<LnRounded, LibraryLog>("ln x of a resistance ratio", build, "LnRounded", LIBRARY "log", Ratios,
                                        ratioCount, true);
#else
    CompareLoops<LnRounded, LibraryLog>("ln x of a resistance ratio", build, "LnRounded", LIBRARY "log", Ratios,
                                        ratioCount);
    CompareLoops<ExpRounded, MsvcrtExp>("e^x of a thermistor exponent", build, "ExpRounded", "msvcrt exp", Exponents,
                                        exponentCount);
    CompareLoops<LnRounded, MsvcrtLog>("ln x of a resistance ratio", build, "LnRounded", "msvcrt log", Ratios,
                                       ratioCount, true);
#endif
    return checksFailed ? 1 : 0;
}
