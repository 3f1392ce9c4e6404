// The main window: its tabs, the one page over the tab control, moving, and
// the three ways to end the program.
#include "page_table.h"
#include "driver.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// The tab strip as a user reads it, left to right.
static const char *const TabsOnScreen[] = {
    "T&hermistors",          "&Toroids",   "In&ductors (Air)", "&Wavelength", "&Inductive Reactance",
    "&Capacitive Reactance", "&Resonance", "&About Tessaly",
};

// The page's top is 60 pixels below the tab control's and it is centred over it.
static void ExpectPlacedOverTabs(Tessaly &app)
{
    // A fatal ASSERT in this helper returns from the helper alone: the failure is recorded, but
    // the calling test runs on with its next statement.
    HWND page = app.Page();
    ASSERT_NE(page, nullptr);
    RECT tabs, placed;
    GetWindowRect(app.Tabs(), &tabs);
    GetWindowRect(page, &placed);
    EXPECT_EQ(placed.top, tabs.top + 60);
    int tabWidth = tabs.right - tabs.left, pageWidth = placed.right - placed.left;
    ASSERT_LT(pageWidth, tabWidth);
    // With tabs from 100 to 600 and a page 340 wide, the page starts at 100 + (500 - 340) / 2 =
    // 180. The strict check above keeps the difference positive.
    EXPECT_EQ(placed.left, tabs.left + (tabWidth - pageWidth) / 2);
    EXPECT_TRUE(IsWindowVisible(page));
}

TEST(MainWindow, StartsCentredWithTabsInReverseTableOrderAndAboutSelected)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    EXPECT_EQ(app.TabLabels(), std::vector<std::string>(std::begin(TabsOnScreen), std::end(TabsOnScreen)));
    // The strip shows the table backwards, position p holding entry PageCount - 1 - p, so the last
    // position is the table's first entry.
    EXPECT_EQ(app.SelectedTab(), PageCount - 1);

    RECT desktop, window;
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(app.Main(), &window);
    int width = window.right - window.left, height = window.bottom - window.top;
    // The desktop's rectangle starts at 0, 0, so its right and bottom are its width and height.
    EXPECT_EQ(window.left, (desktop.right - width) / 2);
    EXPECT_EQ(window.top, (desktop.bottom - height) / 2);

    ASSERT_EQ(app.Pages().size(), 1u);
    ExpectPlacedOverTabs(app);

    // The page lies above its owner, where it can be seen.
    HWND above = GetTopWindow(nullptr);
    // Walks the top-level windows from the top down and stops at whichever of the two comes first,
    // which is the higher one.
    while (above && above != app.Page() && above != app.Main())
        above = GetWindow(above, GW_HWNDNEXT);
    EXPECT_EQ(above, app.Page());
}

TEST(MainWindow, EveryTabCreatesItsOwnPageAndDestroysTheLastOne)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    HWND previous = app.Page();
    for (int position = 0; position < PageCount; position++) {
        SCOPED_TRACE(PageTable[PageCount - 1 - position].label);
        app.SelectTab(position);
        EXPECT_EQ(app.SelectedTab(), position);
        ASSERT_EQ(app.Pages().size(), 1u);
        // The program starts on the last position, so position 0 already replaces a page, and each
        // pass has an old handle that must be dead.
        EXPECT_FALSE(IsWindow(previous));
        ExpectPlacedOverTabs(app);
        previous = app.Page();
    }
}

TEST(MainWindow, ClickingATabShowsItsPageAndTypedValuesAreLostOnLeaving)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    int resonance = app.TabPosition("&Resonance");
    app.ClickTab(resonance);
    EXPECT_EQ(app.SelectedTab(), resonance);
    HWND page = app.Page();
    ASSERT_NE(app.Control(IDC_RESONANCE_FREQUENCY), nullptr);
    app.SetText(IDC_RESONANCE_INDUCTANCE, "10");

    app.ClickTab(resonance);  // already selected: no change
    // An unchanged handle together with the kept text shows that the page was not destroyed and
    // built again.
    EXPECT_EQ(app.Page(), page);
    EXPECT_EQ(app.Text(IDC_RESONANCE_INDUCTANCE), "10");

    app.SelectTab("&About Tessaly");
    app.SelectTab(resonance);
    EXPECT_EQ(app.Text(IDC_RESONANCE_INDUCTANCE), "");
}

TEST(MainWindow, ThePageFollowsTheMovedWindow)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    app.SetText(IDC_RESONANCE_INDUCTANCE, "10");
    RECT window;
    GetWindowRect(app.Main(), &window);
    for (int step = 1; step <= 3; step++) {
        // Each position is computed from the starting rectangle, so the third step lies 120 pixels
        // left and 90 up of the start. SWP_NOSIZE makes the two zeros count for nothing.
        SetWindowPos(app.Main(), nullptr, window.left - 40 * step, window.top - 30 * step, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        app.Settle();
        ExpectPlacedOverTabs(app);
    }
    EXPECT_EQ(app.Text(IDC_RESONANCE_INDUCTANCE), "10");
}

TEST(MainWindow, EndProgramEndsWithExitCodeZero)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    // Posted, not sent, so the test does not wait inside the call while the program shuts down.
    PostMessageA(GetDlgItem(app.Main(), IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_EQ(app.WaitForExit(), 0u);
}

// The box is modal to its page alone, so End Program stays usable: the
// program ends at once, box and all.
TEST(MainWindow, EndProgramEndsEvenWithAnErrorBoxUp)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    app.SelectTab("&Resonance");
    // Nothing has been typed on the fresh page, so OK brings up the error box this test needs.
    app.PressOK();
    ErrorBox box;
    ASSERT_TRUE(app.FindErrorBox(box));
    PostMessageA(GetDlgItem(app.Main(), IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_EQ(app.WaitForExit(), 0u);
}

TEST(MainWindow, TheCloseBoxEndsWithExitCodeZero)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    PostMessageA(app.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(app.WaitForExit(), 0u);
}

TEST(MainWindow, EscapeInTheMainWindowEnds)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    HWND endButton = GetDlgItem(app.Main(), IDCANCEL);
    // The long parameter holds a repeat count of 1 and Escape's scan code 1; on release the top
    // two bits are added, for a key that was down and is going up. The keys go to the button,
    // since real keystrokes reach a control and not the dialog around it.
    PostMessageA(endButton, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    PostMessageA(endButton, WM_KEYUP, VK_ESCAPE, 0xC0010001);
    EXPECT_EQ(app.WaitForExit(), 0u);
}

}  // namespace
