#include "layout.h"

#include "page_table.h"
#include "resource_file.h"

#include <stdint.h>
#include <stdio.h>
#include <strings.h>

#include <stdexcept>

namespace {

[[noreturn]] void Fail(const std::string &message)
{
    throw std::runtime_error(message);
}

// The page's form of a compiled control: by its class, and the type its
// style's low bits give under the class's mask.
// clang-format off
const struct {
    uint16_t classAtom;
    uint32_t typeMask, type;
    Kind kind;
} Forms[] = {
    {resources::ButtonClass,   resources::ButtonTypeMask,   resources::GroupBox,          Kind::GroupBox},
    {resources::ButtonClass,   resources::ButtonTypeMask,   resources::AutoRadioButton,   Kind::Radio},
    {resources::ButtonClass,   resources::ButtonTypeMask,   resources::PushButton,        Kind::Button},
    {resources::ButtonClass,   resources::ButtonTypeMask,   resources::DefaultPushButton, Kind::Button},
    {resources::EditClass,     0,                           0,                            Kind::Edit},
    {resources::ComboBoxClass, resources::ComboBoxTypeMask, resources::DropDown,          Kind::DropDown},
    {resources::ComboBoxClass, resources::ComboBoxTypeMask, resources::DropDownList,      Kind::DropDown},
    {resources::StaticClass,   resources::StaticTypeMask,   resources::LeftText,          Kind::Static},
    {resources::StaticClass,   resources::StaticTypeMask,   resources::StaticIcon,        Kind::Icon},
};
// clang-format on

// The tab control is a common control, named by its class; class names
// match whatever their case (windres stores them upper-cased).
const char TabControlClass[] = "SysTabControl32";

Control ControlOf(const std::string &dialog, const resources::DialogControl &compiled)
{
    Control control;
    control.text = compiled.text;
    control.id = compiled.id;
    control.x = compiled.x;
    control.y = compiled.y;
    control.cx = compiled.cx;
    control.cy = compiled.cy;
    control.tabStop = compiled.style & resources::TabStop;
    if (compiled.classAtom == 0 && strcasecmp(compiled.className.c_str(), TabControlClass) == 0) {
        control.kind = Kind::Tabs;
        return control;
    }
    for (const auto &form : Forms) {
        if (form.classAtom == compiled.classAtom && (compiled.style & form.typeMask) == form.type) {
            control.kind = form.kind;
            control.isDefault = form.classAtom == resources::ButtonClass && form.type == resources::DefaultPushButton;
            return control;
        }
    }
    char style[16];
    snprintf(style, sizeof style, "%#x", static_cast<unsigned>(compiled.style));
    Fail(dialog + ": no page form for control " + std::to_string(compiled.id) + " of class " +
         (compiled.classAtom ? std::to_string(compiled.classAtom) : compiled.className) + ", style " + style);
}

const Dialog &Find(const std::vector<Dialog> &dialogs, const std::string &name)
{
    for (const Dialog &dialog : dialogs)
        if (dialog.name == name)
            return dialog;
    Fail("no template " + name);
}

const Control &FindKind(const Dialog &dialog, Kind kind)
{
    for (const Control &control : dialog.controls)
        if (control.kind == kind)
            return control;
    Fail(dialog.name + ": no tab control");
}

// Dialog units to pixels as Windows has them for 8-point MS Sans Serif at
// 96 DPI: base units of 6 by 13 pixels, each coordinate rounded by itself.
long MulDiv(long value, long by, long over)
{
    long product = value * by;
    return product >= 0 ? (product + over / 2) / over : -((-product + over / 2) / over);
}
long PixelsX(long units)
{
    return MulDiv(units, 6, 4);
}
long PixelsY(long units)
{
    return MulDiv(units, 13, 8);
}

// A drop-down's box is its closed height; the template's height is the list's.
const long DropDownHeight = 21;
// SS_ICON sizes the control to the icon.
const long IconSize = 32;

// Around the window the style sheet puts the body's 8-pixel margin; within
// its width, over its client area, its 2-pixel frame and its caption, 13
// pixels of text in 3 pixels of padding. The window fits a viewport of its
// size with these.
const long PageMargin = 8, WindowFrame = 2, CaptionHeight = 19;

// As the window places a page: 60 pixels below the tab control's top,
// under the tab rows.
const long PageTop = 60;

}  // namespace

std::vector<Dialog> ReadWindowDialogs(const std::string &path)
{
    std::vector<resources::Resource> entries;
    if (!resources::ReadResourceFile(path, entries))
        Fail("cannot read the compiled resources " + path);
    std::vector<Dialog> compiled;
    for (const resources::Resource &entry : entries) {
        if (entry.type != resources::DialogType)
            continue;
        resources::DialogTemplate dialog;
        if (!resources::ReadDialogTemplate(entry.bytes, dialog))
            Fail(path + ": template " + entry.name + " is not a DIALOG one, or is cut short");
        compiled.push_back({entry.name, dialog.cx, dialog.cy, dialog.caption, {}});
        for (const resources::DialogControl &control : dialog.controls)
            compiled.back().controls.push_back(ControlOf(entry.name, control));
    }
    std::vector<Dialog> dialogs = {Find(compiled, "MAINDIALOG")};
    for (const PageTableRow &row : PageTable) {
        bool done = false;
        for (const Dialog &dialog : dialogs)
            done |= dialog.name == row.templateName;
        if (!done)
            dialogs.push_back(Find(compiled, row.templateName));
    }
    return dialogs;
}

WindowBoxes WindowBoxesOf(const Dialog &main)
{
    const Control &tabs = FindKind(main, Kind::Tabs);
    WindowBoxes window;
    window.width = PixelsX(main.cx);
    window.clientHeight = PixelsY(tabs.y + tabs.cy + tabs.y);
    window.tabControl = {PixelsX(tabs.x), PixelsY(tabs.y), PixelsX(tabs.cx), PixelsY(tabs.cy)};
    window.tabControlId = tabs.id;
    window.fitWidth = window.width + 2 * PageMargin;  // the frame is within the width
    window.fitHeight = window.clientHeight + CaptionHeight + 2 * (WindowFrame + PageMargin);
    return window;
}

Box PageBox(const Dialog &page, const WindowBoxes &window)
{
    long width = PixelsX(page.cx), tabWidth = window.tabControl.width;
    return {width < tabWidth ? (tabWidth - width) / 2 : 0, PageTop, width, PixelsY(page.cy)};
}

Box ControlBox(const Control &control, const Control *group)
{
    Box box = {PixelsX(control.x) - (group ? PixelsX(group->x) : 0),
               PixelsY(control.y) - (group ? PixelsY(group->y) : 0), PixelsX(control.cx),
               control.kind == Kind::DropDown ? DropDownHeight : PixelsY(control.cy)};
    if (control.kind == Kind::Icon)
        box.width = box.height = IconSize;
    return box;
}

// A drop-down lies where its closed box does, a text line tall.
bool Inside(const Control &inner, const Control &outer)
{
    long height = inner.kind == Kind::DropDown ? 12 : inner.cy;
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + height <= outer.y + outer.cy;
}
