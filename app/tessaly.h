// The host: the run's state record and every dialog procedure of the program.
#pragma once

#include "calculators.h"

#include <windows.h>

struct AppState {
    HINSTANCE instance;
    const DLGTEMPLATE *pageTemplates[PageCount];  // by page number; resource memory, never freed
    HWND currentPage;                             // the page now shown
    bool filtering;                               // the keyboard filter is running the page's dialog manager
};

// Bounds every edit control of a created page to what the page reads.
void LimitFieldTexts(HWND page);

INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
AppState *StateOf(HWND dialog);
// Destroys the page shown and creates the page of the selected tab.
void ShowSelectedPage(HWND dialog);

// The keyboard of the pages: the message filter hook, installed for the
// whole run, serves the main dialog once it exists.
HHOOK InstallKeyboardFilter();

INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Every calculator page; its creation parameter is its CalculatorPage.
INT_PTR CALLBACK CalculatorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
