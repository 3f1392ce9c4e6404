// Hostile texts typed into every field of every calculator in the real
// window, in every mode: each OK ends in one of the page's own messages or in
// a result, the program keeps running, and no field changes but those the
// computation writes (none after an error). One program start per page.
#include "page_table.h"
#include "driver.h"

#include <gtest/gtest.h>

#include <ctype.h>

#include <set>

namespace {

std::string Repeat(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; i++)
        text += piece;
    return text;
}

// Texts a field cannot hold as a number, or holds as one at the edges of what
// a float, a field's 63 characters, a result's 63 and 32-bit whole feet take.
const std::vector<std::string> &HostileTexts()
{
    static const std::vector<std::string> texts = {
        "",
        " ",
        "\t",
        "abc",
        "-",
        "+",
        ".",
        "-.",
        "e5",
        ".e5",
        "inf",
        "-inf",
        "nan",
        "0x1A",
        "1,5",
        "0",
        "-0",
        "0e99999",
        "1e",
        "1e-",
        "1e99999999999999999999",
        "-1e99999999999999999999",
        "1e-99999999999999999999",
        "1e39",
        "-1e39",
        "3.4028235e38",
        "1e-45",
        "-1e-45",
        "1e30",
        "1e-30",
        Repeat("9", 300),
        "0." + Repeat("0", 300) + "1",
        Repeat("1234567890", 40),
        Repeat("0", 62) + "7",
        Repeat("0", 63) + "7",
        Repeat("0", 64) + "7",
        Repeat(" ", 63) + "7",
        Repeat("9", 63),
        Repeat("9", 64),
        Repeat("9", 65),
        "\xe9\xff\x80",
        "7\xe9",
        "\xa0"
        "7",
        "-\xb7"
        "5",
        Repeat("\xff", 80),
        "140' 6.86\"",
        "7\"",
    };
    return texts;
}

const int MaxIds = 5;

// A starting state of a page: the radio button clicked (0: none on the page),
// the length unit index of the Wavelength page (-1: the default), the texts
// of the fields, in the page's field order, and the fields the computation
// may write. "?" marks a field that is computed, not read.
struct Mode {
    int radio;
    int lengthUnit;
    const char *texts[MaxIds];
    int results[MaxIds];
};

const int MaxModes = 16;

// The page's title, messages, tab and the field it may refill come from its
// description.
struct PageCase {
    const PageDescription *description;
    int fields[MaxIds];
    Mode modes[MaxModes];
};

const char *TabOf(const PageCase &page)
{
    for (int number = 0; number < PageCount; number++)
        if (PageDescriptions[number] == page.description)
            return PageTable[number].label;
    return "";
}

// Every message the page can show.
std::set<std::string> MessagesOf(const PageDescription &description)
{
    std::set<std::string> messages;
    for (int i = 0; i < description.quantityCount; i++)
        for (const char *text : {description.quantities[i].missing, description.quantities[i].invalid,
                                 description.quantities[i].invalidUnits})
            if (text)
                messages.insert(text);
    return messages;
}

// A field that the computation may fill when it is empty, even before an
// error: one with an initial text.
int RefillOf(const PageDescription &description)
{
    for (int i = 0; i < description.quantityCount; i++)
        if (description.quantities[i].initialText)
            return description.quantities[i].field;
    return 0;
}

const int LengthUnit = IDC_WAVELENGTH_LENGTH_UNIT;

// clang-format off
const PageCase Pages[] = {
    {&ResonanceDescription, {IDC_RESONANCE_FREQUENCY, IDC_RESONANCE_INDUCTANCE, IDC_RESONANCE_CAPACITANCE},
     {
//       radio  unit  frequency inductance capacitance   results
        {IDC_RESONANCE_FREQUENCY_BUTTON,  -1,   {"?",     "7",       "7"},          {IDC_RESONANCE_FREQUENCY}},
        {IDC_RESONANCE_INDUCTANCE_BUTTON,  -1,   {"7",     "?",       "7"},          {IDC_RESONANCE_INDUCTANCE}},
        {IDC_RESONANCE_CAPACITANCE_BUTTON,  -1,   {"7",     "7",       "?"},          {IDC_RESONANCE_CAPACITANCE}},
     }},
    {&CapacitiveReactanceDescription, {IDC_REACTANCE_FREQUENCY, IDC_REACTANCE_COMPONENT, IDC_REACTANCE_REACTANCE},
     {
//       radio  unit  frequency capacitance reactance    results
        {IDC_REACTANCE_REACTANCE_BUTTON,  -1,   {"7",     "7",        "?"},         {IDC_REACTANCE_REACTANCE}},
        {IDC_REACTANCE_FREQUENCY_BUTTON,  -1,   {"?",     "7",        "7"},         {IDC_REACTANCE_FREQUENCY}},
        {IDC_REACTANCE_COMPONENT_BUTTON,  -1,   {"7",     "?",        "7"},         {IDC_REACTANCE_COMPONENT}},
     }},
    {&InductiveReactanceDescription, {IDC_REACTANCE_FREQUENCY, IDC_REACTANCE_COMPONENT, IDC_REACTANCE_REACTANCE},
     {
//       radio  unit  frequency inductance reactance     results
        {IDC_REACTANCE_REACTANCE_BUTTON,  -1,   {"7",     "7",       "?"},          {IDC_REACTANCE_REACTANCE}},
        {IDC_REACTANCE_FREQUENCY_BUTTON,  -1,   {"?",     "7",       "7"},          {IDC_REACTANCE_FREQUENCY}},
        {IDC_REACTANCE_COMPONENT_BUTTON,  -1,   {"7",     "?",       "7"},          {IDC_REACTANCE_COMPONENT}},
     }},
    {&WavelengthDescription, {IDC_WAVELENGTH_FREQUENCY, IDC_WAVELENGTH_VELOCITY, IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL},
     {
//       radio  unit  frequency velocity quarter half  full    results
        {0,     0,    {"7",     "1.0",   "?",    "?",  "?"},    {IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL, IDC_WAVELENGTH_FREQUENCY}},
        {0,     1,    {"7",     "1.0",   "?",    "?",  "?"},    {IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL, IDC_WAVELENGTH_FREQUENCY}},
        {0,     2,    {"7",     "1.0",   "?",    "?",  "?"},    {IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL, IDC_WAVELENGTH_FREQUENCY}},
        {0,     3,    {"7",     "1.0",   "?",    "?",  "?"},    {IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL, IDC_WAVELENGTH_FREQUENCY}},
        {0,     0,    {"",      "1.0",   "10",   "?",  "?"},    {IDC_WAVELENGTH_FREQUENCY, IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL}},
        {0,     1,    {"",      "1.0",   "10",   "?",  "?"},    {IDC_WAVELENGTH_FREQUENCY, IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL}},
        {0,     2,    {"",      "1.0",   "10",   "?",  "?"},    {IDC_WAVELENGTH_FREQUENCY, IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL}},
        {0,     3,    {"",      "1.0",   "10",   "?",  "?"},    {IDC_WAVELENGTH_FREQUENCY, IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL}},
        {0,     0,    {"",      "1.0",   "",     "20", "?"},    {IDC_WAVELENGTH_FREQUENCY, IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL}},
        {0,     0,    {"",      "1.0",   "",     "",   "40"},   {IDC_WAVELENGTH_FREQUENCY, IDC_WAVELENGTH_QUARTER, IDC_WAVELENGTH_HALF, IDC_WAVELENGTH_FULL}},
     }},
    {&AirInductorDescription, {IDC_INDUCTOR_TURNS, IDC_INDUCTOR_LENGTH, IDC_INDUCTOR_DIAMETER, IDC_INDUCTOR_INDUCTANCE},
     {
//       radio  unit  turns length diameter inductance   results
        {IDC_INDUCTOR_LENGTH_BUTTON,  -1,   {"7",  "?",   "7",     "7"},        {IDC_INDUCTOR_LENGTH}},
        {IDC_INDUCTOR_TURNS_BUTTON,  -1,   {"?",  "7",   "7",     "7"},        {IDC_INDUCTOR_TURNS}},
        {IDC_INDUCTOR_INDUCTANCE_BUTTON,  -1,   {"7",  "7",   "7",     "?"},        {IDC_INDUCTOR_INDUCTANCE}},
     }},
    {&ToroidDescription, {IDC_TOROID_AL, IDC_TOROID_TURNS, IDC_TOROID_INDUCTANCE},
     {
//       radio  unit  AL    turns inductance   results
        {IDC_TOROID_TURNS_BUTTON,  -1,   {"7", "?",  "7"},         {IDC_TOROID_TURNS}},
        {IDC_TOROID_INDUCTANCE_BUTTON,  -1,   {"7", "7",  "?"},         {IDC_TOROID_INDUCTANCE}},
        {IDC_TOROID_AL_BUTTON,  -1,   {"?", "7",  "7"},         {IDC_TOROID_AL}},
     }},
    {&ThermistorDescription, {IDC_THERMISTOR_R25, IDC_THERMISTOR_BETA, IDC_THERMISTOR_TEMPERATURE, IDC_THERMISTOR_RESISTANCE},
     {
//       radio  unit  R25     B       temperature resistance   results
        {IDC_THERMISTOR_TEMPERATURE_BUTTON,  -1,   {"7",   "7",    "?",        "7"},         {IDC_THERMISTOR_TEMPERATURE}},
        {IDC_THERMISTOR_RESISTANCE_BUTTON,  -1,   {"7",   "7",    "7",        "?"},         {IDC_THERMISTOR_RESISTANCE}},
        {IDC_THERMISTOR_BETA_BUTTON,  -1,   {"7",   "?",    "7",        "7"},         {IDC_THERMISTOR_BETA}},
     }},
};
// clang-format on

bool IsIn(const int *ids, int id)
{
    for (int i = 0; i < MaxIds && ids[i]; i++)
        if (ids[i] == id)
            return true;
    return false;
}

void CALLBACK Answered(HWND, UINT, ULONG_PTR done, LRESULT)
{
    *reinterpret_cast<bool *>(done) = true;
}

struct BoxSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindShownBox(HWND window, LPARAM parameter)
{
    BoxSearch *search = reinterpret_cast<BoxSearch *>(parameter);
    if (GetWindow(window, GW_OWNER) == search->owner && IsWindowVisible(window) &&
        Tessaly::ClassName(window) == "#32770") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Waits until the click has been answered, that is, the computation ended,
// or, while it is still running, its error box is shown. The click is sent
// rather than posted so that it is handled before anything sent later, and
// with a callback so that a modal box does not block the test. A modal box
// keeps the page disabled while it is up: an enabled page shows none.
bool WaitForEnd(HWND page, const bool &done, HWND &box)
{
    DWORD start = GetTickCount();
    for (;;) {
        Tessaly::Pump(0);
        if (done)
            return true;
        if (!IsWindowEnabled(page)) {
            BoxSearch search = {page, nullptr};
            EnumWindows(FindShownBox, reinterpret_cast<LPARAM>(&search));
            if (search.found) {
                box = search.found;
                return true;
            }
        }
        if (GetTickCount() - start >= 10000)
            return false;
        Tessaly::Pump(1);
    }
}

struct Outcome {
    bool ended = false;  // false: neither an answer nor a box within 10 s
    bool boxShown = false;
    std::string caption, text;
};

// Presses OK; an error box is read and dismissed, and the computation has
// ended when this returns.
Outcome PressOK(Tessaly &app)
{
    Outcome outcome;
    HWND page = app.Page();
    bool done = false;
    HWND box = nullptr;
    SendMessageCallbackA(app.Control(IDOK), BM_CLICK, 0, 0, Answered, reinterpret_cast<ULONG_PTR>(&done));
    if (!WaitForEnd(page, done, box))
        return outcome;
    if (box) {
        outcome.boxShown = true;
        outcome.caption = Tessaly::WindowText(box);
        outcome.text = Tessaly::WindowText(GetDlgItem(box, 0xFFFF));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        for (DWORD start = GetTickCount(); IsWindow(box) && GetTickCount() - start < 5000;)
            Tessaly::Pump(1);
        HWND another = nullptr;
        if (!WaitForEnd(page, done, another) || another)
            return outcome;  // a second box, or no end
    }
    outcome.ended = true;
    return outcome;
}

std::string Shown(const std::string &text)
{
    std::string shown;
    for (unsigned char c : text.substr(0, 40)) {
        char escaped[8];
        snprintf(escaped, sizeof escaped, c < 0x20 || c > 0x7E ? "\\x%02x" : "%c", c);
        shown += escaped;
    }
    return text.size() > 40 ? shown + "... (" + std::to_string(text.size()) + " chars)" : shown;
}

class HostileInput : public testing::TestWithParam<PageCase> {};

TEST_P(HostileInput, EveryOkEndsInAMessageOrAResult)
{
    const PageCase &page = GetParam();
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab(TabOf(page));
    HWND window = app.Page();
    ASSERT_NE(window, nullptr);
    std::set<std::string> messages = MessagesOf(*page.description);
    int refill = RefillOf(*page.description);

    for (const Mode &mode : page.modes) {
        if (!mode.texts[0])
            break;
        if (mode.radio)
            app.ClickRadio(mode.radio);
        if (mode.lengthUnit >= 0)
            app.ChooseUnit(LengthUnit, mode.lengthUnit);
        // What each field was last seen to hold: one that already holds its
        // text is not set again.
        std::vector<std::string> seen(MaxIds);
        std::vector<bool> known(MaxIds, false);
        for (int target = 0; target < MaxIds && page.fields[target]; target++) {
            for (const std::string &hostile : HostileTexts()) {
                SCOPED_TRACE("field " + std::to_string(page.fields[target]) + ", text \"" + Shown(hostile) +
                             "\", mode " + std::to_string(&mode - page.modes));
                std::vector<std::string> before;
                for (int i = 0; i < MaxIds && page.fields[i]; i++) {
                    std::string text = i == target ? hostile : mode.texts[i];
                    if (known[i] && seen[i] == text) {
                        before.push_back(text);
                        continue;
                    }
                    app.SetText(page.fields[i], text);
                    before.push_back(app.Text(page.fields[i]));  // a byte above 0x7F may not survive
                }

                Outcome outcome = PressOK(app);
                ASSERT_TRUE(outcome.ended) << "the computation did not end with at most one box";
                ASSERT_TRUE(app.Running());
                ASSERT_EQ(app.Page(), window);
                if (outcome.boxShown) {
                    EXPECT_EQ(outcome.caption, page.description->title);
                    EXPECT_EQ(messages.count(outcome.text), 1u) << outcome.text;
                }

                bool written = false;
                for (int i = 0; i < MaxIds && page.fields[i]; i++) {
                    int id = page.fields[i];
                    std::string after = app.Text(id);
                    seen[i] = after;
                    known[i] = true;
                    if (after == before[i])
                        continue;
                    EXPECT_LE(after.size(), 63u) << id << ": " << after;
                    if (id == refill && before[i].empty())
                        continue;
                    EXPECT_FALSE(outcome.boxShown) << id << " written after an error: " << after;
                    EXPECT_TRUE(IsIn(mode.results, id)) << id << " is not computed, but changed to " << after;
                    written = true;
                }
                if (!outcome.boxShown) {
                    EXPECT_TRUE(written) << "OK gave neither a message nor a result";
                }
                if (testing::Test::HasFailure())
                    return;
            }
        }
    }
}

// The tab label without its mnemonic and punctuation: "InductorsAir".
std::string PageName(const testing::TestParamInfo<PageCase> &info)
{
    std::string name;
    for (const char *c = TabOf(info.param); *c; c++)
        if (isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

void PrintTo(const PageCase &page, std::ostream *out)
{
    *out << TabOf(page);
}

INSTANTIATE_TEST_SUITE_P(Pages, HostileInput, testing::ValuesIn(Pages), PageName);

}  // namespace
