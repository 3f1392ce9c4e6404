// The main window: a modal dialog holding the tab control, and the one page
// of the selected tab, a modeless popup laid over the tab control.
#include "tessaly.h"
#include "resource.h"

#include <commctrl.h>
#include <ctype.h>
#include <string.h>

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

// The message filter hook has no context argument: the main dialog it serves.
static HWND keyboardDialog;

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

    // The About page takes the state; a calculator page, its calculator.
    const CalculatorPage *calculator = PageTable[number].calculator;
    HWND page = CreateDialogIndirectParamA(
        state->instance, state->pageTemplates[number], dialog, calculator ? CalculatorPageProc : AboutPageProc,
        calculator ? reinterpret_cast<LPARAM>(calculator) : reinterpret_cast<LPARAM>(state));
    state->currentPage = page;
    PlacePage(tabControl, page);
    ShowWindow(page, SW_SHOW);
}

static void CreateMainDialog(HWND dialog, AppState *state)
{
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    keyboardDialog = dialog;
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

// Keyboard use of the pages. A page is a modeless popup, so the main dialog's
// modal loop runs the dialog manager for the main window only; but it hands
// each message to the message filter hook first, and the filter runs the
// dialog manager for the page and adds the tab shortcuts of both windows.

// The letter after the first single '&' of a label, as the dialog manager
// reads it, upper-cased; 0 when there is none.
static int MnemonicOf(const char *label)
{
    for (const char *amp = strchr(label, '&'); amp; amp = strchr(amp + 2, '&'))
        if (amp[1] != '&')
            return toupper(static_cast<unsigned char>(amp[1]));
    return 0;
}

// The button or static text of the window that answers Alt with this
// letter, if any: those are the controls the dialog manager looks at.
static HWND MnemonicControl(HWND window, int letter)
{
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        char label[64];
        if (IsWindowVisible(control) && IsWindowEnabled(control) &&
            (SendMessageA(control, WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_STATIC)) &&
            GetWindowTextA(control, label, sizeof label) && MnemonicOf(label) == letter)
            return control;
    }
    return nullptr;
}

static int TabWithMnemonic(HWND tabControl, int letter)
{
    int count = static_cast<int>(SendMessageA(tabControl, TCM_GETITEMCOUNT, 0, 0));
    for (int position = 0; position < count; position++) {
        char label[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = label;
        item.cchTextMax = sizeof label;
        SendMessageA(tabControl, TCM_GETITEMA, position, reinterpret_cast<LPARAM>(&item));
        if (MnemonicOf(label) == letter)
            return position;
    }
    return -1;
}

// The path a click takes, without relying on how the tab control's own
// notifying messages treat its focus item: the tab already selected stays
// as it is.
static void SelectTab(HWND dialog, int position)
{
    HWND tabControl = GetDlgItem(dialog, IDC_TABS);
    if (position == SendMessageA(tabControl, TCM_GETCURSEL, 0, 0))
        return;
    SendMessageA(tabControl, TCM_SETCURSEL, position, 0);
    ShowSelectedPage(dialog);
}

static bool IsRadioButton(HWND window)
{
    return (SendMessageA(window, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

// No control of a page has WS_GROUP, so to the dialog manager the whole page
// is one group and an arrow key would walk on from the last radio button to
// the group boxes and fields. The arrows move the choice among the page's
// radio buttons alone, in template order, wrapping round.
static void MoveRadioChoice(HWND page, HWND from, bool backwards)
{
    HWND next = from;
    do {
        next = GetWindow(next, backwards ? GW_HWNDPREV : GW_HWNDNEXT);
        if (!next)
            next = GetWindow(from, backwards ? GW_HWNDLAST : GW_HWNDFIRST);
    } while (next != from && !IsRadioButton(next));
    SendMessageA(page, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
    SendMessageA(next, BM_CLICK, 0, 0);
}

// True when the message has been handled. A letter with Alt goes to the
// window's own controls first ("&OK", "&End Program"), then, from a page, to
// the main window's buttons, then to the tabs.
static bool FilterKeyboard(MSG &message)
{
    HWND dialog = keyboardDialog;
    HWND page = StateOf(dialog)->currentPage;
    HWND tabControl = GetDlgItem(dialog, IDC_TABS);
    bool inPage = page && (message.hwnd == page || IsChild(page, message.hwnd));
    if (!inPage && message.hwnd != dialog && !IsChild(dialog, message.hwnd))
        return false;  // a message box, or a drop-down's list

    WPARAM key = message.wParam;
    if (message.message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 &&
        (key == VK_TAB || key == VK_NEXT || key == VK_PRIOR)) {
        bool backwards = key == VK_PRIOR || (key == VK_TAB && GetKeyState(VK_SHIFT) < 0);
        int count = static_cast<int>(SendMessageA(tabControl, TCM_GETITEMCOUNT, 0, 0));
        int selected = static_cast<int>(SendMessageA(tabControl, TCM_GETCURSEL, 0, 0));
        if (count > 0)
            SelectTab(dialog, (selected + (backwards ? count - 1 : 1)) % count);
        return true;
    }
    if (message.message == WM_SYSCHAR && key > ' ' && key < 0x7F) {
        int letter = toupper(static_cast<int>(key));
        if (!MnemonicControl(inPage ? page : dialog, letter)) {
            if (HWND button = inPage ? MnemonicControl(dialog, letter) : nullptr) {
                SendMessageA(button, BM_CLICK, 0, 0);
                return true;
            }
            int position = TabWithMnemonic(tabControl, letter);
            if (position >= 0) {
                SelectTab(dialog, position);
                return true;
            }
        }
    }
    if (!inPage)
        return false;  // the loop's own dialog manager takes it

    if (message.message == WM_KEYDOWN && (key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN) &&
        IsRadioButton(message.hwnd)) {
        MoveRadioChoice(page, message.hwnd, key == VK_LEFT || key == VK_UP);
        return true;
    }
    // The dialog manager's modal loops take their messages with PeekMessageW,
    // whatever the windows are, and this hook is a Unicode one: a character
    // here is a UTF-16 unit. IsDialogMessage dispatches what it does not use,
    // so it must be the loop's variant; DispatchMessageW converts for the
    // ANSI pages, and IsDialogMessageA would take the unit for an ANSI byte
    // (the euro sign, U+20AC, would arrive as 0xAC).
    // IsDialogMessage calls the filter again for the same message.
    static bool filtering;
    if (filtering)
        return false;
    filtering = true;
    bool handled = IsDialogMessageW(page, &message);
    filtering = false;
    return handled;
}

static LRESULT CALLBACK PageKeyboardFilter(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == MSGF_DIALOGBOX && keyboardDialog && FilterKeyboard(*reinterpret_cast<MSG *>(lParam)))
        return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    AppState state = {};
    state.instance = instance;
    InitCommonControls();
    HHOOK filter = SetWindowsHookExW(WH_MSGFILTER, PageKeyboardFilter, nullptr, GetCurrentThreadId());
    DialogBoxParamA(instance, "MAINDIALOG", nullptr, MainDialogProc, reinterpret_cast<LPARAM>(&state));
    UnhookWindowsHookEx(filter);
    if (state.currentPage)
        DestroyWindow(state.currentPage);
    return 0;
}
