// The host: the run's state record and every dialog procedure of the program.
#pragma once

#include "calculators.h"

#include <windows.h>

struct AppState {
    HINSTANCE instance;
    const DLGTEMPLATE *pageTemplates[PageCount];  // by page number; resource memory, never freed
    HWND currentPage;                             // the page now shown
    HICON aboutIcon;                              // set by the About page at each creation
};

INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Every calculator page; its creation parameter is its CalculatorPage.
INT_PTR CALLBACK CalculatorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
