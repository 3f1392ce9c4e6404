// What another program can do to the window's fields. Every edit control of
// a page, a field or a drop-down's text part, holds at most the characters
// the page reads of it, and none of the characters drawn as nothing, so
// that what is shown is what is computed. The limit bounds typing and
// pasting but not a text set by WM_SETTEXT, which is cut here.
#include "format_characters.h"
#include "page.h"
#include "tessaly.h"

// The edit class's own procedure, which every edit of the program had
// before LimitEdit replaced it; the program keeps no writable statics. The
// edits are Unicode windows, and stay so: a character typed arrives as it
// was typed, whatever the code page.
static LRESULT CallEdit(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC editProcedure = reinterpret_cast<WNDPROC>(GetClassLongPtrW(edit, GCLP_WNDPROC));
    return CallWindowProcW(editProcedure, edit, message, wParam, lParam);
}

// A drop-down's text part, without ES_AUTOHSCROLL, takes only what fits its
// width when typed into or pasted; a wider text set by a message makes the
// platform's edit control (Wine's) delete from the front at the next key,
// and write before its buffer when the caret is at the start. The control
// measures the text itself: the position of each character from the first,
// and a space after the text gives the position of its end. Setting the
// text sends no notification, so the drop-down keeps its selection.
static void CutToWidth(HWND edit, wchar_t *text, int length)
{
    text[length] = L' ';
    text[length + 1] = L'\0';
    CallEdit(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    RECT format;
    CallEdit(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    short start = static_cast<short>(CallEdit(edit, EM_POSFROMCHAR, 0, 0));
    while (length > 0 &&
           static_cast<short>(CallEdit(edit, EM_POSFROMCHAR, length, 0)) - start > format.right - format.left)
        length--;
    text[length] = L'\0';
}

// Copies a text without its invisible characters (a soft hyphen, a
// zero-width space: "4", U+200B, "9" shows 49 and would read 4), at most
// what a field holds, and gives the copy's length. The copy may be made
// over the text.
static int CopyVisible(const wchar_t *text, wchar_t *copy)
{
    int length = 0;
    for (; *text && length < FieldTextSize - 1; text++) {
        unsigned code = *text;
        if (code - 0xD800 < 0x400 && text[1] - 0xDC00u < 0x400)  // a surrogate pair
            code = (code << 10) + text[1] - ((0xD800 << 10) + 0xDC00 - 0x10000);
        if (IsInvisibleFormatCharacter(code))
            text += code > 0xFFFF;
        else
            copy[length++] = *text;
    }
    copy[length] = L'\0';
    return length;
}

static LRESULT CALLBACK LimitedEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    wchar_t cut[FieldTextSize + 1];  // and CutToWidth's space
    if (message == WM_SETTEXT && lParam) {
        int length = CopyVisible(reinterpret_cast<const wchar_t *>(lParam), cut);
        if (!(GetWindowLongA(edit, GWL_STYLE) & ES_AUTOHSCROLL))
            CutToWidth(edit, cut, length);
        lParam = reinterpret_cast<LPARAM>(cut);
    } else if (message == EM_LIMITTEXT) {
        wParam = FieldTextSize - 1;  // nor may another program raise the limit
    }
    LRESULT result = CallEdit(edit, message, wParam, lParam);
    // Typing, a paste (Ctrl+V, Shift+Insert, the context menu), an input
    // method or another program's EM_REPLACESEL: whatever put an invisible
    // character in, it goes again at once, and the caret stays where it was
    // among the others.
    wchar_t text[FieldTextSize];
    int length = static_cast<int>(CallEdit(edit, WM_GETTEXT, FieldTextSize, reinterpret_cast<LPARAM>(text)));
    if (CopyVisible(text, cut) < length) {
        int end = HIWORD(CallEdit(edit, EM_GETSEL, 0, 0));
        text[end < length ? end : length] = L'\0';
        int caret = CopyVisible(text, text);
        CallEdit(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(cut));
        CallEdit(edit, EM_SETSEL, caret, caret);
    }
    return result;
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
