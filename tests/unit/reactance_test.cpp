// The two reactance pages on an in-memory page: the relabelled defaults,
// worked examples, the order of reads and checks with the page's own
// messages, and results that are not ordinary numbers.
#include "page_harness.h"

namespace {

enum {
    ReactanceButton = IDC_REACTANCE_REACTANCE_BUTTON,
    FrequencyButton = IDC_REACTANCE_FREQUENCY_BUTTON,
    ComponentButton = IDC_REACTANCE_COMPONENT_BUTTON,
    FrequencyField = IDC_REACTANCE_FREQUENCY,
    FrequencyUnit = IDC_REACTANCE_FREQUENCY_UNIT,
    ComponentField = IDC_REACTANCE_COMPONENT,
    ComponentUnit = IDC_REACTANCE_COMPONENT_UNIT,
    ReactanceField = IDC_REACTANCE_REACTANCE,
    ReactanceUnit = IDC_REACTANCE_REACTANCE_UNIT,
    ComponentGroup = IDC_REACTANCE_COMPONENT_GROUP,
};

enum Kind { Capacitive, Inductive };

// A fresh page of either kind, as its tab shows it.
struct FreshPage : CreatedPage {
    explicit FreshPage(Kind kind)
        : CreatedPage(kind == Capacitive ? CapacitiveReactanceDescription : InductiveReactanceDescription)
    {
    }
    void Fill(int button, const char *frequency, const char *component, const char *reactance)
    {
        memory.Click(button);
        memory.Type(FrequencyField, frequency);
        memory.Type(ComponentField, component);
        memory.Type(ReactanceField, reactance);
    }
};

struct Defaults {
    Kind kind;
    const char *pageText, *componentName;
    std::vector<std::string> componentUnits;
};

// clang-format off
static const Defaults DefaultsOfPages[] = {
//   page        window text             component        its units
    {Capacitive, "Capacitive Reactance", "Capacitance",   {"uf", "pf"}},
    {Inductive,  "Inductive Reactance",  "Inductance",    {"mh", "uh"}},
};
// clang-format on

TEST(ReactancePages, CreationRelabelsChecksReactanceFillsUnitsAndFocusesFrequency)
{
    for (const Defaults &defaults : DefaultsOfPages) {
        SCOPED_TRACE(defaults.pageText);
        FreshPage fresh(defaults.kind);
        MemoryPage &memory = fresh.memory;
        EXPECT_EQ(memory.pageText, defaults.pageText);
        EXPECT_EQ(memory.Text(ComponentGroup), defaults.componentName);
        EXPECT_EQ(memory.Text(ComponentButton), defaults.componentName);
        EXPECT_TRUE(memory.Checked(ReactanceButton));
        EXPECT_FALSE(memory.Checked(FrequencyButton));
        EXPECT_FALSE(memory.Checked(ComponentButton));
        EXPECT_EQ(memory.controls[ComponentUnit].items, defaults.componentUnits);
        EXPECT_EQ(memory.controls[FrequencyUnit].items, (std::vector<std::string>{"Hz", "kHz", "mHz"}));
        EXPECT_EQ(memory.controls[ReactanceUnit].items, (std::vector<std::string>{"Ohms", "kOhms", "mOhms"}));
        EXPECT_EQ(memory.controls[ComponentUnit].selection, 0);
        EXPECT_EQ(memory.controls[FrequencyUnit].selection, 2);
        EXPECT_EQ(memory.controls[ReactanceUnit].selection, 0);
        EXPECT_EQ(memory.Text(FrequencyField), "");
        EXPECT_EQ(memory.Text(ComponentField), "");
        EXPECT_EQ(memory.Text(ReactanceField), "");
        EXPECT_EQ(memory.focus, FrequencyField);
        EXPECT_TRUE(memory.errorBoxes.empty());
    }
}

// Columns: frequency, the component (capacitance or inductance), reactance;
// units by index: frequency Hz kHz mHz, capacitance uf pf, inductance mh uh,
// reactance Ohms kOhms mOhms.
// clang-format off
const PageTables CapacitiveTables = {
    &CapacitiveReactanceDescription,
    {FrequencyField, ComponentField, ReactanceField},
    {FrequencyUnit, ComponentUnit, ReactanceUnit},
    {
    {{ReactanceButton, {"7",       "100",   ""},      {2,        1,        0}},        {{ReactanceField, "227.370911"}},      ComponentField},
    {{ReactanceButton, {"7000",    "100",   ""},      {1,        1,        0}},        {{ReactanceField, "227.370911"}},      ComponentField},
    {{ReactanceButton, {"7000000", "100",   ""},      {0,        1,        0}},        {{ReactanceField, "227.370911"}},      ComponentField},
    {{ReactanceButton, {"7",       "100",   ""},      {2,        1,        1}},        {{ReactanceField, "0.227371"}},        ComponentField},
    {{FrequencyButton, {"",        "100",   "50"},    {2,        1,        0}},        {{FrequencyField, "31.831928"}},       ComponentField},
    {{FrequencyButton, {"",        "100",   "50"},    {0,        1,        0}},        {{FrequencyField, "31831928.000000"}}, ComponentField},
    {{ComponentButton, {"7",       "",      "50"},    {2,        1,        0}},        {{ComponentField, "454.741821"}},      FrequencyField},
    {{ComponentButton, {"7",       "",      "50"},    {2,        0,        0}},        {{ComponentField, "0.000455"}},        FrequencyField},
    {{ReactanceButton, {"1",       "0.001", ""},      {KeepUnit, KeepUnit, KeepUnit}}, {{ReactanceField, "159.159622"}},      ComponentField},
    {{ReactanceButton, {"7",       "100",   ""},      {2,        1,        2}},        {{ReactanceField, "0.000227"}},        ComponentField},
    // negative values pass the checks and give the sign of the formula
    {{ReactanceButton, {"-7",      "100",   ""},      {2,        1,        0}},        {{ReactanceField, "-227.370911"}},     ComponentField},
    // beyond single precision once rounded, and an entered value that reads as infinite
    {{FrequencyButton, {"",        "1e-30", "1e-10"}, {2,        0,        0}},        {{FrequencyField, "inf"}},             ComponentField},
    {{ReactanceButton, {"1e39",    "100",   ""},      {2,        1,        0}},        {{ReactanceField, "0.000000"}},        ComponentField},
    },
    {
    // all reads come first: reactance, component, frequency
    {{FrequencyButton, {"",    "",      "abc"}, {}}, "Invalid reactance value entered",   ReactanceField},
    {{FrequencyButton, {"",    "x",     "abc"}, {}}, "Invalid reactance value entered",   ReactanceField},
    {{FrequencyButton, {"",    "abc",   ""},    {}}, "Invalid capacitance value entered", ComponentField},
    {{ReactanceButton, {"abc", "",      ""},    {}}, "Invalid frequency value entered",   FrequencyField},
    // then the missing values: component, frequency, reactance
    {{FrequencyButton, {"",    "",      ""},    {}}, "Capacitance value missing",         ComponentField},
    {{ReactanceButton, {"",    "",      ""},    {}}, "Capacitance value missing",         ComponentField},
    {{ComponentButton, {"",    "",      ""},    {}}, "Frequency value missing",           FrequencyField},
    {{FrequencyButton, {"",    "100",   "0"},   {}}, "Reactance value missing",           ReactanceField},
    {{ReactanceButton, {"0",   "100",   ""},    {}}, "Frequency value missing",           FrequencyField},
    {{ReactanceButton, {"7",   "1e-50", ""},    {}}, "Capacitance value missing",         ComponentField},
    },
};

const PageTables InductiveTables = {
    &InductiveReactanceDescription,
    {FrequencyField, ComponentField, ReactanceField},
    {FrequencyUnit, ComponentUnit, ReactanceUnit},
    {
    {{ReactanceButton, {"7", "10",    ""},       {2,        1,        0}},        {{ReactanceField, "439.809998"}},  ComponentField},
    {{FrequencyButton, {"",  "10",    "500"},    {1,        1,        0}},        {{FrequencyField, "7957.981934"}}, ComponentField},
    {{ComponentButton, {"7", "",      "500"},    {2,        1,        0}},        {{ComponentField, "11.368546"}},   FrequencyField},
    {{ComponentButton, {"7", "",      "500"},    {2,        0,        0}},        {{ComponentField, "0.011369"}},    FrequencyField},
    {{ReactanceButton, {"1", "0.001", ""},       {KeepUnit, KeepUnit, KeepUnit}}, {{ReactanceField, "6.283000"}},    ComponentField},
    {{ReactanceButton, {"7", "0.01",  ""},       {2,        0,        1}},        {{ReactanceField, "0.439810"}},    ComponentField},
    // "mOhms" are megohms; 0.0005 is single precision before its factor
    {{FrequencyButton, {"",  "10",    "0.0005"}, {1,        1,        2}},        {{FrequencyField, "7957.982422"}}, ComponentField},
    {{ComponentButton, {"7", "",      "-500"},   {2,        1,        0}},        {{ComponentField, "-11.368546"}},  FrequencyField},
    {{FrequencyButton, {"",  "1e39",  "1e39"},   {2,        1,        0}},        {{FrequencyField, "nan"}},         ComponentField},
    },
    {
    {{FrequencyButton, {"",    "abc", ""}, {}}, "Invalid inductance value entered", ComponentField},
    {{ComponentButton, {"   ", "",    ""}, {}}, "Invalid frequency value entered",  FrequencyField},
    {{FrequencyButton, {"",    "",    ""}, {}}, "Inductance value missing",         ComponentField},
    {{ReactanceButton, {"",    "10",  ""}, {}}, "Frequency value missing",          FrequencyField},
    {{ComponentButton, {"7",   "",    ""}, {}}, "Reactance value missing",          ReactanceField},
    {{ReactanceButton, {"7",   "-0",  ""}, {}}, "Inductance value missing",         ComponentField},
    },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CapacitiveReactance, PageCases, ::testing::Values(Given(&CapacitiveTables)));
INSTANTIATE_TEST_SUITE_P(InductiveReactance, PageCases, ::testing::Values(Given(&InductiveTables)));

TEST(ReactancePages, TheComputedFieldIsNotReadButOverwritten)
{
    FreshPage fresh(Capacitive);
    fresh.Fill(ReactanceButton, "7", "100", "abc");
    fresh.memory.Choose(ComponentUnit, 1);
    EXPECT_EQ(fresh.Compute(), 1);
    EXPECT_EQ(fresh.memory.Text(ReactanceField), "227.370911");
}

TEST(ReactancePages, NoCheckedButtonComputesTheComponent)
{
    FreshPage fresh(Inductive);
    fresh.memory.controls[ReactanceButton].checked = false;
    fresh.memory.Type(FrequencyField, "7");
    fresh.memory.Type(ReactanceField, "500");
    fresh.memory.Choose(ComponentUnit, 1);
    EXPECT_EQ(fresh.Compute(), 1);
    EXPECT_EQ(fresh.memory.Text(ComponentField), "11.368546");
    EXPECT_EQ(fresh.memory.focus, FrequencyField);
}

TEST(ReactancePages, ADropDownWithoutSelectionEndsSilently)
{
    // the computed quantity's drop-down too, and before any field is read
    for (Kind kind : {Capacitive, Inductive}) {
        for (int unit : {FrequencyUnit, ComponentUnit, ReactanceUnit}) {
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
    int frequencySelection, componentSelection, reactanceSelection;
    const char *message;
    int focus;
};

// clang-format off
// The first index past each list (the component's is the capacitive page's).
const int Frequencies = FrequencyUnits.count, Components = CapacitanceUnits.count, Reactances = ReactanceUnits.count;
static const UnitCase UnitCases[] = {
//   page        f            s           x           message                              focus
    {Capacitive, Frequencies, Components, Reactances, "Invalid frequency units entered",   FrequencyUnit},
    {Capacitive, 2,           Components, Reactances, "Invalid capacitance units entered", ComponentUnit},
    {Inductive,  2,           -2,         Reactances, "Invalid inductance units entered",  ComponentUnit},
    {Inductive,  2,           1,          Reactances, "Invalid reactance units entered",   ReactanceUnit},
    {Capacitive, -5,          0,          0,          "Invalid frequency units entered",   FrequencyUnit},
};
// clang-format on

TEST(ReactancePages, UnitIndexesOutsideTheListsAreReportedInOrder)
{
    for (const UnitCase &unit : UnitCases) {
        FreshPage fresh(unit.kind);
        fresh.Fill(FrequencyButton, "", "abc", "abc");
        fresh.memory.controls[FrequencyUnit].selection = unit.frequencySelection;
        fresh.memory.controls[ComponentUnit].selection = unit.componentSelection;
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
