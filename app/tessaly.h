// The host: the run's state record and every dialog procedure of the program.
#pragma once

#include <windows.h>

enum { PageCount = 8 };

struct AppState {
    HINSTANCE instance;
    const DLGTEMPLATE *pageTemplates[PageCount];  // by page number; resource memory, never freed
    HWND currentPage;                             // the page now shown
    HICON aboutIcon;                              // set by the About page at each creation
};

// Bounds every edit control of a created page to what the page reads.
void LimitFieldTexts(HWND page);

INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR CALLBACK AboutPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ResonancePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CapacitiveReactancePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK InductiveReactancePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK WavelengthPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AirInductorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ToroidPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ThermistorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
