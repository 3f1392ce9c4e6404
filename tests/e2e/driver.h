// Drives a running tessaly.exe from another process, as a user would: tabs,
// fields, drop-downs, radio buttons, OK, error boxes and the focus. Every
// action waits until the program has handled it.
#pragma once

#include "page_ids.h"
#include "resource.h"

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

struct ErrorBox {
    HWND window = nullptr;
    std::string caption;
    std::string text;  // of the box's static control, id 0xFFFF
};

class Tessaly {
public:
    Tessaly() : Tessaly(ProgramPath()) {}  // starts tessaly.exe from the directory of the test program
    explicit Tessaly(const std::string &program);
    ~Tessaly();  // ends it if it still runs
    Tessaly(const Tessaly &) = delete;
    Tessaly &operator=(const Tessaly &) = delete;

    bool Started() const { return main_ != nullptr; }
    HWND Main() const { return main_; }
    HWND Tabs() const { return tabs_; }
    DWORD ThreadId() const { return process_.dwThreadId; }

    // Tabs, by position on screen (position 0 first).
    std::vector<std::string> TabLabels();
    int SelectedTab();
    int TabPosition(const std::string &label);
    void SelectTab(int position);  // TCM_SETCURFOCUS: notifies like a click
    void SelectTab(const std::string &label) { SelectTab(TabPosition(label)); }
    void ClickTab(int position);  // a mouse click at the centre of the tab
    RECT TabRect(int position);   // in screen coordinates

    // Top-level dialogs the main window owns: the page (one, normally).
    std::vector<HWND> Pages();
    HWND Page();

    // The controls of the current page.
    HWND Control(int id);
    void SetText(int id, const std::string &text);  // WM_SETTEXT
    void Type(int id, const std::string &text);     // key by key, into a drop-down's edit part too
    std::string Text(int id);
    void ChooseUnit(int id, int index);
    int UnitSelection(int id);
    std::vector<std::string> UnitTexts(int id);
    void ClickRadio(int id);
    bool Checked(int id);
    void PressOK() { Press(IDOK); }
    void Press(int id);  // returns when the handler has ended or its modal box is up

    // The error box the page shows, if any (waits a moment for it).
    bool FindErrorBox(ErrorBox &box);
    void Dismiss(const ErrorBox &box);

    HWND Focus();
    int FocusId();  // the focused control's id, 0 when none

    // Keys as a keyboard gives them, to the window that has the focus. Key
    // posts WM_KEYDOWN and WM_KEYUP: the program's TranslateMessage makes the
    // WM_CHAR. Chord holds the modifiers down around the key with real input
    // (SendInput), which GetKeyState sees; the focus's window is brought to
    // the front first, as input goes to the foreground window.
    void Key(WORD key);
    void Chord(std::initializer_list<WORD> modifiers, WORD key);
    void MouseClick(POINT screen);  // real input: moves the pointer there and clicks

    // Returns once the program has handled what was sent or posted to it.
    void Settle();
    // Waits up to the time-out for a state; when it does not come, reports
    // what it waited for and what it saw instead (TimedOut), and gives false.
    bool WaitFor(const std::string &what, const std::function<bool()> &reached,
                 const std::function<std::string()> &seen, DWORD milliseconds = 10000);
    // Where time-outs are reported: the test's failure, in the tests; by
    // default, standard error.
    static void (*TimedOut)(const std::string &report);
    // Handles the messages that came to this thread (a click's answer), and
    // waits up to the time given for the next.
    static void Pump(DWORD milliseconds);
    bool Running();
    // Waits for the program to end; gives its exit code, or STILL_ACTIVE.
    DWORD WaitForExit(DWORD milliseconds = 10000);

    static std::string ProgramPath();            // the tessaly.exe started
    static std::string WindowText(HWND window);  // WM_GETTEXT, works across processes
    static std::string ClassName(HWND window);

private:
    void SendRealInput(INPUT *inputs, size_t count);

    PROCESS_INFORMATION process_ = {};
    HWND main_ = nullptr;
    HWND tabs_ = nullptr;
};
