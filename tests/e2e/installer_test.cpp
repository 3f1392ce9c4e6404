// The setup program's folder page, driven as a user would. The package test
// runs this with a Tessaly installed; the setup program, the installed
// folder and another folder come from the environment.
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

}  // namespace
