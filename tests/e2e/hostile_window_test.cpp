// What another program, or a user pasting or clicking faster than the window
// answers, can do to the real window: a long paste into every unit
// drop-down, a burst of OK presses while the page's error box is up, and
// messages posted with no structure behind their lParam.
#include "driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct UnitBox {
    const char *tab;
    int id;
};

const UnitBox UnitBoxes[] = {
//   tab                      drop-down
    {"&Resonance",            1005},
    {"&Resonance",            1007},
    {"&Resonance",            1009},
    {"&Capacitive Reactance", 1010},
    {"&Capacitive Reactance", 1012},
    {"&Capacitive Reactance", 1014},
    {"&Inductive Reactance",  1010},
    {"&Inductive Reactance",  1012},
    {"&Inductive Reactance",  1014},
    {"&Wavelength",           1020},
    {"&Wavelength",           1025},
    {"In&ductors (Air)",      1031},
    {"In&ductors (Air)",      1028},
    {"In&ductors (Air)",      1033},
    {"&Toroids",              1033},
};

bool PutOnClipboard(const std::string &text)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    bool put = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    return put;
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
    for (const UnitBox &box : UnitBoxes) {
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

enum { FrequencyField = 1004, InductanceField = 1006, CapacitanceField = 1008 };

// The ways OK reaches a page while its box is up: the page is disabled, but
// the box's modal loop hands on what is posted or sent to it.
struct Press {
    const char *name;
    void (*press)(HWND page);
};

const Press Presses[] = {
    {"BM_CLICK posted to OK",          [](HWND page) { PostMessageA(GetDlgItem(page, IDOK), BM_CLICK, 0, 0); }},
    {"WM_COMMAND IDOK posted",         [](HWND page) { PostMessageA(page, WM_COMMAND, IDOK, 0); }},
    {"WM_COMMAND IDOK sent",           [](HWND page) { SendNotifyMessageA(page, WM_COMMAND, IDOK, 0); }},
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
        Sleep(500);
        app.Settle();
        EXPECT_EQ(CountBoxes(page), 1);
        ErrorBox box;
        ASSERT_TRUE(app.FindErrorBox(box));
        EXPECT_EQ(box.text, "Invalid inductance value entered");
        PostMessageA(GetDlgItem(app.Main(), IDCANCEL), BM_CLICK, 0, 0);
        EXPECT_EQ(app.WaitForExit(), 0u);
    }
}

struct Stray {
    const char *name;
    const char *tab;  // shown when the message comes
    bool toPage;      // to the page, else to the main window
    UINT message;
    LPARAM lParam;    // no structure behind it: none, or an address that is no state
};

const Stray Strays[] = {
//   name                                tab               toPage  message        lParam
    {"WM_NOTIFY to the main window",     "&About Tessaly", false, WM_NOTIFY,     0},
    {"WM_INITDIALOG to the main window", "&About Tessaly", false, WM_INITDIALOG, 0},
    {"WM_INITDIALOG to the main window", "&About Tessaly", false, WM_INITDIALOG, 1},
    {"WM_INITDIALOG to the About page",  "&About Tessaly", true,  WM_INITDIALOG, 0},
    {"WM_INITDIALOG to the About page",  "&About Tessaly", true,  WM_INITDIALOG, 1},
    {"WM_INITDIALOG to a calculator",    "&Resonance",     true,  WM_INITDIALOG, 0},
};

// After the message the window is as it was: eight tabs, one page, the
// drop-downs filled once, and it computes, changes tabs and ends as ever.
TEST(HostileWindow, MessagesPostedWithoutTheirStructureLeaveTheProgramWorking)
{
    for (const Stray &stray : Strays) {
        SCOPED_TRACE(std::string(stray.name) + ", lParam " + std::to_string(stray.lParam));
        Tessaly app;
        ASSERT_TRUE(app.Started());
        app.SelectTab(stray.tab);
        HWND page = app.Page();
        PostMessageA(stray.toPage ? page : app.Main(), stray.message, 0, stray.lParam);
        Sleep(100);
        app.Settle();
        ASSERT_TRUE(app.Running());
        EXPECT_EQ(app.TabLabels().size(), 8u);
        EXPECT_EQ(app.Page(), page);
        app.SelectTab("&Resonance");
        EXPECT_EQ(app.UnitTexts(1009), (std::vector<std::string>{"uf", "pf"}));
        app.SetText(InductanceField, "10");
        app.SetText(CapacitanceField, "100");
        app.PressOK();
        EXPECT_EQ(app.Text(FrequencyField), "5033.069824");
        PostMessageA(GetDlgItem(app.Main(), IDCANCEL), BM_CLICK, 0, 0);
        EXPECT_EQ(app.WaitForExit(), 0u);
    }
}

}  // namespace
