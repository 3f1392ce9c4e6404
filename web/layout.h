// The window's dialog templates as windres compiled them, in the order the
// window comes to them, and the pixel boxes the window gives them: the
// page's layout, apart from the writing of the page. Faults in the
// templates are thrown as std::runtime_error, naming the template.
#pragma once

#include <string>
#include <vector>

enum class Kind { GroupBox, Radio, Edit, DropDown, Button, Static, Icon, Tabs };

// A control as its template has it, in dialog units.
struct Control {
    Kind kind;
    std::string text;
    long id = -1;
    long x = 0, y = 0, cx = 0, cy = 0;
    bool tabStop = false;
    bool isDefault = false;
};

struct Dialog {
    std::string name;
    long cx = 0, cy = 0;
    std::string caption;
    std::vector<Control> controls;
};

// The main window's template, then each page's in the page table's order,
// once.
std::vector<Dialog> ReadWindowDialogs(const std::string &resourcePath);

// A box in CSS pixels.
struct Box {
    long left, top, width, height;
};

// The main window in pixels, below its caption: its width, its client area's
// height down to the tab control's lower margin (End Program has no place in
// a browser tab, which a page cannot close), the tab control, and the
// smallest viewport the window fits with the style sheet's margin, frame and
// caption around it.
struct WindowBoxes {
    long width, clientHeight;
    Box tabControl;
    long tabControlId;
    long fitWidth, fitHeight;
};
WindowBoxes WindowBoxesOf(const Dialog &main);

// A page's box within the tab control, centred where it is narrower.
Box PageBox(const Dialog &page, const WindowBoxes &window);

// A control's box, relative to the group box that holds it, if any.
Box ControlBox(const Control &control, const Control *group);

// Whether a control lies within a group box.
bool Inside(const Control &inner, const Control &outer);
