// The keyboard in the real window: moving through a page, Enter and Escape,
// the radio buttons, the tab shortcuts, and where the focus goes after a tab
// change.
#include "page_table.h"
#include "driver.h"
#include "resource_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PageKeys {
    const char *tab;
    int stops[10];  // from the first field on, zero-ended; Tab wraps from the last to the first
};

// The tab stops in template order, the checked "Computing" radio button
// included, starting from the field the page focuses at creation.
// clang-format off
static const PageKeys Pages[] = {
//   tab                      tab stops
    {"&Resonance",            {IDC_RESONANCE_FREQUENCY, IDC_RESONANCE_FREQUENCY_UNIT, IDC_RESONANCE_INDUCTANCE, IDC_RESONANCE_INDUCTANCE_UNIT, IDC_RESONANCE_CAPACITANCE, IDC_RESONANCE_CAPACITANCE_UNIT, IDOK, IDC_RESONANCE_FREQUENCY_BUTTON}},
    {"&Capacitive Reactance", {IDC_REACTANCE_FREQUENCY, IDC_REACTANCE_FREQUENCY_UNIT, IDC_REACTANCE_COMPONENT, IDC_REACTANCE_COMPONENT_UNIT, IDC_REACTANCE_REACTANCE, IDC_REACTANCE_REACTANCE_UNIT, IDOK, IDC_REACTANCE_REACTANCE_BUTTON}},
    {"&Inductive Reactance",  {IDC_REACTANCE_FREQUENCY, IDC_REACTANCE_FREQUENCY_UNIT, IDC_REACTANCE_COMPONENT, IDC_REACTANCE_COMPONENT_UNIT, IDC_REACTANCE_REACTANCE, IDC_REACTANCE_REACTANCE_UNIT, IDOK, IDC_REACTANCE_REACTANCE_BUTTON}},
    {"&Wavelength",           {IDC_WAVELENGTH_FREQUENCY, IDC_WAVELENGTH_FREQUENCY_UNIT, IDC_WAVELENGTH_VELOCITY, IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL, IDC_WAVELENGTH_LENGTH_UNIT, IDOK}},
    {"In&ductors (Air)",      {IDC_INDUCTOR_TURNS, IDC_INDUCTOR_LENGTH, IDC_INDUCTOR_LENGTH_UNIT, IDC_INDUCTOR_DIAMETER, IDC_INDUCTOR_DIAMETER_UNIT, IDC_INDUCTOR_INDUCTANCE, IDC_INDUCTOR_INDUCTANCE_UNIT, IDOK, IDC_INDUCTOR_INDUCTANCE_BUTTON}},
    {"&Toroids",              {IDC_TOROID_TURNS, IDC_TOROID_INDUCTANCE, IDC_TOROID_INDUCTANCE_UNIT, IDOK, IDC_TOROID_TURNS_BUTTON, IDC_TOROID_AL}},
    {"T&hermistors",          {IDC_THERMISTOR_R25, IDC_THERMISTOR_BETA, IDC_THERMISTOR_TEMPERATURE, IDC_THERMISTOR_RESISTANCE, IDOK, IDC_THERMISTOR_RESISTANCE_BUTTON}},
};
// clang-format on

// The field the page of that tab focuses at creation; 0 on the About page,
// which has none.
static int FirstField(const std::string &tab)
{
    for (int number = 0; number < PageCount; number++)
        if (tab == PageTable[number].label && PageDescriptions[number]) {
            const PageDescription &page = *PageDescriptions[number];
            return page.quantities[page.firstField].field;
        }
    return 0;
}

static bool FocusIsInThePage(Tessaly &app)
{
    HWND focus = app.Focus();
    return focus && app.Page() && GetAncestor(focus, GA_ROOT) == app.Page();
}

// The selected tab's page is shown with the focus in its first field (the
// About page, which has none, holds the focus itself).
static void ExpectShownWithFocus(Tessaly &app, const std::string &tab)
{
    EXPECT_EQ(app.SelectedTab(), app.TabPosition(tab));
    ASSERT_EQ(app.Pages().size(), 1u);
    EXPECT_TRUE(FocusIsInThePage(app));
    if (int field = FirstField(tab)) {
        EXPECT_EQ(app.FocusId(), field);
    }
}

enum {
    FrequencyButton = IDC_RESONANCE_FREQUENCY_BUTTON,
    InductanceButton = IDC_RESONANCE_INDUCTANCE_BUTTON,
    CapacitanceButton = IDC_RESONANCE_CAPACITANCE_BUTTON
};
enum {
    FrequencyField = IDC_RESONANCE_FREQUENCY,
    InductanceField = IDC_RESONANCE_INDUCTANCE,
    CapacitanceField = IDC_RESONANCE_CAPACITANCE
};

TEST(Keyboard, TabAndShiftTabWalkEachPageInTemplateOrder)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    for (const PageKeys &page : Pages) {
        SCOPED_TRACE(page.tab);
        app.SelectTab(page.tab);
        int count = 0;
        while (page.stops[count])
            count++;
        EXPECT_EQ(app.FocusId(), page.stops[0]);
        for (int i = 1; i <= count; i++) {
            app.Key(VK_TAB);
            EXPECT_EQ(app.FocusId(), page.stops[i % count]) << "Tab " << i;
        }
        for (int i = count - 1; i >= 0; i--) {
            app.Chord({VK_SHIFT}, VK_TAB);
            EXPECT_EQ(app.FocusId(), page.stops[i]) << "Shift+Tab to stop " << i;
        }
    }
}

struct Arrow {
    WORD key;
    int reached;
};

// From the checked "Frequency" button: the arrows go round the three buttons
// only, never on to the group boxes or fields of the page.
// clang-format off
static const Arrow Arrows[] = {
//   key       reached and checked
    {VK_DOWN,  InductanceButton},
    {VK_DOWN,  CapacitanceButton},
    {VK_DOWN,  FrequencyButton},
    {VK_UP,    CapacitanceButton},
    {VK_UP,    InductanceButton},
    {VK_RIGHT, CapacitanceButton},
    {VK_RIGHT, FrequencyButton},
    {VK_LEFT,  CapacitanceButton},
    {VK_LEFT,  InductanceButton},
};
// clang-format on

TEST(Keyboard, ArrowKeysMoveTheChoiceAmongTheRadioButtonsAlone)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    app.SetText(InductanceField, "10");
    app.SetText(CapacitanceField, "100");
    app.Chord({VK_SHIFT}, VK_TAB);
    ASSERT_EQ(app.FocusId(), FrequencyButton);
    for (const Arrow &arrow : Arrows) {
        SCOPED_TRACE(arrow.reached);
        app.Key(arrow.key);
        EXPECT_EQ(app.FocusId(), arrow.reached);
        for (int button : {FrequencyButton, InductanceButton, CapacitanceButton})
            EXPECT_EQ(app.Checked(button), button == arrow.reached) << button;
    }
    // The newly checked button is now the group's tab stop.
    app.Key(VK_TAB);
    EXPECT_EQ(app.FocusId(), FrequencyField);
    app.Chord({VK_SHIFT}, VK_TAB);
    EXPECT_EQ(app.FocusId(), InductanceButton);
    // Choosing computes nothing.
    ErrorBox box;
    EXPECT_FALSE(app.FindErrorBox(box)) << box.text;
    EXPECT_EQ(app.Text(FrequencyField), "");
    EXPECT_EQ(app.Text(InductanceField), "10");
}

TEST(Keyboard, EnterComputesFromEveryControlOfThePage)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    app.Key(VK_TAB);
    app.Key(VK_TAB);
    app.Type(InductanceField, "10");
    app.Key(VK_TAB);
    app.Key(VK_TAB);
    app.Type(CapacitanceField, "100");
    ASSERT_EQ(app.Text(InductanceField), "10");
    ASSERT_EQ(app.Text(CapacitanceField), "100");
    // After each computation the focus is in the capacitance field: k Tabs
    // from there reach every stop of the page in turn.
    for (int tabs = 0; tabs < 8; tabs++) {
        app.SetText(FrequencyField, "");
        for (int i = 0; i < tabs; i++)
            app.Key(VK_TAB);
        SCOPED_TRACE(app.FocusId());
        app.Key(VK_RETURN);
        ErrorBox box;
        EXPECT_FALSE(app.FindErrorBox(box)) << box.text;
        EXPECT_EQ(app.Text(FrequencyField), "5033.069824");
        EXPECT_EQ(app.FocusId(), CapacitanceField);
    }
}

TEST(Keyboard, EnterOnTheErrorBoxReturnsTheFocusToTheFieldItNames)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    struct {
        const char *capacitance;
        const char *message;
        int focus;
    } const errors[] = {
        //   capacitance  message                          focus
        {"", "Capacitance value is missing", CapacitanceField},
        {"100", "Inductance value is missing", InductanceField},
    };
    for (const auto &error : errors) {
        SCOPED_TRACE(error.message);
        app.SetText(CapacitanceField, error.capacitance);
        ASSERT_EQ(app.FocusId(), FrequencyField);
        app.Key(VK_RETURN);
        ErrorBox box;
        ASSERT_TRUE(app.FindErrorBox(box));
        EXPECT_EQ(box.text, error.message);
        app.Key(VK_RETURN);  // the box's OK has the focus
        EXPECT_FALSE(IsWindow(box.window));
        EXPECT_EQ(app.FocusId(), error.focus);
        app.Chord({VK_SHIFT}, VK_TAB);
        while (app.FocusId() != FrequencyField)
            app.Chord({VK_SHIFT}, VK_TAB);
    }
}

TEST(Keyboard, EnterInTheMainWindowDoesNothingButPressesAFocusedEndProgram)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    HWND about = app.Page();
    // At start the About page has the focus, as any page has after its tab is chosen.
    ASSERT_EQ(GetAncestor(app.Focus(), GA_ROOT), about);
    app.Key(VK_RETURN);
    EXPECT_TRUE(app.Running());
    EXPECT_EQ(app.Page(), about);

    RECT tab = app.TabRect(app.SelectedTab());
    app.MouseClick({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    ASSERT_EQ(app.FocusId(), IDC_TABS);
    app.Key(VK_RETURN);
    EXPECT_TRUE(app.Running());
    EXPECT_EQ(app.Page(), about);
    app.Key(VK_TAB);
    ASSERT_EQ(app.FocusId(), IDCANCEL);
    app.Key(VK_RETURN);  // a focused button takes Enter
    EXPECT_EQ(app.WaitForExit(), 0u);
}

struct Escape {
    std::string tab;
    int tabs;  // Tab presses before Escape: into a drop-down, onto OK...
};

// Each page as its tab shows it, and the Resonance page with the focus in a
// drop-down, on OK and on the checked radio button.
static std::vector<Escape> Escapes()
{
    std::vector<Escape> escapes;
    for (const PageTableRow &row : PageTable)
        escapes.push_back({row.label, 0});
    for (int tabs : {1, 6, 7})
        escapes.push_back({"&Resonance", tabs});
    return escapes;
}

TEST(Keyboard, EscapeOnAPageEndsTheProgramWithExitCodeZero)
{
    for (const Escape &escape : Escapes()) {
        SCOPED_TRACE(std::string(escape.tab) + " after " + std::to_string(escape.tabs) + " Tabs");
        Tessaly app;
        ASSERT_TRUE(app.Started());
        app.SelectTab("&Resonance");
        app.SelectTab(escape.tab);
        for (int i = 0; i < escape.tabs; i++)
            app.Key(VK_TAB);
        ASSERT_TRUE(FocusIsInThePage(app));
        app.Key(VK_ESCAPE);
        EXPECT_EQ(app.WaitForExit(), 0u);
    }
}

// From the About page, which has the first focus, to each page in page
// order, back to About, to Resonance, and to Resonance again, the tab
// already selected.
static std::vector<std::string> TabsReachedByLetter()
{
    std::vector<std::string> tabs;
    for (int number = 1; number < PageCount; number++)
        tabs.push_back(PageTable[number].label);
    tabs.push_back(PageTable[AboutPageNumber].label);
    tabs.push_back("&Resonance");
    tabs.push_back("&Resonance");
    return tabs;
}

TEST(Keyboard, AltAndTheUnderlinedLetterOfATabSelectsIt)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    for (const std::string &tab : TabsReachedByLetter()) {
        SCOPED_TRACE(tab);
        HWND page = app.Page();
        bool selected = app.SelectedTab() == app.TabPosition(tab);
        if (selected)
            app.SetText(InductanceField, "10");
        char letter = resources::AccessKey(tab);
        ASSERT_NE(letter, 0);
        app.Chord({VK_MENU}, letter);
        ExpectShownWithFocus(app, tab);
        if (selected) {  // as a click on the selected tab: nothing changes
            EXPECT_EQ(app.Page(), page);
            EXPECT_EQ(app.Text(InductanceField), "10");
        } else {
            EXPECT_FALSE(IsWindow(page));
        }
    }
}

TEST(Keyboard, AltAndTheUnderlinedLetterOfAPageButtonPressesIt)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    app.SetText(InductanceField, "10");
    app.SetText(CapacitanceField, "100");
    app.Chord({VK_MENU}, 'O');
    EXPECT_EQ(app.SelectedTab(), app.TabPosition("&Resonance"));
    EXPECT_EQ(app.Text(FrequencyField), "5033.069824");
    EXPECT_EQ(app.FocusId(), CapacitanceField);
}

// The main window's "&End Program" answers its letter from inside every
// page, as the tabs do: no page control nor tab has the letter E.
TEST(Keyboard, AltEOnAPageEndsTheProgramWithExitCodeZero)
{
    for (const PageTableRow &row : PageTable) {
        const char *tab = row.label;
        SCOPED_TRACE(tab);
        Tessaly app;
        ASSERT_TRUE(app.Started());
        app.SelectTab("&Resonance");
        app.SelectTab(tab);
        ASSERT_TRUE(FocusIsInThePage(app));
        app.Chord({VK_MENU}, 'E');
        EXPECT_EQ(app.WaitForExit(), 0u);
    }
}

// Characters beyond ASCII typed into a field arrive as typed: the page's
// dialog manager hands them on in the form the message loop took them.
TEST(Keyboard, CharactersBeyondAsciiReachTheFieldUnchanged)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    const wchar_t typed[] = L"7\u00e9\u20ac\u0416";
    HWND field = app.Control(FrequencyField);
    for (const wchar_t *c = typed; *c; c++)
        PostMessageW(field, WM_CHAR, *c, 1);
    app.Settle();
    wchar_t text[16] = L"";
    SendMessageW(field, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), std::wstring(typed));
}

struct Stepper {
    std::initializer_list<WORD> modifiers;
    WORD key;
    int step;
    const char *name;
};

// clang-format off
static const Stepper Steppers[] = {
//   modifiers               key       step  name
    {{VK_CONTROL},           VK_TAB,   +1,   "Ctrl+Tab"},
    {{VK_CONTROL, VK_SHIFT}, VK_TAB,   -1,   "Ctrl+Shift+Tab"},
    {{VK_CONTROL},           VK_NEXT,  +1,   "Ctrl+PgDn"},
    {{VK_CONTROL},           VK_PRIOR, -1,   "Ctrl+PgUp"},
};
// clang-format on

// Nine steps from the About tab, the last position, each way round the tabs
// and past the wrap.
TEST(Keyboard, CtrlTabAndCtrlPageKeysStepThroughTheTabsWrappingRound)
{
    for (const Stepper &stepper : Steppers) {
        SCOPED_TRACE(stepper.name);
        Tessaly app;
        ASSERT_TRUE(app.Started());
        std::vector<std::string> labels = app.TabLabels();
        ASSERT_EQ(labels.size(), 8u);
        int position = 7;
        for (int i = 0; i < 9; i++) {
            position = (position + stepper.step + 8) % 8;
            SCOPED_TRACE(labels[position]);
            app.Chord(stepper.modifiers, stepper.key);
            ExpectShownWithFocus(app, labels[position]);
        }
    }
}

// By posted clicks and by real ones, from the About page, from the main
// window and from a calculator.
TEST(Keyboard, AfterAClickOnATabTheFocusIsInTheNewPagesFirstField)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    std::vector<std::string> labels = app.TabLabels();
    ASSERT_EQ(labels.size(), 8u);
    for (int position : {6, 0, 1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(labels[position]);
        app.ClickTab(position);
        ExpectShownWithFocus(app, labels[position]);
    }
    for (int position : {6, 3, 7, 5}) {
        SCOPED_TRACE(labels[position] + ", real click");
        RECT tab = app.TabRect(position);
        app.MouseClick({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
        ExpectShownWithFocus(app, labels[position]);
    }
}

// The box goes with its page; the interrupted computation must not take the
// focus from the new page.
TEST(Keyboard, ATabChangeWhileAnErrorBoxIsUpLeavesTheFocusInTheNewPage)
{
    for (const char *tab : {"&About Tessaly", "&Toroids"}) {
        SCOPED_TRACE(tab);
        Tessaly app;
        ASSERT_TRUE(app.Started());
        app.SelectTab("&Resonance");
        app.Key(VK_RETURN);
        ErrorBox box;
        ASSERT_TRUE(app.FindErrorBox(box));
        app.ClickTab(app.TabPosition(tab));
        EXPECT_FALSE(IsWindow(box.window));
        ExpectShownWithFocus(app, tab);
        app.Key(VK_ESCAPE);
        EXPECT_EQ(app.WaitForExit(), 0u);
    }
}

// While the box is up the keys are the box's: no tab changes under it.
TEST(Keyboard, TabShortcutsDoNothingWhileAnErrorBoxHasTheFocus)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    app.Key(VK_RETURN);
    ErrorBox box;
    ASSERT_TRUE(app.FindErrorBox(box));
    ASSERT_EQ(GetAncestor(app.Focus(), GA_ROOT), box.window);
    app.Chord({VK_MENU}, 'T');
    app.Chord({VK_CONTROL}, VK_TAB);
    EXPECT_EQ(app.SelectedTab(), app.TabPosition("&Resonance"));
    EXPECT_TRUE(IsWindow(box.window));
    app.Key(VK_RETURN);
    EXPECT_FALSE(IsWindow(box.window));
    EXPECT_EQ(app.FocusId(), CapacitanceField);
}

// With the focus in the main window (on the tab row after a click on the
// selected tab, or on End Program), the tab shortcuts work as in a page.
TEST(Keyboard, TabShortcutsWorkFromTheMainWindow)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    RECT tab = app.TabRect(app.SelectedTab());
    app.MouseClick({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    ASSERT_EQ(app.FocusId(), IDC_TABS);
    app.Chord({VK_MENU}, 'R');
    ExpectShownWithFocus(app, "&Resonance");

    tab = app.TabRect(app.SelectedTab());
    app.MouseClick({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    ASSERT_EQ(app.FocusId(), IDC_TABS);
    app.Chord({VK_CONTROL}, VK_TAB);
    ExpectShownWithFocus(app, "&About Tessaly");

    tab = app.TabRect(app.SelectedTab());
    app.MouseClick({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    app.Key(VK_TAB);
    ASSERT_EQ(app.FocusId(), IDCANCEL);
    app.Chord({VK_CONTROL, VK_SHIFT}, VK_TAB);
    ExpectShownWithFocus(app, "&Resonance");
}

// Escape first closes an open drop-down list, as it does in any dialog; the
// next one ends the program.
TEST(Keyboard, EscapeInAnOpenDropDownClosesItsListFirst)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    app.Key(VK_TAB);
    ASSERT_EQ(app.FocusId(), IDC_RESONANCE_FREQUENCY_UNIT);
    app.Key(VK_F4);
    ASSERT_TRUE(SendMessageA(app.Control(IDC_RESONANCE_FREQUENCY_UNIT), CB_GETDROPPEDSTATE, 0, 0));
    app.Key(VK_ESCAPE);
    EXPECT_FALSE(SendMessageA(app.Control(IDC_RESONANCE_FREQUENCY_UNIT), CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_TRUE(app.Running());
    EXPECT_EQ(app.FocusId(), IDC_RESONANCE_FREQUENCY_UNIT);
    app.Key(VK_ESCAPE);
    EXPECT_EQ(app.WaitForExit(), 0u);
}

}  // namespace
