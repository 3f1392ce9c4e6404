/*
 * Implements the page operations on records in a map keyed by control id, so calculators can run
 * without windows. A Page made by page() carries the function table and a pointer to its
 * MemoryPage, which each table function turns back into the object. Calculators reach the records
 * through that table, while Type, Choose and Click change the same records as a user would.
 * Looking up an id not used before creates an empty record, so no control needs registering.
 */
#include "memory_page.h"

#include <string.h>
#include <strings.h>

static MemoryPage &PageOf(PageWindow window)
{
    return *static_cast<MemoryPage *>(window);
}

static bool MemoryIsButtonChecked(PageWindow window, int id)
{
    return PageOf(window).controls[id].checked;
}

static void MemoryCheckButton(PageWindow window, int id)
{
    // Leaves other buttons as they are; only Click unchecks them.
    PageOf(window).controls[id].checked = true;
}

static void MemoryAddUnitText(PageWindow window, int id, const char *text)
{
    PageOf(window).controls[id].items.push_back(text);
}

// As CB_SELECTSTRING with a start index of 0: the first entry after entry 0,
// wrapping round, whose text begins with the given one, case ignored.
static void MemorySelectUnitText(PageWindow window, int id, const char *text)
{
    MemoryControl &control = PageOf(window).controls[id];
    int count = static_cast<int>(control.items.size());
    size_t length = strlen(text);
    // With three entries the order is 1, 2, 0; a single entry is still reached, as 1 % 1 is 0.
    // Without a match, selection and text stay unchanged.
    for (int step = 1; step <= count; step++) {
        int i = step % count;
        if (strncasecmp(control.items[i].c_str(), text, length) == 0) {
            control.selection = i;
            control.text = control.items[i];
            return;
        }
    }
}

static int MemoryGetUnitSelection(PageWindow window, int id)
{
    return PageOf(window).controls[id].selection;
}

static int MemoryGetFieldText(PageWindow window, int id, char *buffer)
{
    const std::string &text = PageOf(window).controls[id].text;
    // Longer text is cut to leave room for the terminator, so buffer must hold FieldTextSize
    // characters.
    size_t length = text.size() < FieldTextSize - 1 ? text.size() : FieldTextSize - 1;
    memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

static void MemorySetFieldText(PageWindow window, int id, const char *text)
{
    PageOf(window).controls[id].text = text;
}

static void MemorySetPageText(PageWindow window, const char *text)
{
    PageOf(window).pageText = text;
}

static void MemoryShowErrorBox(PageWindow window, const char *title, const char *text)
{
    PageOf(window).errorBoxes.push_back({title, text});
}

static void MemoryFocusControl(PageWindow window, int id)
{
    PageOf(window).focus = id;
}

// Filled by position, so the order must match the members of PageControls.
const PageControls MemoryPageControls = {
    MemoryIsButtonChecked, MemoryCheckButton,  MemoryAddUnitText,  MemorySelectUnitText, MemoryGetUnitSelection,
    MemoryGetFieldText,    MemorySetFieldText, MemorySetPageText, MemoryShowErrorBox,   MemoryFocusControl,
};

Page MemoryPage::page()
{
    // The Page points at this object, which must outlive it and stay in place.
    return Page{&MemoryPageControls, this};
}

void MemoryPage::Type(int id, const std::string &text)
{
    MemoryControl &control = controls[id];
    control.text = text;
    control.selection = -1;
}

void MemoryPage::Choose(int id, int index)
{
    MemoryControl &control = controls[id];
    control.selection = index;
    control.text = index >= 0 && index < static_cast<int>(control.items.size()) ? control.items[index] : "";
}

void MemoryPage::Click(int id)
{
    // Treats all buttons on the page as one group.
    for (auto &entry : controls)
        entry.second.checked = false;
    controls[id].checked = true;
}

const std::string &MemoryPage::Text(int id)
{
    return controls[id].text;
}

bool MemoryPage::Checked(int id)
{
    return controls[id].checked;
}
