// A dialog and nothing else, centred as Tessaly's main window is: the floor
// that Tessaly's start-up is measured against. Built with BARE_TABS it also
// loads the common controls and fills a tab control with eight tabs, as
// Tessaly does before it shows its first page.
#include <windows.h>
#ifdef BARE_TABS
#include <commctrl.h>
#endif

static INT_PTR CALLBACK BareDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
#ifdef BARE_TABS
        for (int i = 0; i < 8; i++) {
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char *>("&Capacitive Reactance");
            SendDlgItemMessageA(dialog, 1029, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
#endif
        RECT desktop, window;
        GetWindowRect(GetDesktopWindow(), &desktop);
        GetWindowRect(dialog, &window);
        int width = window.right - window.left, height = window.bottom - window.top;
        SetWindowPos(dialog, HWND_TOP, (desktop.right - width) / 2, (desktop.bottom - height) / 2, width, height,
                     SWP_SHOWWINDOW);
        return 1;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return 1;
    }
    return 0;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
#ifdef BARE_TABS
    InitCommonControls();
    DialogBoxParamA(instance, "BARETABS", nullptr, BareDialogProc, 0);
#else
    DialogBoxParamA(instance, "BAREDIALOG", nullptr, BareDialogProc, 0);
#endif
    return 0;
}
