// The calculator pages on Win32: the control operations as dialog calls, and
// the one page procedure pattern every calculator page follows. Escape on a
// page ends the program, as Cancel does on a property sheet's page: the main
// dialog gets the IDCANCEL. EndDialog on the page would only hide it and
// leave its tab empty.
#include "tessaly.h"

static HWND WindowOf(PageWindow page)
{
    return static_cast<HWND>(page);
}

static bool Win32IsButtonChecked(PageWindow page, int id)
{
    return SendDlgItemMessageA(WindowOf(page), id, BM_GETCHECK, 0, 0) != BST_UNCHECKED;
}

static void Win32CheckButton(PageWindow page, int id)
{
    SendDlgItemMessageA(WindowOf(page), id, BM_SETCHECK, BST_CHECKED, 0);
}

static void Win32AddUnitText(PageWindow page, int id, const char *text)
{
    SendDlgItemMessageA(WindowOf(page), id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

static void Win32SelectUnitText(PageWindow page, int id, const char *text)
{
    SendDlgItemMessageA(WindowOf(page), id, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>(text));
}

static int Win32GetUnitSelection(PageWindow page, int id)
{
    return static_cast<int>(SendDlgItemMessageA(WindowOf(page), id, CB_GETCURSEL, 0, 0));
}

static int Win32GetFieldText(PageWindow page, int id, char *buffer)
{
    return static_cast<int>(GetDlgItemTextA(WindowOf(page), id, buffer, FieldTextSize));
}

static void Win32SetFieldText(PageWindow page, int id, const char *text)
{
    SetDlgItemTextA(WindowOf(page), id, text);
}

static void Win32SetPageText(PageWindow page, const char *text)
{
    SetWindowTextA(WindowOf(page), text);
}

static void Win32ShowErrorBox(PageWindow page, const char *title, const char *text)
{
    MessageBoxA(WindowOf(page), text, title, MB_ICONERROR);
}

// A tab change while an error box is up destroys the page with its box;
// SetFocus(null) would then take the focus from the new page.
static void Win32FocusControl(PageWindow page, int id)
{
    if (HWND control = GetDlgItem(WindowOf(page), id))
        SetFocus(control);
}

static const PageControls Win32PageControls = {
    Win32IsButtonChecked, Win32CheckButton,  Win32AddUnitText, Win32SelectUnitText, Win32GetUnitSelection,
    Win32GetFieldText,    Win32SetFieldText, Win32SetPageText, Win32ShowErrorBox,   Win32FocusControl,
};

// The host creates a page with its calculator as the creation parameter.
// Another program may send WM_INITDIALOG with anything behind lParam, so the
// page takes it once, and only as a calculator of the table.
// The page's error box disables it, but a click or an OK command posted or
// sent to it still reaches it through the box's own loop, and boxes would
// stack until the program wedged.
INT_PTR CALLBACK CalculatorPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Page page = {&Win32PageControls, window};
    switch (message) {
    case WM_INITDIALOG:
        if (lParam && !GetWindowLongPtrA(window, DWLP_USER))
            for (const PageTableRow &row : PageTable)
                if (lParam == reinterpret_cast<LPARAM>(row.calculator)) {
                    SetWindowLongPtrA(window, DWLP_USER, lParam);
                    row.calculator->Create(page);
                }
        return 0;  // the page has set the focus itself
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && IsWindowEnabled(window)) {
            if (auto calculator = reinterpret_cast<const CalculatorPage *>(GetWindowLongPtrA(window, DWLP_USER)))
                calculator->Compute(page);
        } else if (LOWORD(wParam) == IDCANCEL) {  // Escape
            SendMessageA(GetWindow(window, GW_OWNER), WM_COMMAND, IDCANCEL, 0);
        }
        return 1;
    }
    return 0;
}
