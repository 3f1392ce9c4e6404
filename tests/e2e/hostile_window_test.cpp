// What another program, or a user pasting or clicking faster than the window
// answers, can do to the real window: a long paste into every unit
// drop-down, long texts set into fields, a burst of OK presses while the
// page's error box is up, and messages posted with no structure behind their
// lParam; and the image's resources, which nothing may write.
#include "page_table.h"
#include "driver.h"

#include <imagehlp.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct UnitBox {
    const char *tab;
    int id;
};

// Every unit drop-down of every page, once where quantities share one.
std::vector<UnitBox> UnitBoxes()
{
    std::vector<UnitBox> boxes;
    for (int number = 0; number < PageCount; number++) {
        const PageDescription *page = PageDescriptions[number];
        for (int q = 0; page && q < page->quantityCount; q++) {
            int id = page->quantities[q].unitControl;
            bool listed = false;
            for (const UnitBox &box : boxes)
                listed = listed || (box.tab == PageTable[number].label && box.id == id);
            if (id && !listed)
                boxes.push_back({PageTable[number].label, id});
        }
    }
    return boxes;
}

bool PutOnClipboard(const std::wstring &text)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    size_t size = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    memcpy(GlobalLock(memory), text.c_str(), size);
    GlobalUnlock(memory);
    bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return put;
}

bool PutOnClipboard(const std::string &text)
{
    return PutOnClipboard(std::wstring(text.begin(), text.end()));
}

// Ctrl+V in the drop-down's text part is this WM_PASTE.
TEST(HostileWindow, ALongPasteIntoAUnitDropDownReturnsAtOnceAndKeepsAFieldsLength)
{
    std::string text;
    for (int i = 0; i < 1000; i++)
        text += "1234567890";
    ASSERT_TRUE(PutOnClipboard(text));
    Tessaly app;
    ASSERT_TRUE(app.Started());
    for (const UnitBox &box : UnitBoxes()) {
        SCOPED_TRACE(std::string(box.tab) + " " + std::to_string(box.id));
        app.SelectTab(box.tab);
        HWND edit = FindWindowExA(app.Control(box.id), nullptr, "Edit", nullptr);
        ASSERT_NE(edit, nullptr);
        SendMessageA(edit, EM_SETSEL, 0, -1);  // the paste replaces the unit's text
        DWORD start = GetTickCount();
        DWORD_PTR result;
        ASSERT_TRUE(SendMessageTimeoutA(edit, WM_PASTE, 0, 0, SMTO_NORMAL, 5000, &result));
        EXPECT_LT(GetTickCount() - start, 1000u);
        std::string pasted = app.Text(box.id);
        EXPECT_LE(pasted.size(), 63u);
        EXPECT_EQ(pasted, text.substr(0, pasted.size()));
    }
}

struct BoxCount {
    HWND owner;
    int boxes;
};

BOOL CALLBACK CountOwned(HWND window, LPARAM parameter)
{
    BoxCount *count = reinterpret_cast<BoxCount *>(parameter);
    if (GetWindow(window, GW_OWNER) == count->owner && Tessaly::ClassName(window) == "#32770")
        count->boxes++;
    return TRUE;
}

int CountBoxes(HWND page)
{
    BoxCount count = {page, 0};
    EnumWindows(CountOwned, reinterpret_cast<LPARAM>(&count));
    return count.boxes;
}

enum {
    FrequencyField = IDC_RESONANCE_FREQUENCY,
    InductanceField = IDC_RESONANCE_INDUCTANCE,
    CapacitanceField = IDC_RESONANCE_CAPACITANCE,
};

// The ways OK reaches a page while its box is up: the page is disabled, but
// the box's modal loop hands on what is posted or sent to it.
struct Press {
    const char *name;
    void (*press)(HWND page);
};

const Press Presses[] = {
    {"BM_CLICK posted to OK", [](HWND page) { PostMessageA(GetDlgItem(page, IDOK), BM_CLICK, 0, 0); }},
    {"WM_COMMAND IDOK posted", [](HWND page) { PostMessageA(page, WM_COMMAND, IDOK, 0); }},
    {"WM_COMMAND IDOK sent", [](HWND page) { SendNotifyMessageA(page, WM_COMMAND, IDOK, 0); }},
};

TEST(HostileWindow, FortyPressesOfOkWithAnInvalidFieldShowOneBoxAndEndProgramStillEnds)
{
    for (const Press &press : Presses) {
        SCOPED_TRACE(press.name);
        Tessaly app;
        ASSERT_TRUE(app.Started());
        app.SelectTab("&Resonance");
        HWND page = app.Page();
        app.SetText(InductanceField, "abc");
        app.SetText(CapacitanceField, "100");
        for (int i = 0; i < 40; i++)
            press.press(page);
        app.Settle();  // the presses come before its marker
        EXPECT_EQ(CountBoxes(page), 1);
        ErrorBox box;
        ASSERT_TRUE(app.FindErrorBox(box));
        EXPECT_EQ(box.text, "Invalid inductance value entered");
        PostMessageA(GetDlgItem(app.Main(), IDCANCEL), BM_CLICK, 0, 0);
        EXPECT_EQ(app.WaitForExit(), 0u);
    }
}

enum class Target { MainWindow, HiddenAboutPage, HiddenResonancePage };

struct Stray {
    const char *name;
    Target target;
    UINT message;
    bool sent;  // sent rather than posted: no message filter sees it
};

// A page that another program has hidden is one the host could be creating.
// clang-format off
const Stray Strays[] = {
//   name                                             target                       message        sent
    {"WM_NOTIFY posted to the main window",           Target::MainWindow,          WM_NOTIFY,     false},
    {"WM_INITDIALOG posted to the main window",       Target::MainWindow,          WM_INITDIALOG, false},
    {"WM_INITDIALOG sent to the main window",         Target::MainWindow,          WM_INITDIALOG, true},
    {"WM_NOTIFY posted to the hidden About page",     Target::HiddenAboutPage,     WM_NOTIFY,     false},
    {"WM_INITDIALOG posted to the hidden About page", Target::HiddenAboutPage,     WM_INITDIALOG, false},
    {"WM_INITDIALOG sent to the hidden About page",   Target::HiddenAboutPage,     WM_INITDIALOG, true},
    {"WM_NOTIFY posted to a hidden calculator",       Target::HiddenResonancePage, WM_NOTIFY,     false},
    {"WM_INITDIALOG posted to a hidden calculator",   Target::HiddenResonancePage, WM_INITDIALOG, false},
    {"WM_INITDIALOG sent to a hidden calculator",     Target::HiddenResonancePage, WM_INITDIALOG, true},
};
// clang-format on

// No structure behind them: none, an unmapped address, and one that is
// mapped read-only in every process; and last, what the host gave the
// Resonance page at its creation, its calculator.
const char *const StrayParameters[] = {"0", "1", "0x7ffe0000", "the Resonance calculator"};

// After the message the window is as it was: every tab, one page, the
// drop-downs filled once, and it computes, shows its messages on a real
// click, changes tabs and ends as ever.
TEST(HostileWindow, MessagesWithoutTheirStructureChangeNothing)
{
    for (const Stray &stray : Strays) {
        for (const char *const &parameter : StrayParameters) {
            SCOPED_TRACE(std::string(stray.name) + ", lParam " + parameter);
            Tessaly app;
            ASSERT_TRUE(app.Started());
            app.SelectTab("&Resonance");
            LPARAM calculator = GetWindowLongPtrA(app.Page(), DWLP_USER);
            ASSERT_NE(calculator, 0);
            const LPARAM values[] = {0, 1, 0x7ffe0000, calculator};
            LPARAM lParam = values[&parameter - StrayParameters];
            app.SelectTab(stray.target == Target::HiddenResonancePage ? "&Resonance" : "&About Tessaly");
            HWND page = app.Page();
            HWND target = stray.target == Target::MainWindow ? app.Main() : page;
            if (target == page)
                ShowWindow(page, SW_HIDE);
            DWORD_PTR result;
            if (stray.sent)
                SendMessageTimeoutA(target, stray.message, 0, lParam, SMTO_NORMAL, 5000, &result);
            else
                PostMessageA(target, stray.message, 0, lParam);
            app.Settle();
            EXPECT_TRUE(app.Running());
            if (!app.Running())
                continue;
            EXPECT_EQ(app.TabLabels().size(), size_t(PageCount));
            EXPECT_EQ(app.Page(), page);
            if (target == page)
                ShowWindow(page, SW_SHOW);
            app.SelectTab("&Resonance");
            EXPECT_EQ(app.UnitTexts(IDC_RESONANCE_FREQUENCY_UNIT), (std::vector<std::string>{"Hz", "kHz", "mHz"}));
            EXPECT_EQ(app.UnitTexts(IDC_RESONANCE_INDUCTANCE_UNIT), (std::vector<std::string>{"mh", "uh"}));
            EXPECT_EQ(app.UnitTexts(IDC_RESONANCE_CAPACITANCE_UNIT), (std::vector<std::string>{"uf", "pf"}));
            app.SetText(InductanceField, "10");
            app.SetText(CapacitanceField, "100");
            app.PressOK();
            EXPECT_EQ(app.Text(FrequencyField), "5033.069824");
            ASSERT_TRUE(app.Running());
            app.SetText(CapacitanceField, "");
            SetForegroundWindow(app.Page());
            RECT ok;
            GetWindowRect(app.Control(IDOK), &ok);
            app.MouseClick({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
            ErrorBox box;
            ASSERT_TRUE(app.FindErrorBox(box));
            EXPECT_EQ(box.text, "Capacitance value is missing");
            app.Dismiss(box);
            PostMessageA(GetDlgItem(app.Main(), IDCANCEL), BM_CLICK, 0, 0);
            EXPECT_EQ(app.WaitForExit(), 0u);
        }
    }
}

// ---- What a field holds: the 63 characters the page reads, no more ----

const size_t FieldLength = 63;

// The edit control that holds a control's text: a drop-down's text part, or
// the field itself.
HWND EditOf(HWND control)
{
    HWND edit = FindWindowExA(control, nullptr, "Edit", nullptr);
    return edit ? edit : control;
}

// "123456789101112...": no two of its cuts from the front begin alike.
std::string Counting(size_t length)
{
    std::string text;
    for (int n = 1; text.size() < length; n++)
        text += std::to_string(n);
    return text.substr(0, length);
}

BOOL CALLBACK CollectEdit(HWND window, LPARAM parameter)
{
    if (Tessaly::ClassName(window) == "Edit")
        reinterpret_cast<std::vector<HWND> *>(parameter)->push_back(window);
    return TRUE;
}

// Typing and pasting stop at the limit, on every field and drop-down.
TEST(HostileWindow, EveryFieldAndDropDownOfEveryPageIsLimitedToWhatThePageReads)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    std::vector<std::string> labels = app.TabLabels();
    for (const std::string &label : labels) {
        if (label == PageTable[AboutPageNumber].label)
            continue;
        SCOPED_TRACE(label);
        app.SelectTab(label);
        std::vector<HWND> edits;
        EnumChildWindows(app.Page(), CollectEdit, reinterpret_cast<LPARAM>(&edits));
        EXPECT_FALSE(edits.empty());
        for (HWND edit : edits) {
            SCOPED_TRACE(GetDlgCtrlID(GetParent(edit) == app.Page() ? edit : GetParent(edit)));
            EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), LRESULT(FieldLength));
            // Nor can another program raise it.
            SendMessageA(edit, EM_LIMITTEXT, 0, 0);
            EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), LRESULT(FieldLength));
        }
    }
}

struct LongText {
    const char *name;
    int id;
    bool toEditPart;  // to a drop-down's text part rather than to the drop-down
    bool widthBound;  // holds only what fits its width, as typing would
};

// clang-format off
const LongText LongTexts[] = {
//   name                        control                          toEditPart  widthBound
    {"a drop-down",              IDC_RESONANCE_CAPACITANCE_UNIT,  false,      true},
    {"a drop-down's text part",  IDC_RESONANCE_CAPACITANCE_UNIT,  true,       true},
    {"a field",                  IDC_RESONANCE_CAPACITANCE,       false,      false},
};
// clang-format on

// WM_SETTEXT, which no limit bounds, then one key at the start of the text:
// the text is cut to the page's length, or to what fits a drop-down, and the
// key finds it full.
TEST(HostileWindow, ALongTextSetByAMessageIsCutToWhatThePageReads)
{
    for (const LongText &target : LongTexts) {
        for (size_t length : {300, 30000}) {
            SCOPED_TRACE(std::string(target.name) + ", " + std::to_string(length) + " characters");
            std::string text = Counting(length);
            Tessaly app;
            ASSERT_TRUE(app.Started());
            app.SelectTab("&Resonance");
            HWND control = app.Control(target.id);
            HWND edit = EditOf(control);
            DWORD start = GetTickCount();
            DWORD_PTR result;
            EXPECT_TRUE(SendMessageTimeoutA(target.toEditPart ? edit : control, WM_SETTEXT, 0,
                                            reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, 5000, &result));
            SendMessageTimeoutA(edit, EM_SETSEL, 0, 0, SMTO_NORMAL, 5000, &result);
            PostMessageA(edit, WM_CHAR, '9', 1);
            EXPECT_TRUE(SendMessageTimeoutA(app.Main(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result));
            EXPECT_LT(GetTickCount() - start, 1000u);
            ASSERT_TRUE(app.Running());
            std::string shown = app.Text(target.id);
            EXPECT_EQ(shown, text.substr(0, target.widthBound ? shown.size() : FieldLength));
            EXPECT_LE(shown.size(), FieldLength);
            EXPECT_FALSE(shown.empty());
        }
    }
}

// 1.1 with a long run of zeros and an exponent the page would never read:
// the field keeps what the page reads, and OK computes what it shows.
TEST(HostileWindow, APasteLongerThanAFieldKeepsWhatThePageReads)
{
    std::string text = "1.1" + std::string(61, '0') + "e-3";
    ASSERT_EQ(text.size(), 67u);
    ASSERT_TRUE(PutOnClipboard(text));
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Toroids");  // computing the turns
    app.SetText(IDC_TOROID_INDUCTANCE, "110");
    DWORD_PTR result;
    ASSERT_TRUE(SendMessageTimeoutA(app.Control(IDC_TOROID_AL), WM_PASTE, 0, 0, SMTO_NORMAL, 5000, &result));
    EXPECT_EQ(app.Text(IDC_TOROID_AL), text.substr(0, FieldLength));
    app.PressOK();
    EXPECT_EQ(app.Text(IDC_TOROID_TURNS), "999.999989");  // for an AL of 1.1
}

// ---- What a field shows is what it holds: no character drawn as nothing ----

enum class Entry { Typed, Pasted, Set };

struct Invisible {
    const char *name;
    const wchar_t *text;  // into the Toroids AL field
    const char *shown;    // what the field then holds, as the page reads it
};

// Format characters (the invisible ones among them, as copied from a web
// page or a datasheet, and the one of another plane, a pair of UTF-16
// units) and the soft hyphen go; a visible neighbour of the soft hyphen
// stays, and the scan stops at it.
// clang-format off
const Invisible Invisibles[] = {
//   name                                   text                                 shown
    {"a soft hyphen",                       L"1\u00AD.1",                        "1.1"},
    {"a zero-width space",                  L"1.\u200B1",                        "1.1"},
    {"a byte-order mark first",             L"\uFEFF1.1",                        "1.1"},
    {"a right-to-left override",            L"1\u202E.1",                        "1.1"},
    {"an Arabic number sign",               L"\u06001.1",                        "1.1"},
    {"a tag digit, outside the BMP",        L"1.\U000E00341",                    "1.1"},
    {"the last tag, then a word joiner",    L"1\U000E007F.\u20601",              "1.1"},
    {"the registered sign, visible",        L"1.1\u00AE",                        "1.1\xAE"},
};
// clang-format on

const Entry Entries[] = {Entry::Typed, Entry::Pasted, Entry::Set};

// Each way in, and OK computes with what the field shows: the turns for an
// AL of 1.1.
TEST(HostileWindow, InvisibleCharactersNeverReachAField)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Toroids");  // computing the turns
    app.SetText(IDC_TOROID_INDUCTANCE, "110");
    HWND field = app.Control(IDC_TOROID_AL);
    for (Entry entry : Entries) {
        for (const Invisible &invisible : Invisibles) {
            SCOPED_TRACE(std::string(invisible.name) + (entry == Entry::Typed    ? ", typed"
                                                        : entry == Entry::Pasted ? ", pasted"
                                                                                 : ", set"));
            app.SetText(IDC_TOROID_AL, "");
            DWORD_PTR result;
            if (entry == Entry::Typed) {
                for (const wchar_t *unit = invisible.text; *unit; unit++)
                    PostMessageW(field, WM_CHAR, *unit, 1);
            } else if (entry == Entry::Pasted) {
                ASSERT_TRUE(PutOnClipboard(invisible.text));
                SendMessageTimeoutW(field, WM_PASTE, 0, 0, SMTO_NORMAL, 5000, &result);
            } else {
                SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(invisible.text), SMTO_NORMAL, 5000,
                                    &result);
            }
            app.Settle();
            EXPECT_EQ(app.Text(IDC_TOROID_AL), invisible.shown);
            app.PressOK();
            EXPECT_EQ(app.Text(IDC_TOROID_TURNS), "999.999989");
        }
    }
    // Typed after what was pasted, a key goes where the caret was left.
    app.SetText(IDC_TOROID_AL, "");
    ASSERT_TRUE(PutOnClipboard(L"\u200B1\u200B.\u200B"));
    DWORD_PTR result;
    SendMessageTimeoutW(field, WM_PASTE, 0, 0, SMTO_NORMAL, 5000, &result);
    app.Type(IDC_TOROID_AL, "1");
    EXPECT_EQ(app.Text(IDC_TOROID_AL), "1.1");
}

// A long run of them set by a message is not counted in what the field
// holds: the digits after it are still there.
TEST(HostileWindow, InvisibleCharactersDoNotCountTowardsAFieldsLength)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Toroids");
    std::wstring text = L"1" + std::wstring(100, L'\u200B') + L".1";
    DWORD_PTR result;
    SendMessageTimeoutW(app.Control(IDC_TOROID_AL), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL,
                        5000, &result);
    EXPECT_EQ(app.Text(IDC_TOROID_AL), "1.1");
}

// ---- The image: its resources are data the program only reads ----

TEST(HostileWindow, TheResourcesAreMappedReadOnly)
{
    std::string path = Tessaly::ProgramPath();
    DWORD stored = 0, computed = 0;
    ASSERT_EQ(MapFileAndCheckSumA(path.c_str(), &stored, &computed), DWORD(CHECKSUM_SUCCESS));
    EXPECT_EQ(stored, computed) << "the image's checksum is out of date";

    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(module, nullptr);
    const BYTE *base = reinterpret_cast<const BYTE *>(module);
    const IMAGE_NT_HEADERS32 *nt =
        reinterpret_cast<const IMAGE_NT_HEADERS32 *>(base + reinterpret_cast<const IMAGE_DOS_HEADER *>(base)->e_lfanew);
    const IMAGE_SECTION_HEADER *resources = nullptr;
    const IMAGE_SECTION_HEADER *sections = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; i++)
        if (memcmp(sections[i].Name, ".rsrc\0\0\0", IMAGE_SIZEOF_SHORT_NAME) == 0)
            resources = &sections[i];
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->VirtualAddress,
              nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE].VirtualAddress);
    EXPECT_EQ(resources->Characteristics, DWORD(IMAGE_SCN_CNT_INITIALIZED_DATA | IMAGE_SCN_MEM_READ));
    MEMORY_BASIC_INFORMATION memory = {};
    ASSERT_TRUE(VirtualQuery(base + resources->VirtualAddress, &memory, sizeof memory));
    EXPECT_EQ(memory.Protect, DWORD(PAGE_READONLY));
    EXPECT_GE(memory.RegionSize, resources->Misc.VirtualSize);
    FreeLibrary(module);
}

}  // namespace
