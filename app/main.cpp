// The main window: a modal dialog holding the tab control, and the one page
// of the selected tab, a modeless popup laid over the tab control.
#include "tessaly.h"
#include "resource.h"

#include <commctrl.h>

struct PageRow {
    int number;  // also the item data of the page's tab
    const char *label;
    const char *templateName;
    DLGPROC procedure;
};

static const PageRow PageTable[PageCount] = {
//   page  tab label                  template      page procedure
    {0,    "&About Tessaly",          "ABOUT",      AboutPageProc},
    {1,    "&Resonance",              "RESONANCE",  ResonancePageProc},
    {2,    "&Capacitive Reactance",   "REACTANCE",  CapacitiveReactancePageProc},
    {3,    "&Inductive Reactance",    "REACTANCE",  InductiveReactancePageProc},
    {4,    "&Wavelength",             "WAVELENGTH", WavelengthPageProc},
    {5,    "In&ductors (Air)",        "INDUCTOR",   AirInductorPageProc},
    {6,    "&Toroids",                "TOROID",     ToroidPageProc},
    {7,    "T&hermistors",            "THERMISTOR", ThermistorPageProc},
};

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
    if (!SetWindowPos(page, HWND_TOP, x, y, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE))
        GetLastError();
}

static AppState *StateOf(HWND dialog)
{
    return reinterpret_cast<AppState *>(GetWindowLongPtrA(dialog, DWLP_USER));
}

static void ShowSelectedPage(HWND dialog)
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

    HWND page = CreateDialogIndirectParamA(state->instance, state->pageTemplates[number], dialog,
                                           PageTable[number].procedure, reinterpret_cast<LPARAM>(state));
    state->currentPage = page;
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
    for (const PageRow &row : PageTable) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = const_cast<char *>(row.label);
        item.iImage = -1;
        item.lParam = row.number;
        if (SendMessageA(tabControl, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) == -1)
            break;
    }
    SendMessageA(tabControl, TCM_SETCURSEL, PageCount - 1, 0);

    for (const PageRow &row : PageTable) {
        HRSRC resource = FindResourceA(nullptr, row.templateName, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
        HGLOBAL loaded = LoadResource(state->instance, resource);
        state->pageTemplates[row.number] = static_cast<const DLGTEMPLATE *>(LockResource(loaded));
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
        CreateMainDialog(dialog, reinterpret_cast<AppState *>(lParam));
        return 1;
    case WM_NOTIFY:
        if (reinterpret_cast<NMHDR *>(lParam)->code == TCN_SELCHANGE)
            ShowSelectedPage(dialog);
        return 1;
    case WM_MOVE: {
        AppState *state = StateOf(dialog);
        if (state && state->currentPage)
            PlacePage(GetDlgItem(dialog, IDC_TABS), state->currentPage);
        return 1;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 1);
            return 1;
        }
        return 0;
    }
    return 0;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    AppState state = {};
    state.instance = instance;
    InitCommonControls();
    DialogBoxParamA(instance, "MAINDIALOG", nullptr, MainDialogProc, reinterpret_cast<LPARAM>(&state));
    if (state.currentPage)
        DestroyWindow(state.currentPage);
    return 0;
}
