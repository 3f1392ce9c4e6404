// Scanning one field and formatting one result, per call, against the C
// library's strtof and snprintf on the same texts and values; in the 32-bit
// build also against msvcrt's own strtod and _snprintf, which mingw-w64's
// headers replace with its own. Then one whole OK of each page (read the
// fields, compute, format, write the result) against one snprintf, and e^x
// and ln x against the C library's exp and log (and msvcrt's in the 32-bit
// build).
//
// Each figure is printed as one line, fields separated by tabs:
//   measure, Tessaly's routine, its ns per call, the platform's, its ns
// which tools/bench.sh gathers over several runs into ranges.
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
template <typename Scan> double TimeScans(Scan scan, const void *items, int count)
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
template <typename Format> double TimeFormats(Format format, const void *items, int count)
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

int Slot(int id) { return (id - FirstId) & (Ids - 1); }
bool BenchIsButtonChecked(PageWindow, int id) { return benchPage.checked[Slot(id)]; }
void BenchCheckButton(PageWindow, int id) { benchPage.checked[Slot(id)] = true; }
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
int BenchGetUnitSelection(PageWindow, int id) { return benchPage.selected[Slot(id)]; }
int BenchGetFieldText(PageWindow, int id, char *buffer)
{
    strcpy(buffer, benchPage.text[Slot(id)]);
    return int(strlen(buffer));
}
void BenchSetFieldText(PageWindow, int id, const char *text) { strcpy(benchPage.text[Slot(id)], text); }
void BenchSetPageText(PageWindow, const char *) {}
void BenchShowErrorBox(PageWindow, const char *, const char *) { benchPage.errors++; }
void BenchFocusControl(PageWindow, int) {}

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
    {"Resonance",              &ResonancePage,           {{IDC_RESONANCE_INDUCTANCE, "10"}, {IDC_RESONANCE_CAPACITANCE, "100"}, {0, nullptr}}},
    {"Capacitive Reactance",   &CapacitiveReactancePage, {{IDC_REACTANCE_FREQUENCY, "7"}, {IDC_REACTANCE_COMPONENT, "0.001"}, {0, nullptr}}},
    {"Inductive Reactance",    &InductiveReactancePage,  {{IDC_REACTANCE_FREQUENCY, "7"}, {IDC_REACTANCE_COMPONENT, "0.01"}, {0, nullptr}}},
    {"Wavelength",             &WavelengthPage,          {{IDC_WAVELENGTH_FREQUENCY, "7.1"}, {IDC_WAVELENGTH_VELOCITY, "0.95"}, {0, nullptr}}},
    {"Inductors (Air)",        &AirInductorPage,         {{IDC_INDUCTOR_TURNS, "20"}, {IDC_INDUCTOR_DIAMETER, "2.5"}, {IDC_INDUCTOR_LENGTH, "4"}}},
    {"Toroids",                &ToroidPage,              {{IDC_TOROID_INDUCTANCE, "10"}, {IDC_TOROID_AL, "49"}, {0, nullptr}}},
    {"Thermistors",            &ThermistorPage,          {{IDC_THERMISTOR_R25, "10000"}, {IDC_THERMISTOR_TEMPERATURE, "40"}, {IDC_THERMISTOR_BETA, "3950"}}},
};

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
#ifdef _WIN32
double MsvcrtExp(double x) { return msvcrtExp(x); }
double MsvcrtLog(double x) { return msvcrtLog(x); }
#endif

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
    printf("%s, %s\t%s\t%.1f\t%s\t%.1f\n", what, build, ours, x, theirs, y);
    fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    const char *build = argc > 1 ? argv[1] : "this build";
    Compare("scan one typed field", build, "ScanNumber", ScanTessaly, LIBRARY "strtof", ScanLibrary, TypedTexts,
            CountOf(TypedTexts));
    Compare("scan one field with a far exponent", build, "ScanNumber", ScanTessaly, LIBRARY "strtof", ScanLibrary,
            FarTexts, CountOf(FarTexts));
    const int valueCount = int(sizeof Values / sizeof Values[0]);
    Compare("format one result with %f", build, "FormatText", FormatTessaly, LIBRARY "snprintf", FormatLibrary, Values,
            valueCount);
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
    Compare("scan one typed field", build, "ScanNumber", ScanTessaly, "msvcrt strtod", ScanMsvcrt, TypedTexts,
            CountOf(TypedTexts));
    Compare("scan one field with a far exponent", build, "ScanNumber", ScanTessaly, "msvcrt strtod", ScanMsvcrt,
            FarTexts, CountOf(FarTexts));
    Compare("format one result with %f", build, "FormatText", FormatTessaly, "msvcrt _snprintf", FormatMsvcrt,
            Values, valueCount);
#endif
    Calls = 32000;  // an OK takes some ten times as long
    for (const PageCase &row : PageCases) {
        memset(&benchPage, 0, sizeof benchPage);
        Page page = {&BenchControls, nullptr};
        row.calculator->Create(page);
        for (const Field &field : row.fields)
            if (field.text)
                BenchSetFieldText(nullptr, field.id, field.text);
        if (!row.calculator->Compute(page) || benchPage.errors) {
            fprintf(stderr, "number_bench: the %s page did not compute\n", row.name);
            return 1;
        }
        char what[96];
        snprintf(what, sizeof what, "OK on the %s page (read, compute, format, write)", row.name);
        Compare(what, build, "the whole OK", PressOk, "one " SNPRINTF " %f", OneSnprintf,
                row.calculator, 0);
    }
    Compare("e^x of a thermistor exponent", build, "ExpRounded", Apply<ExpRounded>, LIBRARY "exp", Apply<LibraryExp>,
            Exponents, int(sizeof Exponents / sizeof Exponents[0]));
    Compare("ln x of a resistance ratio", build, "LnRounded", Apply<LnRounded>, LIBRARY "log", Apply<LibraryLog>, Ratios,
            int(sizeof Ratios / sizeof Ratios[0]));
#ifdef _WIN32
    Compare("e^x of a thermistor exponent", build, "ExpRounded", Apply<ExpRounded>, "msvcrt exp", Apply<MsvcrtExp>,
            Exponents, int(sizeof Exponents / sizeof Exponents[0]));
    Compare("ln x of a resistance ratio", build, "LnRounded", Apply<LnRounded>, "msvcrt log", Apply<MsvcrtLog>, Ratios,
            int(sizeof Ratios / sizeof Ratios[0]));
#endif
    return 0;
}
