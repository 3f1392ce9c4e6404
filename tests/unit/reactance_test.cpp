// The two reactance pages on an in-memory page: the relabelled defaults,
// worked examples, the order of reads and checks with the page's own
// messages, and results that are not ordinary numbers.
#include "page_harness.h"
#include "reactance_cases.h"

namespace {

// Runs the capacitive and inductive reactance pages through the same tests, with Kind choosing the
// page description. FreshPage creates the page and Fill sets the button and the three texts; tests
// then alter units, selections or the focus before calling Compute. The worked examples come from
// reactance_cases.h, while the tests here cover creation, a missing button and drop-downs with no
// selection or an index outside the list.
enum Kind { Capacitive, Inductive };

// A fresh page of either kind, as its tab shows it.
struct FreshPage : CreatedPage {
    // The base constructor runs Create, so labels, units and focus are already set when this
    // returns.
    explicit FreshPage(Kind kind)
        : CreatedPage(kind == Capacitive ? CapacitiveReactanceDescription : InductiveReactanceDescription)
    {
    }
    // Leaves the units as created and does not clear the focus, so a test that needs focus 0 must
    // reset it after this call.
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
        // The two pages share their controls, so both the group and the button must be renamed at
        // creation.
        EXPECT_EQ(memory.Text(ComponentGroup), defaults.componentName);
        EXPECT_EQ(memory.Text(ComponentButton), defaults.componentName);
        EXPECT_TRUE(memory.Checked(ReactanceButton));
        EXPECT_FALSE(memory.Checked(FrequencyButton));
        EXPECT_FALSE(memory.Checked(ComponentButton));
        EXPECT_EQ(memory.controls[ComponentUnit].items, defaults.componentUnits);
        EXPECT_EQ(memory.controls[FrequencyUnit].items, (std::vector<std::string>{"Hz", "kHz", "mHz"}));
        EXPECT_EQ(memory.controls[ReactanceUnit].items, (std::vector<std::string>{"Ohms", "kOhms", "mOhms"}));
        // The KeepUnit rows in the tables count on these three defaults: 1 mHz with 0.001 uf gives
        // 159.159622 Ohms. A changed default changes those results too.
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

// Both lines instantiate the same suite, so their prefixes must differ. Given files each table
// under its own page description.
INSTANTIATE_TEST_SUITE_P(CapacitiveReactance, PageCases, ::testing::Values(Given(&CapacitiveTables)));
INSTANTIATE_TEST_SUITE_P(InductiveReactance, PageCases, ::testing::Values(Given(&InductiveTables)));

TEST(ReactancePages, TheComputedFieldIsNotReadButOverwritten)
{
    FreshPage fresh(Capacitive);
    // "abc" would be reported as an invalid reactance if the field were read, so success proves
    // that it was skipped.
    fresh.Fill(ReactanceButton, "7", "100", "abc");
    fresh.memory.Choose(ComponentUnit, 1);
    EXPECT_EQ(fresh.Compute(), 1);
    EXPECT_EQ(fresh.memory.Text(ReactanceField), "227.370911");
}

TEST(ReactancePages, NoCheckedButtonComputesTheComponent)
{
    FreshPage fresh(Inductive);
    // Creation checks this button. With none checked the component is computed: 500/(6.283 × 7e6)
    // henries is 11.3685 uh.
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
            // The invalid frequency and the empty component would each raise a message if the
            // computation got as far as the fields.
            fresh.Fill(ReactanceButton, "abc", "", "");
            fresh.memory.focus = 0;
            // "Hz" is a real entry of the frequency list, yet typing it selects nothing, and the
            // unit is taken from the selection, not the text.
            fresh.memory.Type(unit, "Hz");
            EXPECT_EQ(fresh.Compute(), 0);
            EXPECT_TRUE(fresh.memory.errorBoxes.empty());
            EXPECT_EQ(fresh.memory.focus, 0);
            EXPECT_EQ(fresh.memory.Text(ReactanceField), "");
        }
    }
}

// A row gives the three selections in the order they are checked, so the first bad one decides the
// message. Later columns may be bad as well: with frequency 2 and the other two outside their
// lists, the component is reported.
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
        // Component and reactance are the inputs for a frequency, and both are invalid here, so a
        // units message shows that the units are checked before the fields.
        fresh.Fill(FrequencyButton, "", "abc", "abc");
        fresh.memory.controls[FrequencyUnit].selection = unit.frequencySelection;
        fresh.memory.controls[ComponentUnit].selection = unit.componentSelection;
        fresh.memory.controls[ReactanceUnit].selection = unit.reactanceSelection;
        SCOPED_TRACE(unit.message);
        EXPECT_EQ(fresh.Compute(), 0);
        // Stops the test if there is no box, since the next lines read errorBoxes[0].
        ASSERT_EQ(fresh.memory.errorBoxes.size(), 1u);
        EXPECT_EQ(fresh.memory.errorBoxes[0].title, "Reactance");
        EXPECT_EQ(fresh.memory.errorBoxes[0].text, unit.message);
        EXPECT_EQ(fresh.memory.focus, unit.focus);
    }
}

}  // namespace
