#!/usr/bin/env bash
# tessaly-calc.exe starts wherever tessaly.exe does (Windows XP and later):
# it imports only system DLLs of that era, and none of the functions those
# DLLs gained with Vista or later that mingw-w64's runtimes are known to use.
# Usage: imports_test.sh OBJDUMP EXE...
set -euo pipefail
objdump=$1
shift
status=0
for exe in "$@"; do
    imports=$("$objdump" -p "$exe")
    dlls=$(awk '/DLL Name:/ { print $3 }' <<<"$imports")
    for dll in $dlls; do
        case ${dll,,} in
        kernel32.dll | msvcrt.dll | user32.dll | comctl32.dll | gdi32.dll) ;;
        *) echo "$exe imports $dll"; status=1 ;;
        esac
    done
    for function in GetTickCount64 InitializeSRWLock AcquireSRWLockExclusive AcquireSRWLockShared \
                    ReleaseSRWLockExclusive ReleaseSRWLockShared TryAcquireSRWLockExclusive \
                    InitializeConditionVariable SleepConditionVariableCS SleepConditionVariableSRW \
                    WakeConditionVariable WakeAllConditionVariable InitOnceExecuteOnce InitOnceBeginInitialize \
                    FlsAlloc FlsFree FlsGetValue FlsSetValue GetCurrentProcessorNumber CreateEventExA CreateEventExW \
                    CreateMutexExA CreateMutexExW CreateSemaphoreExA CreateSemaphoreExW GetErrorMode \
                    GetSystemTimePreciseAsFileTime GetFileInformationByHandleEx GetFinalPathNameByHandleW \
                    QueryFullProcessImageNameW GetLocaleInfoEx LCMapStringEx CompareStringEx \
                    GetUserDefaultLocaleName CreateSymbolicLinkW SetThreadErrorMode; do
        if grep -qw "$function" <<<"$imports"; then
            echo "$exe imports $function, which Windows XP does not have"
            status=1
        fi
    done
done
exit $status
