// The posix thread model's runtime, which the C++ runtime's exception
// support pulls in, reads the clock with GetTickCount64 for its timed waits.
// Windows XP has no GetTickCount64, and a program importing it does not
// start there, where tessaly.exe does. This fills the runtime's import slot
// instead: the system's GetTickCount64 where there is one, else XP's
// GetTickCount. The program waits on nothing, so the 49-day wrap of the
// latter never matters.
#include <windows.h>

namespace {

typedef ULONGLONG(WINAPI *TickCount64Function)();

ULONGLONG WINAPI TickCount64()
{
    static TickCount64Function system = reinterpret_cast<TickCount64Function>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetTickCount64")));
    return system ? system() : GetTickCount();
}

}  // namespace

// The name the import library gives the slot of a stdcall import.
extern "C" TickCount64Function TickCount64Slot __asm__("__imp__GetTickCount64@0");
TickCount64Function TickCount64Slot = TickCount64;
