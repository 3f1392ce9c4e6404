// A page held in memory: the control operations on plain records instead of
// windows. The unit tests run the calculators on it, and so does any tool
// that fills a page from elsewhere than a dialog. The controls sit in one
// flat list, in the order they were first named, so that a page copied onto
// another of the same shape reuses its storage: tessaly-calc computes
// millions of times on one page without allocating.
#pragma once

#include "page.h"

#include <string>
#include <utility>
#include <vector>

struct MemoryControl {
    bool checked = false;
    std::string text;                // a field's text, or a drop-down's text part
    std::vector<std::string> items;  // a drop-down's list
    int selection = -1;
    // Since the last ClearMarks: the calculator wrote the text, or read it.
    bool written = false;
    bool read = false;
};

// The controls by id: a control is added the first time its id is named.
class MemoryControls {
public:
    typedef std::pair<int, MemoryControl> Entry;

    MemoryControl &operator[](int id) { return entries[Slot(id)].second; }
    // The control's place in the list, which stays the same for the page's life.
    size_t Slot(int id)
    {
        unsigned place = static_cast<unsigned>(id) % Places;
        return placed[place] == id && id ? places[place] : Find(id);
    }
    size_t Count() const { return entries.size(); }
    MemoryControl &At(size_t slot) { return entries[slot].second; }
    const MemoryControl &At(size_t slot) const { return entries[slot].second; }

    std::vector<Entry>::iterator begin() { return entries.begin(); }
    std::vector<Entry>::iterator end() { return entries.end(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    size_t Find(int id);

    std::vector<Entry> entries;
    // A control's slot by the low bits of its id, when no other control
    // took that place first; a page's ids are few and mostly consecutive.
    enum { Places = 64 };
    int placed[Places] = {};
    size_t places[Places] = {};
};

struct MemoryErrorBox {
    std::string title;
    std::string text;
};

struct MemoryPage {
    MemoryControls controls;
    std::string pageText;
    std::vector<MemoryErrorBox> errorBoxes;
    int focus = 0;  // id of the focused control, 0 before any focus move

    Page page();

    // What a user does: type into a field (into a drop-down's text part,
    // which leaves it without a selection), pick a list entry, click a
    // radio button (which unchecks the others, as an auto radio group does).
    void Type(int id, const std::string &text);
    void Type(int id, const char *text, size_t length);
    void Choose(int id, int index);
    void Click(int id);

    const std::string &Text(int id);
    bool Checked(int id);

    // Forgets which fields were written and read, to watch one computation.
    void ClearMarks();
    // Makes this page again what original is, when it was a copy of it:
    // quicker than a copy, as the drop-down lists, which only a page's
    // creation fills, stay where they are. A control named since the copy
    // goes back to how it was before it was named.
    void Restore(const MemoryPage &original);
};

extern const PageControls MemoryPageControls;
