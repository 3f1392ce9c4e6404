// What another program can do to the window's fields. Every edit control of
// a page, a field or a drop-down's text part, holds at most the characters
// the page reads of it, so that what is shown is what is computed. The limit
// bounds typing and pasting but not a text set by WM_SETTEXT, which is cut
// here.
#include "page.h"
#include "tessaly.h"

// A drop-down's text part, without ES_AUTOHSCROLL, takes only what fits its
// width when typed into or pasted; a wider text set by a message makes the
// platform's edit control (Wine's) delete from the front at the next key,
// and write before its buffer when the caret is at the start. The control
// measures the text itself: the position of each character from the first,
// and a space after the text gives the position of its end. Setting the
// text sends no notification, so the drop-down keeps its selection.
// The edit class's own procedure, which every edit of the program had
// before LimitEdit replaced it; the program keeps no writable statics. The
// edits are Unicode windows, and stay so: a character typed arrives as it
// was typed, whatever the code page.
static WNDPROC EditProcedure(HWND edit)
{
    return reinterpret_cast<WNDPROC>(GetClassLongPtrW(edit, GCLP_WNDPROC));
}

static void CutToWidth(HWND edit, wchar_t *text, int length)
{
    text[length] = L' ';
    text[length + 1] = L'\0';
    CallWindowProcW(EditProcedure(edit), edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    RECT format;
    SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    short start = static_cast<short>(SendMessageA(edit, EM_POSFROMCHAR, 0, 0));
    while (length > 0 &&
           static_cast<short>(SendMessageA(edit, EM_POSFROMCHAR, length, 0)) - start > format.right - format.left)
        length--;
    text[length] = L'\0';
}

static LRESULT CALLBACK LimitedEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    wchar_t cut[FieldTextSize + 1];  // and CutToWidth's space
    if (message == WM_SETTEXT && lParam) {
        const wchar_t *text = reinterpret_cast<const wchar_t *>(lParam);
        int length = 0;
        for (; length < FieldTextSize - 1 && text[length]; length++)
            cut[length] = text[length];
        cut[length] = L'\0';
        if (!(GetWindowLongA(edit, GWL_STYLE) & ES_AUTOHSCROLL))
            CutToWidth(edit, cut, length);
        lParam = reinterpret_cast<LPARAM>(cut);
    } else if (message == EM_LIMITTEXT) {
        wParam = FieldTextSize - 1;  // nor may another program raise the limit
    }
    return CallWindowProcW(EditProcedure(edit), edit, message, wParam, lParam);
}

static BOOL CALLBACK LimitEdit(HWND control, LPARAM)
{
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LimitedEditProc));
        SendMessageA(control, EM_LIMITTEXT, FieldTextSize - 1, 0);
    }
    return TRUE;
}

void LimitFieldTexts(HWND page)
{
    EnumChildWindows(page, LimitEdit, 0);
}
