// A page held in memory: the control operations on plain records instead of
// windows. The unit tests run the calculators on it, and so does any tool
// that fills a page from elsewhere than a dialog.
#pragma once

#include "page.h"

#include <map>
#include <string>
#include <vector>

struct MemoryControl {
    bool checked = false;
    std::string text;                // a field's text, or a drop-down's text part
    std::vector<std::string> items;  // a drop-down's list
    int selection = -1;
};

struct MemoryErrorBox {
    std::string title;
    std::string text;
};

struct MemoryPage {
    std::map<int, MemoryControl> controls;
    std::string pageText;
    std::vector<MemoryErrorBox> errorBoxes;
    int focus = 0;  // id of the focused control, 0 before any focus move

    Page page();

    // What a user does: type into a field (into a drop-down's text part,
    // which leaves it without a selection), pick a list entry, click a
    // radio button (which unchecks the others, as an auto radio group does).
    void Type(int id, const std::string &text);
    void Choose(int id, int index);
    void Click(int id);

    const std::string &Text(int id);
    bool Checked(int id);
};

extern const PageControls MemoryPageControls;
