#include "driver.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

// TESSALY_EXE names another copy: the packages' tests start the installed one.
std::string Tessaly::ProgramPath()
{
    if (const char *installed = getenv("TESSALY_EXE"))
        return installed;
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text(path, length);
    return text.substr(0, text.find_last_of("\\/") + 1) + "tessaly.exe";
}

namespace {

struct MainSearch {
    DWORD processId;
    HWND found;
};

}  // namespace

// Looks for a dialog without an owner, which rules out the pages, as the main window owns those.
// The process id is compared first, so that WindowText, which may wait five seconds, is not called
// on windows of other programs. FALSE ends the enumeration at the first match.
static BOOL CALLBACK FindMainWindow(HWND window, LPARAM parameter)
{
    MainSearch *search = reinterpret_cast<MainSearch *>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && GetWindow(window, GW_OWNER) == nullptr &&
        Tessaly::ClassName(window) == "#32770" && Tessaly::WindowText(window) == "Tessaly") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

Tessaly::Tessaly(const std::string &program)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + program + "\"";
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        return;
    WaitForInputIdle(process_.hProcess, 10000);
    bool shown = WaitFor(
        "the main window, shown",
        [this] {
            MainSearch search = {process_.dwProcessId, nullptr};
            EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
            if (search.found && IsWindowVisible(search.found))
                main_ = search.found;
            return main_ != nullptr || !Running();
        },
        [this] { return Running() ? "no visible window \"Tessaly\"" : "the program ended"; });
    if (!shown || !main_) {
        main_ = nullptr;
        return;
    }
    tabs_ = GetDlgItem(main_, IDC_TABS);
    WaitFor(
        "one page", [this] { return Page() != nullptr; }, [this] { return std::to_string(Pages().size()) + " pages"; });
    Settle();
}

static void ReportToStandardError(const std::string &report)
{
    std::fprintf(stderr, "%s\n", report.c_str());
}

void (*Tessaly::TimedOut)(const std::string &report) = ReportToStandardError;

bool Tessaly::WaitFor(const std::string &what, const std::function<bool()> &reached,
                      const std::function<std::string()> &seen, DWORD milliseconds)
{
    DWORD start = GetTickCount();
    while (!reached()) {
        if (GetTickCount() - start >= milliseconds) {
            TimedOut("waited " + std::to_string(milliseconds) + " ms for " + what + ", and saw " + seen());
            return false;
        }
        Pump(1);
    }
    return true;
}

// A click's answer is a message to this thread: waiting for messages rather
// than sleeping takes it the moment it comes, and Wine's Sleep(1) may sleep
// for several milliseconds.
void Tessaly::Pump(DWORD milliseconds)
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT) == WAIT_OBJECT_0)
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
}

Tessaly::~Tessaly()
{
    if (process_.hProcess) {
        // A wait of zero only asks whether the process still runs. TerminateProcess returns before
        // the process is gone, hence the second wait.
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, 5000);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
}

// Sends WM_GETTEXT itself because GetWindowText does not fetch the text of a control in another
// process. On a timeout copied stays 0 and the result is empty; longer texts are cut to 1023
// characters.
std::string Tessaly::WindowText(HWND window)
{
    char text[1024] = "";
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &copied);
    return std::string(text, copied < sizeof text ? copied : 0);
}

std::string Tessaly::ClassName(HWND window)
{
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// What was posted to the program is handled in order by its one thread: a
// marker posted after it, read back, shows that the thread has come to it.
// The marker is the tab control's tooltip window, which the program never
// has, put back as it was. Twice: the first marker may come before the
// characters TranslateMessage posts for keys handled just before it.
void Tessaly::Settle()
{
    DWORD_PTR original = 0;
    if (!tabs_ || !Running() || !SendMessageTimeoutA(tabs_, TCM_GETTOOLTIPS, 0, 0, SMTO_NORMAL, 5000, &original))
        return;
    static DWORD_PTR markers;
    for (int round = 0; round < 2; round++) {
        DWORD_PTR marker = 0x7E570000 | (++markers & 0xFFFF);
        DWORD_PTR now = original;
        PostMessageA(tabs_, TCM_SETTOOLTIPS, marker, 0);
        WaitFor(
            "the program to handle what was posted to it",
            [&] {
                return !Running() || !IsWindow(tabs_) ||
                       (SendMessageTimeoutA(tabs_, TCM_GETTOOLTIPS, 0, 0, SMTO_NORMAL, 5000, &now) && now == marker);
            },
            [] { return std::string("its thread busy"); });
    }
    if (Running() && IsWindow(tabs_))
        SendMessageTimeoutA(tabs_, TCM_SETTOOLTIPS, original, 0, SMTO_NORMAL, 5000, nullptr);
}

namespace {

// Messages whose lParam points at a structure need memory in the program.
class RemoteBuffer {
public:
    // The process handle is borrowed and must stay open for the life of the buffer, which frees
    // its memory through it.
    RemoteBuffer(HANDLE process, size_t size) : process_(process)
    {
        address_ = VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
    ~RemoteBuffer() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }
    char *address() const { return static_cast<char *>(address_); }
    void Write(size_t offset, const void *data, size_t size)
    {
        WriteProcessMemory(process_, address() + offset, data, size, nullptr);
    }
    void Read(size_t offset, void *data, size_t size)
    {
        ReadProcessMemory(process_, address() + offset, data, size, nullptr);
    }

private:
    HANDLE process_;
    void *address_;
};

}  // namespace

std::vector<std::string> Tessaly::TabLabels()
{
    std::vector<std::string> labels;
    int count = static_cast<int>(SendMessageA(tabs_, TCM_GETITEMCOUNT, 0, 0));
    // One block holds the structure and, right behind it, 256 bytes for the label.
    RemoteBuffer remote(process_.hProcess, sizeof(TCITEMA) + 256);
    for (int i = 0; i < count; i++) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        // The tab control reads this pointer in its own process, so it has to be the remote
        // address, not that of the local text.
        item.pszText = remote.address() + sizeof(TCITEMA);
        item.cchTextMax = 256;
        char text[256] = "";
        remote.Write(0, &item, sizeof item);
        // Clears the remote text on each round, so that a label that cannot be fetched comes out
        // empty and not as the one before.
        remote.Write(sizeof item, text, sizeof text);
        SendMessageA(tabs_, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(remote.address()));
        remote.Read(sizeof item, text, sizeof text);
        text[255] = '\0';
        labels.push_back(text);
    }
    return labels;
}

int Tessaly::SelectedTab()
{
    return static_cast<int>(SendMessageA(tabs_, TCM_GETCURSEL, 0, 0));
}

int Tessaly::TabPosition(const std::string &label)
{
    std::vector<std::string> labels = TabLabels();
    for (size_t i = 0; i < labels.size(); i++)
        if (labels[i] == label)
            return static_cast<int>(i);
    return -1;
}

void Tessaly::SelectTab(int position)
{
    SendMessageA(tabs_, TCM_SETCURFOCUS, position, 0);
    Settle();
}

RECT Tessaly::TabRect(int position)
{
    RemoteBuffer remote(process_.hProcess, sizeof(RECT));
    RECT rect = {};
    SendMessageA(tabs_, TCM_GETITEMRECT, position, reinterpret_cast<LPARAM>(remote.address()));
    remote.Read(0, &rect, sizeof rect);
    // The control gives client coordinates; the two corners are mapped to the screen as two
    // points.
    MapWindowPoints(tabs_, nullptr, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

void Tessaly::ClickTab(int position)
{
    RECT rect = {};
    RemoteBuffer remote(process_.hProcess, sizeof(RECT));
    SendMessageA(tabs_, TCM_GETITEMRECT, position, reinterpret_cast<LPARAM>(remote.address()));
    remote.Read(0, &rect, sizeof rect);
    LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    PostMessageA(tabs_, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(tabs_, WM_LBUTTONUP, 0, point);
    Settle();
}

namespace {

struct OwnedSearch {
    HWND owner;
    std::vector<HWND> found;
};

}  // namespace

static BOOL CALLBACK FindOwnedDialogs(HWND window, LPARAM parameter)
{
    OwnedSearch *search = reinterpret_cast<OwnedSearch *>(parameter);
    if (GetWindow(window, GW_OWNER) == search->owner && Tessaly::ClassName(window) == "#32770")
        search->found.push_back(window);
    return TRUE;
}

static std::vector<HWND> OwnedDialogs(HWND owner)
{
    OwnedSearch search = {owner, {}};
    EnumWindows(FindOwnedDialogs, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> Tessaly::Pages()
{
    // A null owner would match every dialog that has no owner, whatever program it belongs to.
    return main_ ? OwnedDialogs(main_) : std::vector<HWND>();
}

HWND Tessaly::Page()
{
    std::vector<HWND> pages = Pages();
    // Gives null for several pages as well as for none, so a caller never gets an arbitrary one.
    // Error boxes do not count here: their owner is the page, not the main window.
    return pages.size() == 1 ? pages[0] : nullptr;
}

HWND Tessaly::Control(int id)
{
    return GetDlgItem(Page(), id);
}

void Tessaly::SetText(int id, const std::string &text)
{
    SendMessageA(Control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string Tessaly::Text(int id)
{
    return WindowText(Control(id));
}

void Tessaly::ChooseUnit(int id, int index)
{
    // CB_SETCURSEL sends the parent no CBN_SELCHANGE, so a handler for that notification does not
    // run.
    SendMessageA(Control(id), CB_SETCURSEL, index, 0);
}

int Tessaly::UnitSelection(int id)
{
    return static_cast<int>(SendMessageA(Control(id), CB_GETCURSEL, 0, 0));
}

// Wine carries CB_GETLBTEXT's text across processes itself, in its wide form.
std::vector<std::string> Tessaly::UnitTexts(int id)
{
    std::vector<std::string> texts;
    HWND combo = Control(id);
    int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; i++) {
        wchar_t wide[256] = L"";
        char text[256] = "";
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wide));
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        texts.push_back(text);
    }
    return texts;
}

void Tessaly::Type(int id, const std::string &text)
{
    HWND control = Control(id);
    HWND edit = FindWindowExA(control, nullptr, "Edit", nullptr);
    if (!edit)
        edit = control;
    for (unsigned char c : text)
        PostMessageA(edit, WM_CHAR, c, 1);
    Settle();
}

void Tessaly::ClickRadio(int id)
{
    // Returns only when the handler has ended; a button that may open a modal box needs Press
    // instead.
    SendMessageA(Control(id), BM_CLICK, 0, 0);
}

bool Tessaly::Checked(int id)
{
    return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Clicks are numbered; an answer may come long after its Press returned (its
// box was up), even after its program is gone, so it is kept in a static.
static ULONG_PTR clicksSent, clicksAnswered;

static VOID CALLBACK ClickAnswered(HWND, UINT, ULONG_PTR click, LRESULT)
{
    // Only ever raises the mark. If click 1 is answered while Press waits for click 2, the mark
    // becomes 1 and the wait goes on; if it is answered after click 2, the mark stays 2.
    if (click > clicksAnswered)
        clicksAnswered = click;
}

// A modal box keeps its owner disabled while it is up: an enabled page
// shows none, and its windows need no search.
static bool ShowsABox(HWND page)
{
    if (IsWindowEnabled(page))
        return false;
    for (HWND box : OwnedDialogs(page))
        if (IsWindowVisible(box))
            return true;
    return false;
}

// The click is sent, not posted, so that it is handled before anything sent
// later, and with a callback, so that a modal box it opens does not block
// the test: this returns once the handler has ended or its box is shown.
void Tessaly::Press(int id)
{
    HWND page = Page();
    ULONG_PTR click = ++clicksSent;
    SendMessageCallbackA(Control(id), BM_CLICK, 0, 0, ClickAnswered, click);
    DWORD start = GetTickCount();
    while (clicksAnswered < click && !ShowsABox(page) && Running() && GetTickCount() - start < 10000)
        Pump(1);
    Settle();
}

// A box comes up while the program handles what opens it, before it comes
// to the marker Settle posts: once settled, it is there or it never comes.
bool Tessaly::FindErrorBox(ErrorBox &box)
{
    HWND page = Page();
    Settle();
    std::vector<HWND> boxes = OwnedDialogs(page);
    if (boxes.empty())
        return false;
    box.window = boxes[0];
    box.caption = WindowText(box.window);
    box.text = WindowText(GetDlgItem(box.window, 0xFFFF));
    return true;
}

void Tessaly::Dismiss(const ErrorBox &box)
{
    PostMessageA(box.window, WM_COMMAND, IDOK, 0);
    WaitFor(
        "the box \"" + box.text + "\" to close", [&box] { return !IsWindow(box.window); },
        [&box] { return "it still up, \"" + WindowText(box.window) + "\""; });
    Settle();
}

HWND Tessaly::Focus()
{
    // GetFocus would see only this thread's own windows. With the structure zeroed, a failed query
    // gives null, as does a program without focus.
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(process_.dwThreadId, &info);
    return info.hwndFocus;
}

// The focus of a drop-down sits in its edit part, a child of the combo box.
int Tessaly::FocusId()
{
    HWND focus = Focus();
    if (!focus)
        return 0;
    HWND parent = GetParent(focus);
    if (parent && ClassName(parent) == "ComboBox")
        focus = parent;
    return GetDlgCtrlID(focus);
}

bool Tessaly::Running()
{
    return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

DWORD Tessaly::WaitForExit(DWORD milliseconds)
{
    DWORD code = STILL_ACTIVE;
    WaitForSingleObject(process_.hProcess, milliseconds);
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

// Keys of the extended keyboard carry the extended-key flag, as a keyboard sends them.
static bool IsExtendedKey(WORD key)
{
    switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
        return true;
    }
    return false;
}

void Tessaly::Key(WORD key)
{
    HWND target = Focus();
    if (!target)
        target = main_;
    LPARAM data = 1 | (MapVirtualKeyA(key, MAPVK_VK_TO_VSC) << 16) | (IsExtendedKey(key) ? 1 << 24 : 0);
    PostMessageA(target, WM_KEYDOWN, key, data);
    PostMessageA(target, WM_KEYUP, key, data | 0xC0000000);
    Settle();
}

static INPUT KeyInput(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void Tessaly::Chord(std::initializer_list<WORD> modifiers, WORD key)
{
    HWND focus = Focus();
    SetForegroundWindow(focus ? GetAncestor(focus, GA_ROOT) : main_);
    Settle();
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto modifier = modifiers.end(); modifier != modifiers.begin();)
        inputs.push_back(KeyInput(*--modifier, true));
    SendRealInput(inputs.data(), inputs.size());
}

// Real input comes to a thread after everything posted to it, so no marker
// posted can follow it, and Wine keeps what the thread has read of the keys
// to itself: this one kind of action waits a moment before it settles.
void Tessaly::SendRealInput(INPUT *inputs, size_t count)
{
    SendInput(static_cast<UINT>(count), inputs, sizeof(INPUT));
    Sleep(100);
    Settle();
}

void Tessaly::MouseClick(POINT screen)
{
    INPUT inputs[3] = {};
    for (INPUT &input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
        input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
        input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    }
    inputs[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    SendRealInput(inputs, 3);
}
