// The host: the run's state record and every dialog procedure of the program.
// Its files depend one way: the start-up runs the main window with the
// keyboard filter, the filter serves the main window, and the main window
// shows the pages.
#pragma once

#include "page_table.h"

#include <windows.h>

struct AppState {
    HINSTANCE instance;
    const DLGTEMPLATE *pageTemplates[PageCount];  // by page number; resource memory, never freed
    HWND currentPage;                             // the page now shown
    bool filtering;                               // the keyboard filter is running the page's dialog manager
};

// The pages (about.cpp, calculator_pages.cpp, field_limits.cpp).
INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Every calculator page; its creation parameter is its CalculatorPage.
INT_PTR CALLBACK CalculatorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Bounds every edit control of a created page to what the page reads.
void LimitFieldTexts(HWND page);

// The main window (main.cpp): its procedure takes the run's AppState as its
// creation parameter.
INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
AppState *StateOf(HWND dialog);
// Destroys the page shown and creates the page of the selected tab.
void ShowSelectedPage(HWND dialog);

// The keyboard of the pages (keyboard.cpp): the message filter hook,
// installed for the whole run, serves the main dialog once it exists.
HHOOK InstallKeyboardFilter();
