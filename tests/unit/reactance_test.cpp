// The two reactance pages on an in-memory page: the relabelled defaults,
// worked examples, the order of reads and checks with the page's own
// messages, and results that are not ordinary numbers.
#include "calculators.h"
#include "memory_page.h"

#include <gtest/gtest.h>

namespace {

enum {
    ReactanceButton = 1006, FrequencyButton = 1007, SecondButton = 1008,
    FrequencyField = 1009, FrequencyUnit = 1010,
    SecondField = 1011, SecondUnit = 1012,
    ReactanceField = 1013, ReactanceUnit = 1014,
    SecondGroup = 1015,
};

enum Kind { Capacitive, Inductive };

struct PageUnderTest {
    const CalculatorPage *calculator;
    int (*compute)(const Page &page);
};

static const PageUnderTest Pages[] = {
    {&CapacitiveReactancePage, ComputeCapacitiveReactance},
    {&InductiveReactancePage, ComputeInductiveReactance},
};

// A fresh page of either kind, as its tab shows it.
struct FreshPage {
    MemoryPage memory;
    Page page = memory.page();
    Kind kind;
    explicit FreshPage(Kind k) : kind(k) { Pages[kind].calculator->Create(page); }
    int Compute() { return Pages[kind].compute(page); }
    void Fill(int button, const char *frequency, const char *second, const char *reactance)
    {
        memory.Click(button);
        memory.Type(FrequencyField, frequency);
        memory.Type(SecondField, second);
        memory.Type(ReactanceField, reactance);
    }
};

struct Defaults {
    Kind kind;
    const char *pageText, *secondName;
    std::vector<std::string> secondUnits;
};

static const Defaults DefaultsOfPages[] = {
//   page        window text             second quantity  its units
    {Capacitive, "Capacitive Reactance", "Capacitance",   {"uf", "pf"}},
    {Inductive,  "Inductive Reactance",  "Inductance",    {"mh", "uh"}},
};

TEST(ReactancePages, CreationRelabelsChecksReactanceFillsUnitsAndFocusesFrequency)
{
    for (const Defaults &defaults : DefaultsOfPages) {
        SCOPED_TRACE(defaults.pageText);
        FreshPage fresh(defaults.kind);
        MemoryPage &memory = fresh.memory;
        EXPECT_EQ(memory.pageText, defaults.pageText);
        EXPECT_EQ(memory.Text(SecondGroup), defaults.secondName);
        EXPECT_EQ(memory.Text(SecondButton), defaults.secondName);
        EXPECT_TRUE(memory.Checked(ReactanceButton));
        EXPECT_FALSE(memory.Checked(FrequencyButton));
        EXPECT_FALSE(memory.Checked(SecondButton));
        EXPECT_EQ(memory.controls[SecondUnit].items, defaults.secondUnits);
        EXPECT_EQ(memory.controls[FrequencyUnit].items, (std::vector<std::string>{"Hz", "kHz", "mHz"}));
        EXPECT_EQ(memory.controls[ReactanceUnit].items, (std::vector<std::string>{"Ohms", "kOhms", "mOhms"}));
        EXPECT_EQ(memory.controls[SecondUnit].selection, 0);
        EXPECT_EQ(memory.controls[FrequencyUnit].selection, 2);
        EXPECT_EQ(memory.controls[ReactanceUnit].selection, 0);
        EXPECT_EQ(memory.Text(FrequencyField), "");
        EXPECT_EQ(memory.Text(SecondField), "");
        EXPECT_EQ(memory.Text(ReactanceField), "");
        EXPECT_EQ(memory.focus, FrequencyField);
        EXPECT_TRUE(memory.errorBoxes.empty());
    }
}

struct WorkedExample {
    Kind kind;
    int button;
    const char *frequency, *second, *reactance;
    int frequencyUnit, secondUnit, reactanceUnit;
    int field;
    const char *written;
    int focus;
};

// Units by index: frequency Hz kHz mHz, capacitance uf pf, inductance mh uh,
// reactance Ohms kOhms mOhms. -1 keeps the page's default.
static const WorkedExample WorkedExamples[] = {
//   page        computing        frequency  second   reactance  f   s   x   field           written            focus
    {Capacitive, ReactanceButton, "7",       "100",   "",        2,  1,  0,  ReactanceField, "227.370911",      SecondField},
    {Capacitive, ReactanceButton, "7000",    "100",   "",        1,  1,  0,  ReactanceField, "227.370911",      SecondField},
    {Capacitive, ReactanceButton, "7000000", "100",   "",        0,  1,  0,  ReactanceField, "227.370911",      SecondField},
    {Capacitive, ReactanceButton, "7",       "100",   "",        2,  1,  1,  ReactanceField, "0.227371",        SecondField},
    {Capacitive, FrequencyButton, "",        "100",   "50",      2,  1,  0,  FrequencyField, "31.831928",       SecondField},
    {Capacitive, FrequencyButton, "",        "100",   "50",      0,  1,  0,  FrequencyField, "31831928.000000", SecondField},
    {Capacitive, SecondButton,    "7",       "",      "50",      2,  1,  0,  SecondField,    "454.741821",      FrequencyField},
    {Capacitive, SecondButton,    "7",       "",      "50",      2,  0,  0,  SecondField,    "0.000455",        FrequencyField},
    {Capacitive, ReactanceButton, "1",       "0.001", "",        -1, -1, -1, ReactanceField, "159.159622",      SecondField},
    {Inductive,  ReactanceButton, "7",       "10",    "",        2,  1,  0,  ReactanceField, "439.809998",      SecondField},
    {Inductive,  FrequencyButton, "",        "10",    "500",     1,  1,  0,  FrequencyField, "7957.981934",     SecondField},
    {Inductive,  SecondButton,    "7",       "",      "500",     2,  1,  0,  SecondField,    "11.368546",       FrequencyField},
    {Inductive,  SecondButton,    "7",       "",      "500",     2,  0,  0,  SecondField,    "0.011369",        FrequencyField},
    {Inductive,  ReactanceButton, "1",       "0.001", "",        -1, -1, -1, ReactanceField, "6.283000",        SecondField},
    {Inductive,  ReactanceButton, "7",       "0.01",  "",        2,  0,  1,  ReactanceField, "0.439810",        SecondField},
    // "mOhms" are megohms; 0.0005 is single precision before its factor
    {Inductive,  FrequencyButton, "",        "10",    "0.0005",  1,  1,  2,  FrequencyField, "7957.982422",     SecondField},
    {Capacitive, ReactanceButton, "7",       "100",   "",        2,  1,  2,  ReactanceField, "0.000227",        SecondField},
    // negative values pass the checks and give the sign of the formula
    {Capacitive, ReactanceButton, "-7",      "100",   "",        2,  1,  0,  ReactanceField, "-227.370911",     SecondField},
    {Inductive,  SecondButton,    "7",       "",      "-500",    2,  1,  0,  SecondField,    "-11.368546",      FrequencyField},
    // beyond single precision once rounded, and an entered value that reads as infinite
    {Capacitive, FrequencyButton, "",        "1e-30", "1e-10",   2,  0,  0,  FrequencyField, "inf",             SecondField},
    {Capacitive, ReactanceButton, "1e39",    "100",   "",        2,  1,  0,  ReactanceField, "0.000000",        SecondField},
    {Inductive,  FrequencyButton, "",        "1e39",  "1e39",    2,  1,  0,  FrequencyField, "nan",             SecondField},
};

TEST(ReactancePages, WorkedExamples)
{
    for (const WorkedExample &example : WorkedExamples) {
        FreshPage fresh(example.kind);
        fresh.Fill(example.button, example.frequency, example.second, example.reactance);
        if (example.frequencyUnit >= 0) fresh.memory.Choose(FrequencyUnit, example.frequencyUnit);
        if (example.secondUnit >= 0) fresh.memory.Choose(SecondUnit, example.secondUnit);
        if (example.reactanceUnit >= 0) fresh.memory.Choose(ReactanceUnit, example.reactanceUnit);
        SCOPED_TRACE(std::string(DefaultsOfPages[example.kind].pageText) + ": " + example.written);
        EXPECT_EQ(fresh.Compute(), 1);
        EXPECT_TRUE(fresh.memory.errorBoxes.empty());
        EXPECT_EQ(fresh.memory.Text(example.field), example.written);
        EXPECT_EQ(fresh.memory.focus, example.focus);
        const std::pair<int, const char *> given[] = {
            {FrequencyField, example.frequency}, {SecondField, example.second}, {ReactanceField, example.reactance}};
        for (const auto &field : given) {
            if (field.first != example.field) {
                EXPECT_EQ(fresh.memory.Text(field.first), field.second);
            }
        }
    }
}

TEST(ReactancePages, TheComputedFieldIsNotReadButOverwritten)
{
    FreshPage fresh(Capacitive);
    fresh.Fill(ReactanceButton, "7", "100", "abc");
    fresh.memory.Choose(SecondUnit, 1);
    EXPECT_EQ(fresh.Compute(), 1);
    EXPECT_EQ(fresh.memory.Text(ReactanceField), "227.370911");
}

TEST(ReactancePages, NoCheckedButtonComputesTheSecondQuantity)
{
    FreshPage fresh(Inductive);
    fresh.memory.controls[ReactanceButton].checked = false;
    fresh.memory.Type(FrequencyField, "7");
    fresh.memory.Type(ReactanceField, "500");
    fresh.memory.Choose(SecondUnit, 1);
    EXPECT_EQ(fresh.Compute(), 1);
    EXPECT_EQ(fresh.memory.Text(SecondField), "11.368546");
    EXPECT_EQ(fresh.memory.focus, FrequencyField);
}

struct ErrorCase {
    Kind kind;
    int button;
    const char *frequency, *second, *reactance;
    const char *message;
    int focus;
};

static const ErrorCase ErrorCases[] = {
//   page        computing        frequency second  reactance message                              focus
    // all reads come first: reactance, second quantity, frequency
    {Capacitive, FrequencyButton, "",       "",     "abc",    "Invalid reactance value entered",   ReactanceField},
    {Capacitive, FrequencyButton, "",       "x",    "abc",    "Invalid reactance value entered",   ReactanceField},
    {Capacitive, FrequencyButton, "",       "abc",  "",       "Invalid capacitance value entered", SecondField},
    {Inductive,  FrequencyButton, "",       "abc",  "",       "Invalid inductance value entered",  SecondField},
    {Capacitive, ReactanceButton, "abc",    "",     "",       "Invalid frequency value entered",   FrequencyField},
    {Inductive,  SecondButton,    "   ",    "",     "",       "Invalid frequency value entered",   FrequencyField},
    // then the missing values: second quantity, frequency, reactance
    {Capacitive, FrequencyButton, "",       "",     "",       "Capacitance value missing",         SecondField},
    {Inductive,  FrequencyButton, "",       "",     "",       "Inductance value missing",          SecondField},
    {Capacitive, ReactanceButton, "",       "",     "",       "Capacitance value missing",         SecondField},
    {Inductive,  ReactanceButton, "",       "10",   "",       "Frequency value missing",           FrequencyField},
    {Capacitive, SecondButton,    "",       "",     "",       "Frequency value missing",           FrequencyField},
    {Inductive,  SecondButton,    "7",      "",     "",       "Reactance value missing",           ReactanceField},
    {Capacitive, FrequencyButton, "",       "100",  "0",      "Reactance value missing",           ReactanceField},
    {Capacitive, ReactanceButton, "0",      "100",  "",       "Frequency value missing",           FrequencyField},
    {Inductive,  ReactanceButton, "7",      "-0",   "",       "Inductance value missing",          SecondField},
    {Capacitive, ReactanceButton, "7",      "1e-50", "",      "Capacitance value missing",         SecondField},
};

TEST(ReactancePages, ErrorsComeInOrderAndWriteNothing)
{
    for (const ErrorCase &error : ErrorCases) {
        FreshPage fresh(error.kind);
        fresh.Fill(error.button, error.frequency, error.second, error.reactance);
        SCOPED_TRACE(std::string(DefaultsOfPages[error.kind].pageText) + ": " + error.message);
        EXPECT_EQ(fresh.Compute(), 0);
        ASSERT_EQ(fresh.memory.errorBoxes.size(), 1u);
        EXPECT_EQ(fresh.memory.errorBoxes[0].title, "Reactance");
        EXPECT_EQ(fresh.memory.errorBoxes[0].text, error.message);
        EXPECT_EQ(fresh.memory.focus, error.focus);
        EXPECT_EQ(fresh.memory.Text(FrequencyField), error.frequency);
        EXPECT_EQ(fresh.memory.Text(SecondField), error.second);
        EXPECT_EQ(fresh.memory.Text(ReactanceField), error.reactance);
    }
}

TEST(ReactancePages, ADropDownWithoutSelectionEndsSilently)
{
    // the computed quantity's drop-down too, and before any field is read
    for (Kind kind : {Capacitive, Inductive}) {
        for (int unit : {FrequencyUnit, SecondUnit, ReactanceUnit}) {
            FreshPage fresh(kind);
            fresh.Fill(ReactanceButton, "abc", "", "");
            fresh.memory.focus = 0;
            fresh.memory.Type(unit, "Hz");
            EXPECT_EQ(fresh.Compute(), 0);
            EXPECT_TRUE(fresh.memory.errorBoxes.empty());
            EXPECT_EQ(fresh.memory.focus, 0);
            EXPECT_EQ(fresh.memory.Text(ReactanceField), "");
        }
    }
}

struct UnitCase {
    Kind kind;
    int frequencySelection, secondSelection, reactanceSelection;
    const char *message;
    int focus;
};

static const UnitCase UnitCases[] = {
//   page        f   s   x   message                              focus
    {Capacitive, 3,  2,  3,  "Invalid frequency units entered",   FrequencyUnit},
    {Capacitive, 2,  2,  3,  "Invalid capacitance units entered", SecondUnit},
    {Inductive,  2,  -2, 3,  "Invalid inductance units entered",  SecondUnit},
    {Inductive,  2,  1,  3,  "Invalid reactance units entered",   ReactanceUnit},
    {Capacitive, -5, 0,  0,  "Invalid frequency units entered",   FrequencyUnit},
};

TEST(ReactancePages, UnitIndexesOutsideTheListsAreReportedInOrder)
{
    for (const UnitCase &unit : UnitCases) {
        FreshPage fresh(unit.kind);
        fresh.Fill(FrequencyButton, "", "abc", "abc");
        fresh.memory.controls[FrequencyUnit].selection = unit.frequencySelection;
        fresh.memory.controls[SecondUnit].selection = unit.secondSelection;
        fresh.memory.controls[ReactanceUnit].selection = unit.reactanceSelection;
        SCOPED_TRACE(unit.message);
        EXPECT_EQ(fresh.Compute(), 0);
        ASSERT_EQ(fresh.memory.errorBoxes.size(), 1u);
        EXPECT_EQ(fresh.memory.errorBoxes[0].title, "Reactance");
        EXPECT_EQ(fresh.memory.errorBoxes[0].text, unit.message);
        EXPECT_EQ(fresh.memory.focus, unit.focus);
    }
}

}  // namespace
