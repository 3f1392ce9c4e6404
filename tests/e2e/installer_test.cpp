// The setup program's folder page, driven as a user would, and its text
// measured in its own font. The package test runs this with a Tessaly
// installed; the setup program, the installed folder and another folder
// come from the environment.
#include "driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Search {
    DWORD processId;
    HWND owner;  // null: the wizard itself, which no window owns
    HWND found;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM parameter)
{
    Search *search = reinterpret_cast<Search *>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == search->owner &&
        Tessaly::ClassName(window) == "#32770") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND WaitForDialog(DWORD processId, HWND owner)
{
    Search search = {processId, owner, nullptr};
    for (int i = 0; i < 200 && !search.found; i++) {
        Sleep(50);
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
}

// Install on the folder page with a folder other than the installed
// Tessaly's: a box names the installed folder, and the page stays.
TEST(Installer, AnotherFolderIsRefusedOnTheFolderPageNamingTheInstalledOne)
{
    const char *setup = getenv("TESSALY_SETUP");
    const char *installed = getenv("TESSALY_INSTALLED");
    const char *other = getenv("TESSALY_OTHER_FOLDER");
    if (!setup || !installed || !other)
        GTEST_SKIP() << "the package test runs this, with a Tessaly installed";
    std::string commandLine = "\"" + std::string(setup) + "\" /D=" + other;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(
        CreateProcessA(setup, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    HWND wizard = WaitForDialog(process.dwProcessId, nullptr);
    ASSERT_NE(wizard, nullptr);
    PostMessageA(GetDlgItem(wizard, IDOK), BM_CLICK, 0, 0);  // Install
    HWND box = WaitForDialog(process.dwProcessId, wizard);
    EXPECT_NE(box, nullptr);
    if (box) {
        std::string text = Tessaly::WindowText(GetDlgItem(box, 0xFFFF));
        EXPECT_EQ(text.find("Tessaly is already installed in " + std::string(installed) + "."), 0u) << text;
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    Sleep(200);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 0), DWORD(WAIT_TIMEOUT)) << "the installer went on";
    PostMessageA(GetDlgItem(wizard, IDCANCEL), BM_CLICK, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

const int IntroText = 1006;  // a page's text, in the installer's own dialog templates

BOOL CALLBACK FindIntroText(HWND child, LPARAM found)
{
    if (GetDlgCtrlID(child) != IntroText || !IsWindowVisible(child))
        return TRUE;
    *reinterpret_cast<HWND *>(found) = child;
    return FALSE;
}

// The folder page's text, measured as its static control draws it: word
// wrapped, in the font the control was given or, given none (as the
// installer's pages are, under Wine), the system font. No word may run past
// its right edge, no line past its bottom, and the control must lie within
// the page, which would clip it.
TEST(Installer, TheFolderPageShowsItsWholeText)
{
    const char *setup = getenv("TESSALY_SETUP");
    if (!setup)
        GTEST_SKIP() << "the package test runs this, with the setup program it built";
    std::string commandLine = "\"" + std::string(setup) + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(
        CreateProcessA(setup, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    HWND wizard = WaitForDialog(process.dwProcessId, nullptr);
    ASSERT_NE(wizard, nullptr);
    HWND text = nullptr;
    for (int i = 0; i < 100 && !text; i++) {
        EnumChildWindows(wizard, FindIntroText, reinterpret_cast<LPARAM>(&text));
        if (!text)
            Sleep(50);
    }
    ASSERT_NE(text, nullptr) << "no text on the folder page";
    std::string shown = Tessaly::WindowText(text);
    EXPECT_NE(shown.find("Tessaly"), std::string::npos) << shown;
    RECT client, placed, page;
    ASSERT_TRUE(GetClientRect(text, &client));
    GetWindowRect(text, &placed);
    GetClientRect(GetParent(text), &page);
    MapWindowPoints(GetParent(text), nullptr, reinterpret_cast<POINT *>(&page), 2);

    // A font handle is the installer's own; it is looked up in its place here.
    HFONT given = reinterpret_cast<HFONT>(SendMessageA(text, WM_GETFONT, 0, 0));
    LOGFONTA description;
    HFONT font =
        given && GetObjectA(given, sizeof description, &description) ? CreateFontIndirectA(&description) : nullptr;
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    RECT needed = {0, 0, client.right, 0};
    DrawTextA(screen, shown.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(screen, old);
    if (font)
        DeleteObject(font);
    ReleaseDC(nullptr, screen);
    EXPECT_LE(needed.right, client.right) << "a word runs past the right edge: " << shown;
    EXPECT_LE(needed.bottom, client.bottom)
        << "the text needs " << needed.bottom << " pixels of the control's " << client.bottom << ": " << shown;
    EXPECT_LE(placed.right, page.right) << "the page clips the control at the right";
    EXPECT_LE(placed.bottom, page.bottom) << "the page clips the control at the bottom";

    PostMessageA(GetDlgItem(wizard, IDCANCEL), BM_CLICK, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

}  // namespace
