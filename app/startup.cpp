// The process entry. The runtime library's own start-up code (arguments,
// environment, constructors, TLS callbacks) would be most of the program's
// size, and the program uses none of it: no static object of the program may
// need a constructor run, since nothing here runs one.
#include <windows.h>

extern "C" void WinMainCRTStartup()
{
    char noArguments[] = "";
    ExitProcess(WinMain(GetModuleHandleA(nullptr), nullptr, noArguments, SW_SHOWDEFAULT));
}
