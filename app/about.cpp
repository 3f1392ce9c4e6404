// The About page: the program's icon, title, version and notes. It takes no
// input; Escape on it ends the program, as on every page.
#include "tessaly.h"
#include "resource.h"

INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // Only the host's creation carries the state, before the page is
        // shown; another program may post this with none, or with anything.
        AppState *state = reinterpret_cast<AppState *>(lParam);
        if (state && !IsWindowVisible(page)) {
            // A shared resource icon: loaded at each creation, never freed.
            HICON icon = LoadIconA(state->instance, MAKEINTRESOURCEA(IDI_TESSALY));
            SendDlgItemMessageA(page, IDC_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        }
        return 1;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {  // Escape: for the main dialog
        SendMessageA(GetWindow(page, GW_OWNER), WM_COMMAND, IDCANCEL, 0);
        return 1;
    }
    return 0;
}
