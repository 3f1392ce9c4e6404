/*
 * Implements the page operations on records in memory. The functions in MemoryPageControls turn
 * the opaque window back into its MemoryPage and read or change one control's record there.
 * Calculators reach them through the Page that page() returns, while Type, Choose and Click change
 * the same records from the user's side. Naming an unknown id adds a default record, so even a
 * query can lengthen the list.
 */
#include "memory_page.h"
#include "format_characters.h"

#include <string.h>
#include <strings.h>

// Slot falls back on this when its table has no answer. Adding an entry may move the others in
// memory, so a MemoryControl reference holds only until a new id is named; the slot number stays
// good.
size_t MemoryControls::Find(int id)
{
    unsigned place = static_cast<unsigned>(id) % Places;
    // A page has a few dozen controls at most: a scan is quicker than a tree.
    size_t slot = 0;
    while (slot < entries.size() && entries[slot].first != id)
        slot++;
    if (slot == entries.size())
        entries.emplace_back(id, MemoryControl());
    // The first id to take a place keeps it: 1001 and 1065 both fall on place 41, so the later one
    // is scanned for each time. Zero marks a free place, which is why id 0 always takes the scan.
    if (!placed[place]) {
        placed[place] = id;
        places[place] = slot;
    }
    return slot;
}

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
    // With three entries the order is 1, 2, 0. An empty list skips the loop and so the division by
    // zero, and no match leaves selection and text alone.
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

// The buffer must have room for FieldTextSize characters, as a longer text is cut to leave one for
// the terminator.
static int MemoryGetFieldText(PageWindow window, int id, char *buffer)
{
    MemoryControl &control = PageOf(window).controls[id];
    control.read = true;
    const std::string &text = control.text;
    size_t length = text.size() < FieldTextSize - 1 ? text.size() : FieldTextSize - 1;
    memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

static void MemorySetFieldText(PageWindow window, int id, const char *text)
{
    MemoryControl &control = PageOf(window).controls[id];
    control.written = true;
    control.text = text;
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

// The order here must follow the members of PageControls.
const PageControls MemoryPageControls = {
    MemoryIsButtonChecked, MemoryCheckButton,  MemoryAddUnitText, MemorySelectUnitText, MemoryGetUnitSelection,
    MemoryGetFieldText,    MemorySetFieldText, MemorySetPageText, MemoryShowErrorBox,   MemoryFocusControl,
};

// The result points at this object, which must stay in place while it is used.
Page MemoryPage::page()
{
    return Page{&MemoryPageControls, this};
}

void MemoryPage::Type(int id, const std::string &text)
{
    Type(id, text.data(), text.size());
}

void MemoryPage::Type(int id, const char *text, size_t length)
{
    MemoryControl &control = controls[id];
    control.text.assign(text, length);
    // As the window's fields do: what shows nothing is not kept.
    control.text.resize(RemoveInvisibleFormatCharacters(&control.text[0], length));
    control.selection = -1;
}

// An index outside the list is still stored as the selection, but clears the text.
void MemoryPage::Choose(int id, int index)
{
    MemoryControl &control = controls[id];
    control.selection = index;
    if (index >= 0 && index < static_cast<int>(control.items.size()))
        control.text = control.items[index];
    else
        control.text.clear();
}

void MemoryPage::Click(int id)
{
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

void MemoryPage::ClearMarks()
{
    for (auto &entry : controls)
        entry.second.written = entry.second.read = false;
}

// Records are paired by slot, not id, which holds because a copy keeps the order and new controls
// only go at the end.
void MemoryPage::Restore(const MemoryPage &original)
{
    for (size_t i = 0; i < controls.Count(); i++) {
        MemoryControl &control = controls.At(i);
        if (i >= original.controls.Count()) {
            // Reset but not removed, so that the slots already handed out stay valid.
            control = MemoryControl();
            continue;
        }
        const MemoryControl &source = original.controls.At(i);
        control.checked = source.checked;
        if (control.text != source.text)
            control.text = source.text;
        control.selection = source.selection;
        control.written = source.written;
        control.read = source.read;
    }
    if (pageText != original.pageText)
        pageText = original.pageText;
    errorBoxes = original.errorBoxes;
    focus = original.focus;
}
