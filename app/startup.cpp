// The process entry and the run. The runtime library's own start-up code
// (arguments, environment, constructors, TLS callbacks) would be most of the
// program's size, and the program uses none of it: no static object of the
// program may need a constructor run, since nothing here runs one.
#include "tessaly.h"

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    AppState state = {};
    state.instance = instance;
    InitCommonControls();
    HHOOK filter = InstallKeyboardFilter();
    // 1 from End Program; -1 when the window could not be made, as under a
    // Wine with no display it can use: the exit status says so.
    INT_PTR ended = DialogBoxParamA(instance, "MAINDIALOG", nullptr, MainDialogProc, reinterpret_cast<LPARAM>(&state));
    UnhookWindowsHookEx(filter);
    if (state.currentPage)
        DestroyWindow(state.currentPage);
    return ended != 1;
}

extern "C" void WinMainCRTStartup()
{
    char noArguments[] = "";
    ExitProcess(WinMain(GetModuleHandleA(nullptr), nullptr, noArguments, SW_SHOWDEFAULT));
}
