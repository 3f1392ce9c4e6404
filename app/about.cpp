// The About page: the program's icon, title, version and notes. It takes no
// input; Escape on it ends the program, as on every page.
#include "tessaly.h"
#include "resource.h"

INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        // It takes no creation parameter: another program may send this with
        // anything behind lParam, and setting the same icon again changes
        // nothing. A shared resource icon: loaded at each creation, never freed.
        HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_TESSALY));
        SendDlgItemMessageA(page, IDC_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        return 1;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {  // Escape: for the main dialog
        SendMessageA(GetWindow(page, GW_OWNER), WM_COMMAND, IDCANCEL, 0);
        return 1;
    }
    return 0;
}
