// A tab switch of the program's own host, in this process: TCM_SETCURFOCUS
// makes the main dialog destroy the page, create the next one from its
// template, place it and show it, as a click on a tab does. Against it, on
// the same main dialog and the same templates in the same order, with a
// procedure that does nothing: CreateDialogIndirectParam plus DestroyWindow
// alone; the same with the page placed and shown; and that with the tab
// control's selection moved too (TCM_SETCURSEL, which notifies no one), the
// whole of the platform's part of a switch. After each switch of any kind
// the messages it left (painting) are handled; each switch is timed on its
// own, and the figures are medians over all of them, printed in ms as
// tools/bench.sh reads them.
#include "tessaly.h"
#include "resource.h"

#include <commctrl.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

namespace {

HWND mainDialog;

void Pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessageA(mainDialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

INT_PTR CALLBACK EmptyPageProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

double Now()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return double(counter.QuadPart) / double(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

enum Kind { ProgramSwitch, BareCreateDestroy, BareWithShow, BareWithTab, KindCount };

}  // namespace

int main(int argc, char **argv)
{
    int rounds = argc > 1 ? atoi(argv[1]) : 9;
    const int switches = 24;  // three times round the eight tabs

    AppState state = {};
    state.instance = GetModuleHandleA(nullptr);
    InitCommonControls();
    mainDialog =
        CreateDialogParamA(state.instance, "MAINDIALOG", nullptr, MainDialogProc, reinterpret_cast<LPARAM>(&state));
    if (!mainDialog) {
        fprintf(stderr, "tab_switch_bench: the main dialog was not created\n");
        return 1;
    }
    HWND tabs = GetDlgItem(mainDialog, IDC_TABS);
    Pump();

    // The page number of each tab position, and where the host places a page.
    int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    std::vector<int> numbers;
    for (int position = 0; position < count; position++) {
        TCITEMA item = {};
        item.mask = TCIF_PARAM;
        SendMessageA(tabs, TCM_GETITEMA, position, reinterpret_cast<LPARAM>(&item));
        numbers.push_back(static_cast<int>(item.lParam));
    }
    RECT tabRect, pageRect;
    GetWindowRect(tabs, &tabRect);
    GetWindowRect(state.currentPage, &pageRect);
    int x = tabRect.left + (tabRect.right - tabRect.left - (pageRect.right - pageRect.left)) / 2;
    int y = tabRect.top + 60;

    std::vector<double> perSwitch[KindCount];
    int position = static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
    for (int round = 0; round <= rounds; round++) {
        for (int kind = 0; kind < KindCount; kind++) {
            HWND page = nullptr;
            for (int i = 0; i < switches; i++) {
                position = (position + 1) % count;
                double start = Now();
                if (kind == ProgramSwitch) {
                    SendMessageA(tabs, TCM_SETCURFOCUS, position, 0);
                } else {
                    if (kind == BareWithTab)
                        SendMessageA(tabs, TCM_SETCURSEL, position, 0);
                    if (page)
                        DestroyWindow(page);
                    page = CreateDialogIndirectParamA(state.instance, state.pageTemplates[numbers[position]],
                                                      mainDialog, EmptyPageProc, 0);
                    if (kind != BareCreateDestroy)
                        SetWindowPos(page, HWND_TOP, x, y, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE);
                }
                Pump();
                if (round > 0)  // the first round warms the caches
                    perSwitch[kind].push_back((Now() - start) * 1e6);
            }
            if (page)
                DestroyWindow(page);
            Pump();
        }
    }

    double program = Median(perSwitch[ProgramSwitch]);
    double bare = Median(perSwitch[BareCreateDestroy]);
    double shown = Median(perSwitch[BareWithShow]);
    double tab = Median(perSwitch[BareWithTab]);
    // One line per floor, tab-separated for tools/bench.sh, in ms.
    const struct {
        const char *floor;
        double median;
    } floors[] = {
        {"CreateDialogIndirectParam + DestroyWindow", bare},
        {"the same, placed and shown", shown},
        {"the same, with the tab selection moved", tab},
    };
    for (const auto &floor : floors)
        printf("tab switch, medians of %d switches\ttessaly.exe's own\t%.2f\t%s\t%.2f\n", rounds * switches,
               program / 1000, floor.floor, floor.median / 1000);
    DestroyWindow(mainDialog);
    return 0;
}
