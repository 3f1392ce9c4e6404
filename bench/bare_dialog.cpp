// The floors that Tessaly's start-up is measured against. bare_dialog.exe:
// a dialog and nothing else, centred as Tessaly's main window is. Built with
// BARE_TABS (bare_tabs.exe) it is the platform's whole part of Tessaly's
// start-up, on Tessaly's own templates: it loads the common controls, fills
// the tab control with the eight labels, and shows the About page as a popup
// owned by the main window, with its icon. Nothing of Tessaly's own work
// (the page table, the templates locked, the keyboard filter) is in it.
#include <windows.h>
#ifdef BARE_TABS
#include <commctrl.h>

#include "resource.h"

static const char *const Labels[] = {
    "&About Tessaly",   "&Resonance", "&Capacitive Reactance", "&Inductive Reactance", "&Wavelength",
    "In&ductors (Air)", "&Toroids",   "T&hermistors",
};

static INT_PTR CALLBACK BarePageProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}
#endif

static INT_PTR CALLBACK BareDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
#ifdef BARE_TABS
        for (const char *label : Labels) {
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char *>(label);
            SendDlgItemMessageA(dialog, IDC_TABS, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
        SendDlgItemMessageA(dialog, IDC_TABS, TCM_SETCURSEL, 7, 0);
#endif
        RECT desktop, window;
        GetWindowRect(GetDesktopWindow(), &desktop);
        GetWindowRect(dialog, &window);
        int width = window.right - window.left, height = window.bottom - window.top;
        SetWindowPos(dialog, HWND_TOP, (desktop.right - width) / 2, (desktop.bottom - height) / 2, width, height,
                     SWP_SHOWWINDOW);
#ifdef BARE_TABS
        HINSTANCE instance = GetModuleHandleA(nullptr);
        HWND page = CreateDialogParamA(instance, "ABOUT", dialog, BarePageProc, 0);
        SendDlgItemMessageA(page, IDC_ABOUT_ICON, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIconA(instance, MAKEINTRESOURCEA(IDI_TESSALY))), 0);
        RECT tabs;
        GetWindowRect(GetDlgItem(dialog, IDC_TABS), &tabs);
        GetWindowRect(page, &window);
        SetWindowPos(page, HWND_TOP, tabs.left + (tabs.right - tabs.left - (window.right - window.left)) / 2,
                     tabs.top + 60, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE);
        return 0;  // the page keeps the focus, as Tessaly's About page does
#else
        return 1;
#endif
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return 1;
    }
    return 0;
}

// The process entry without the runtime's start-up code, as Tessaly's.
extern "C" void WinMainCRTStartup()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
#ifdef BARE_TABS
    InitCommonControls();
    DialogBoxParamA(instance, "MAINDIALOG", nullptr, BareDialogProc, 0);
#else
    DialogBoxParamA(instance, "BAREDIALOG", nullptr, BareDialogProc, 0);
#endif
    ExitProcess(0);
}
