// The About page in the real window: shown at start with its icon and texts,
// the same again after a calculator, every text within its control, and deaf
// to clicks and keys.
#include "driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const int IconControl = IDC_ABOUT_ICON;

struct Child {
    HWND window;
    int id;
    std::string windowClass, text;
};

// The page's controls in their order of creation.
std::vector<Child> Children(HWND page)
{
    std::vector<Child> children;
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back({child, GetDlgCtrlID(child), Tessaly::ClassName(child), Tessaly::WindowText(child)});
    return children;
}

// clang-format off
const char *const PageTexts[] = {
    "Tessaly by the Tessaly authors",
    "Version 1.1.0, October 2008",
    "",
    "",  // the icon
    "This program is the authors' best effort at implementing these common electronic formulas. "
    "There is NO WARRANTY as to the correctness of its results.",
    "The theory of these formulas comes mainly from the radio amateur's handbook; "
    "thanks to its publisher for publishing it for so many years.",
};
// clang-format on

// Counts the pure red and magenta pixels of a screen rectangle: the icon's dither.
int DitherPixels(const RECT &rect)
{
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    int count = 0;
    const DWORD *pixel = static_cast<const DWORD *>(bits);
    for (int i = 0; i < width * height; i++) {
        DWORD rgb = pixel[i] & 0xFFFFFF;
        count += rgb == 0xFF0000 || rgb == 0xFF00FF;
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return count;
}

// The About page as it must look: its six controls with their texts, and the
// icon set, left of the title line. Gives the icon handle.
HICON ExpectAboutPage(Tessaly &app)
{
    EXPECT_EQ(app.SelectedTab(), app.TabPosition("&About Tessaly"));
    HWND page = app.Page();
    EXPECT_NE(page, nullptr);
    if (!page)
        return nullptr;
    EXPECT_TRUE(IsWindowVisible(page));
    std::vector<Child> children = Children(page);
    EXPECT_EQ(children.size(), 6u);
    if (children.size() != 6)
        return nullptr;
    for (size_t i = 0; i < children.size(); i++) {
        EXPECT_EQ(children[i].windowClass, "Static") << "control " << i + 1;
        EXPECT_EQ(WORD(children[i].id), i == 3 ? IconControl : 0xFFFF) << "control " << i + 1;
        EXPECT_EQ(children[i].text, PageTexts[i]) << "control " << i + 1;
    }

    HWND iconControl = GetDlgItem(page, IconControl);
    HICON icon = reinterpret_cast<HICON>(SendMessageA(iconControl, STM_GETICON, 0, 0));
    EXPECT_NE(icon, nullptr);
    // Top left of the page, left of the title line.
    RECT iconRect, pageRect, titleRect;
    GetWindowRect(iconControl, &iconRect);
    GetWindowRect(page, &pageRect);
    GetWindowRect(children[0].window, &titleRect);
    EXPECT_LT(iconRect.right, titleRect.left);
    EXPECT_LT(iconRect.top - pageRect.top, (pageRect.bottom - pageRect.top) / 4);
    return icon;
}

void ExpectIconDrawn(Tessaly &app)
{
    RECT iconRect;
    GetWindowRect(GetDlgItem(app.Page(), IconControl), &iconRect);
    EXPECT_GT(DitherPixels(iconRect), 200) << "the icon is not on the screen";
}

TEST(AboutPage, IsShownAtStartWithItsIconAndTexts)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    ExpectAboutPage(app);
    ExpectIconDrawn(app);
}

TEST(AboutPage, ComesBackTheSameAfterACalculator)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    HICON first = ExpectAboutPage(app);
    HWND firstPage = app.Page();
    app.SelectTab("&Resonance");
    ASSERT_NE(app.Control(IDC_RESONANCE_FREQUENCY), nullptr);
    app.SelectTab("&About Tessaly");
    EXPECT_NE(app.Page(), firstPage);
    // The shared resource icon: the same handle at every creation.
    EXPECT_EQ(ExpectAboutPage(app), first);
    ExpectIconDrawn(app);
}

// Each text wraps within its control in the page's font, as a static control
// draws it: no line is cut off.
TEST(AboutPage, EveryTextFitsItsControl)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontA(-MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    HGDIOBJ old = SelectObject(screen, font);
    for (const Child &child : Children(app.Page())) {
        if (child.text.empty())
            continue;
        RECT client, needed;
        GetClientRect(child.window, &client);
        needed = client;
        needed.bottom = needed.top;
        DrawTextA(screen, child.text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
        EXPECT_LE(needed.right, client.right) << child.text;
        EXPECT_LE(needed.bottom, client.bottom) << child.text;
    }
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
}

TEST(AboutPage, ClicksEnterAndSpaceChangeNothing)
{
    Tessaly app;
    ASSERT_TRUE(app.Started());
    HICON icon = ExpectAboutPage(app);
    HWND page = app.Page();
    RECT rect;
    GetClientRect(page, &rect);
    LPARAM centre = MAKELPARAM(rect.right / 2, rect.bottom / 2);
    PostMessageA(page, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageA(page, WM_LBUTTONUP, 0, centre);
    for (WPARAM key : {VK_RETURN, VK_SPACE}) {
        PostMessageA(page, WM_KEYDOWN, key, 1);
        PostMessageA(page, WM_KEYUP, key, 0xC0000001);
    }
    PostMessageA(page, WM_COMMAND, IDOK, 0);
    app.Settle();

    EXPECT_TRUE(app.Running());
    EXPECT_EQ(app.Page(), page);
    EXPECT_EQ(ExpectAboutPage(app), icon);
}

}  // namespace
