// The main window: a modal dialog holding the tab control, and the one page
// of the selected tab, a modeless popup laid over the tab control.
#include "tessaly.h"
#include "resource.h"

#include <commctrl.h>

// A page is a popup owned by the main window, not a child: it does not follow
// its owner, so it is placed again after every move. Its top sits a fixed 60
// pixels below the tab control's top, under the tab rows.
static void PlacePage(HWND tabControl, HWND page)
{
    RECT tab, pageRect;
    GetWindowRect(tabControl, &tab);
    GetWindowRect(page, &pageRect);
    int tabWidth = tab.right - tab.left;
    int pageWidth = pageRect.right - pageRect.left;
    int x = pageWidth < tabWidth ? tab.left + (tabWidth - pageWidth) / 2 : tab.left;
    int y = tab.top + 60;
    SetWindowPos(page, HWND_TOP, x, y, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE);
}

AppState *StateOf(HWND dialog)
{
    return reinterpret_cast<AppState *>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void ShowSelectedPage(HWND dialog)
{
    AppState *state = StateOf(dialog);
    HWND tabControl = GetDlgItem(dialog, IDC_TABS);
    int selected = static_cast<int>(SendMessageA(tabControl, TCM_GETCURSEL, 0, 0));
    if (state->currentPage)
        DestroyWindow(state->currentPage);

    TCITEMA item = {};
    item.mask = TCIF_PARAM;
    SendMessageA(tabControl, TCM_GETITEMA, selected, reinterpret_cast<LPARAM>(&item));
    int number = static_cast<int>(item.lParam);

    // A calculator page takes its calculator; the About page, nothing.
    const CalculatorPage *calculator = PageTable[number].calculator;
    HWND page = CreateDialogIndirectParamA(state->instance, state->pageTemplates[number], dialog,
                                           calculator ? CalculatorPageProc : AboutPageProc,
                                           reinterpret_cast<LPARAM>(calculator));
    state->currentPage = page;
    LimitFieldTexts(page);
    PlacePage(tabControl, page);
    ShowWindow(page, SW_SHOW);
}

static void CreateMainDialog(HWND dialog, AppState *state)
{
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    HWND tabControl = GetDlgItem(dialog, IDC_TABS);
    SendMessageA(tabControl, TCM_SETITEMEXTRA, sizeof(LPARAM), 0);

    // Each tab goes in at position 0, so the tabs read in reverse table order
    // and the last position holds the About tab.
    for (int number = 0; number < PageCount; number++) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = const_cast<char *>(PageTable[number].label);
        item.iImage = -1;
        item.lParam = number;
        if (SendMessageA(tabControl, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) == -1)
            break;
    }
    SendMessageA(tabControl, TCM_SETCURSEL, PageCount - 1, 0);

    for (int number = 0; number < PageCount; number++) {
        HRSRC resource = FindResourceA(nullptr, PageTable[number].templateName, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
        HGLOBAL loaded = LoadResource(state->instance, resource);
        state->pageTemplates[number] = static_cast<const DLGTEMPLATE *>(LockResource(loaded));
    }

    RECT desktop, window;
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(dialog, &window);
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    SetWindowPos(dialog, HWND_TOP, (desktop.right - width) / 2, (desktop.bottom - height) / 2, width, height,
                 SWP_SHOWWINDOW);

    ShowSelectedPage(dialog);
}

INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // Another program may post this, or a notification, with no
        // structure behind lParam: only the creation and the tab control's
        // own notifications are taken.
        if (lParam && !StateOf(dialog))
            CreateMainDialog(dialog, reinterpret_cast<AppState *>(lParam));
        // The About page, shown and active, keeps the first focus, as every
        // page does after its tab is chosen. Focusing a control of the main
        // window would also make Wine raise it over the page.
        return 0;
    case WM_NOTIFY: {
        const NMHDR *header = reinterpret_cast<NMHDR *>(lParam);
        if (header && header->hwndFrom == GetDlgItem(dialog, IDC_TABS) && header->code == TCN_SELCHANGE)
            ShowSelectedPage(dialog);
        return 1;
    }
    case WM_MOVE: {
        AppState *state = StateOf(dialog);
        if (state && state->currentPage)
            PlacePage(GetDlgItem(dialog, IDC_TABS), state->currentPage);
        return 1;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            // An error box is modal to its page alone: the page goes now, and
            // its box with it, or the box would outlive the main window.
            AppState *state = StateOf(dialog);
            if (state->currentPage) {
                DestroyWindow(state->currentPage);
                state->currentPage = nullptr;
            }
            EndDialog(dialog, 1);
            return 1;
        }
        return 0;
    }
    return 0;
}
