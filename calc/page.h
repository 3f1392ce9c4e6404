// The control operations a calculator performs on its page, and the shared
// readers and writer built on them. The calculators never see the platform:
// a page is a window handle plus the table of operations that works on it,
// the Win32 one in the program and an in-memory one in the tests.
#pragma once

#include <stddef.h>

typedef void *PageWindow;

// Each operation takes the page window and, except SetPageText, a control id.
struct PageControls {
    bool (*IsButtonChecked)(PageWindow page, int id);
    void (*CheckButton)(PageWindow page, int id);
    void (*AddUnitText)(PageWindow page, int id, const char *text);
    void (*SelectUnitText)(PageWindow page, int id, const char *text);
    int (*GetUnitSelection)(PageWindow page, int id);            // -1: no selection
    int (*GetFieldText)(PageWindow page, int id, char *buffer);  // buffer of FieldTextSize bytes
    void (*SetFieldText)(PageWindow page, int id, const char *text);
    void (*SetPageText)(PageWindow page, const char *text);
    void (*ShowErrorBox)(PageWindow page, const char *title, const char *text);
    void (*FocusControl)(PageWindow page, int id);
};

struct Page {
    const PageControls *controls;
    PageWindow window;
};

// One buffer size for reading a field and for formatting a result: at most
// 63 characters and the terminating zero.
enum { FieldTextSize = 64 };

// clang-format off
inline bool IsButtonChecked(const Page &page, int id) { return page.controls->IsButtonChecked(page.window, id); }
inline void CheckButton(const Page &page, int id) { page.controls->CheckButton(page.window, id); }
inline void AddUnitText(const Page &page, int id, const char *text) { page.controls->AddUnitText(page.window, id, text); }
inline void SelectUnitText(const Page &page, int id, const char *text) { page.controls->SelectUnitText(page.window, id, text); }
inline int GetUnitSelection(const Page &page, int id) { return page.controls->GetUnitSelection(page.window, id); }
inline int GetFieldText(const Page &page, int id, char *buffer) { return page.controls->GetFieldText(page.window, id, buffer); }
inline void SetFieldText(const Page &page, int id, const char *text) { page.controls->SetFieldText(page.window, id, text); }
inline void SetPageText(const Page &page, const char *text) { page.controls->SetPageText(page.window, text); }
inline void ShowErrorBox(const Page &page, const char *title, const char *text) { page.controls->ShowErrorBox(page.window, title, text); }
inline void FocusControl(const Page &page, int id) { page.controls->FocusControl(page.window, id); }
// clang-format on

enum class FieldKind { Empty, Invalid, Value };

// The value is 0 unless the kind is Value: several calculators test the
// value alone, so that an empty field and a field holding 0 are alike.
struct FieldReadResult {
    FieldKind kind;
    float value;
};

FieldReadResult ReadNumberField(const Page &page, int id);

// Reads one given quantity for a computation and gives false when the
// computation must end after the page's message, focus on the field. With no
// message for a missing value (nullptr), an empty field reads as 0 and the
// caller's own checks decide.
bool ReadGivenField(const Page &page, int id, const char *title, const char *missing, const char *invalid,
                    float &value);

// Shows the error box, then moves the focus to the control named.
void ReportInputError(const Page &page, const char *title, const char *text, int id);

// Formats one value ("%f", "%lf", "%.2f", ...) and sets it as the field's text.
void WriteResultField(const Page &page, int id, double value, const char *format);

// The number of entries of a table, for the count written beside it.
template <typename Entry, int Count>
constexpr int CountOf(const Entry (&)[Count])
{
    return Count;
}

// A fixed list of unit texts; a drop-down's selection index is an index into it.
struct UnitList {
    const char *const *texts;
    int count;
};

// How many units each list has, as constants: the list's definition and
// each table that holds a factor for each of its units are checked against
// them as they compile (OneForEachUnit), so that a unit added to a list and
// not to its tables does not build.
constexpr int FrequencyUnitCount = 3;
constexpr int InductanceUnitCount = 2;
constexpr int CapacitanceUnitCount = 2;
constexpr int ReactanceUnitCount = 3;
constexpr int DimensionUnitCount = 3;
constexpr int WavelengthUnitCount = 4;

extern const UnitList FrequencyUnits;    // Hz, kHz, mHz (megahertz)
extern const UnitList InductanceUnits;   // mh, uh
extern const UnitList CapacitanceUnits;  // uf, pf
extern const UnitList ReactanceUnits;    // Ohms, kOhms, mOhms (megohms)
extern const UnitList DimensionUnits;    // cm, mm, inches
extern const UnitList WavelengthUnits;   // meters, cm, feet/in, inches

// Whether a table holds one entry for each of a list's units.
template <typename Entry, int Count>
constexpr bool OneForEachUnit(const Entry (&)[Count], int unitCount)
{
    return Count == unitCount;
}

// What the list's text at the index stands for, in words: "megahertz".
const char *UnitMeaning(const UnitList &units, int index);

// A value in the unit of InductanceUnits' index to microhenries, and back:
// the pages that work with an inductance work in microhenries.
extern const double InductanceToMicrohenries[];  // mh, uh
extern const double MicrohenriesToInductance[];

// Appends the list's texts in index order, then selects the default entry.
void FillUnitSelector(const Page &page, int id, const UnitList &units, int selected);

// Reads a unit drop-down for a computation and gives false when the
// computation must end: silently when nothing is selected, after the
// page's message (focus on the drop-down) when the index lies outside the list.
bool ReadUnit(const Page &page, int id, const UnitList &units, const char *title, const char *message, int &unit);
