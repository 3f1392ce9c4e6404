// What another program can do to the window's fields. Every edit control of
// a page, a field or a drop-down's text part, holds at most the characters
// the page reads of it, so that what is shown is what is computed. The limit
// bounds typing and pasting but not a text set by WM_SETTEXT, which is cut
// here. A drop-down's text part, without ES_AUTOHSCROLL, takes only what
// fits its width when typed into or pasted; a wider text set by a message
// makes the platform's edit control (Wine's) delete from the front at the
// next key, and write before its buffer when the caret is at the start. So
// such a text goes in as a paste would, and is cut to what fits.
#include "tessaly.h"
#include "page.h"

// The edit class's own procedure, the same for every edit of the program.
static WNDPROC editProcedure;

static LRESULT CALLBACK LimitedEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    char cut[FieldTextSize];
    if (message == WM_SETTEXT && lParam) {
        lstrcpynA(cut, reinterpret_cast<const char *>(lParam), FieldTextSize);
        lParam = reinterpret_cast<LPARAM>(cut);
        if (!(GetWindowLongA(edit, GWL_STYLE) & ES_AUTOHSCROLL)) {
            CallWindowProcA(editProcedure, edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
            message = EM_REPLACESEL;  // wParam 0: nothing to undo
        }
    } else if (message == EM_LIMITTEXT) {
        wParam = FieldTextSize - 1;  // nor may another program raise the limit
    }
    return CallWindowProcA(editProcedure, edit, message, wParam, lParam);
}

static BOOL CALLBACK LimitEdit(HWND control, LPARAM)
{
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        editProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LimitedEditProc)));
        SendMessageA(control, EM_LIMITTEXT, FieldTextSize - 1, 0);
    }
    return TRUE;
}

void LimitFieldTexts(HWND page)
{
    EnumChildWindows(page, LimitEdit, 0);
}
