// Keyboard use of the pages. A page is a modeless popup, so the main dialog's
// modal loop runs the dialog manager for the main window only; but it hands
// each message to the message filter hook first, and the filter runs the
// dialog manager for the page and adds the tab shortcuts of both windows.
#include "tessaly.h"
#include "resource.h"

#include <commctrl.h>

// The program links no C library: the "C" locale's toupper, which changes
// the ASCII letters only.
static int UpperCase(int c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// The letter after the first single '&' of a label, as the dialog manager
// reads it, upper-cased; 0 when there is none. "&&" is a literal '&'.
static int MnemonicOf(const char *label)
{
    for (const char *c = label; *c; c++)
        if (*c == '&' && *++c != '&')
            return UpperCase(static_cast<unsigned char>(*c));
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
static bool FilterKeyboard(HWND dialog, AppState *state, MSG &message)
{
    HWND page = state->currentPage;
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
        int letter = UpperCase(static_cast<int>(key));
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
    if (state->filtering)
        return false;
    state->filtering = true;
    bool handled = IsDialogMessageW(page, &message);
    state->filtering = false;
    return handled;
}

// The message filter hook has no context argument, and the program keeps no
// writable statics: the main dialog is the root owner of every window of the
// run, and is known by its procedure. Until its creation it has no state.
static AppState *ServedState(HWND window, HWND &dialog)
{
    dialog = GetAncestor(window, GA_ROOTOWNER);
    if (!dialog || GetWindowLongPtrA(dialog, DWLP_DLGPROC) != reinterpret_cast<LONG_PTR>(MainDialogProc))
        return nullptr;
    return StateOf(dialog);
}

static LRESULT CALLBACK PageKeyboardFilter(int code, WPARAM wParam, LPARAM lParam)
{
    // The system sends these, never posts them: one from the queue is another
    // program's, with no structure behind its lParam.
    const MSG *message = reinterpret_cast<MSG *>(lParam);
    if (code >= 0 && (message->message == WM_NOTIFY || message->message == WM_INITDIALOG))
        return 1;
    if (code == MSGF_DIALOGBOX) {
        HWND dialog;
        if (AppState *state = ServedState(message->hwnd, dialog))
            if (FilterKeyboard(dialog, state, *reinterpret_cast<MSG *>(lParam)))
                return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

HHOOK InstallKeyboardFilter()
{
    return SetWindowsHookExW(WH_MSGFILTER, PageKeyboardFilter, nullptr, GetCurrentThreadId());
}
