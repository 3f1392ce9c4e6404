// Writes the browser page from the window's own resources: the DIALOG
// templates, as windres compiled them, give every control's kind, id,
// caption, place, size and tab stop, the page table the tabs, version.h the
// author and copyright of the version record, and the icon, the module, the
// script and the style sheet are inlined, so that the page is one file that
// fetches nothing. Where the window fits the viewport the controls sit in
// their template boxes; elsewhere the style sheet lays the same controls out
// in one column for touch. The page's own policy allows its inline script and
// style by their hashes and nothing else.
//   make_page html RESOURCES.res ICON.png MODULE.wasm|- SCRIPT.js STYLE.css OUT.html
//   make_page layout RESOURCES.res OUT.json     (the templates, for the tests)
#include "calculators.h"
#include "resource_file.h"
#include "version.h"

#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <strings.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string &message)
{
    fprintf(stderr, "make_page: %s\n", message.c_str());
    exit(1);
}

std::string ReadFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush())
        Fail("cannot write " + path);
}

enum class Kind { GroupBox, Radio, Edit, DropDown, Button, Static, Icon, Tabs };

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

// The templates the window shows, in the order it comes to them: its own,
// then each page's in the page table's order, once.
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

std::string Escape(const std::string &text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The caption with its access key underlined, as the dialog manager reads
// "&": the letter after the first single one; "&&" is an ampersand.
struct Label {
    std::string html;
    char key = 0;
};

Label LabelOf(const std::string &text)
{
    Label label;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '&' && i + 1 < text.size()) {
            char next = text[++i];
            if (next != '&' && !label.key) {
                label.key = static_cast<char>(tolower(static_cast<unsigned char>(next)));
                label.html += "<u>" + Escape(std::string(1, next)) + "</u>";
                continue;
            }
        }
        label.html += Escape(std::string(1, text[i]));
    }
    return label;
}

// Alt and the underlined letter, which the page's script answers; a
// browser's own access keys differ from browser to browser.
std::string KeyShortcut(const Label &label)
{
    if (!label.key)
        return "";
    return " aria-keyshortcuts=\"Alt+" + std::string(1, static_cast<char>(toupper(label.key))) + "\"";
}

std::string Box(long left, long top, long width, long height)
{
    return "left:" + std::to_string(left) + "px;top:" + std::to_string(top) + "px;width:" + std::to_string(width) +
           "px;height:" + std::to_string(height) + "px";
}

// The window's boxes as rules of the style sheet, not style attributes,
// which the page's policy refuses: each placed element gets a class of its
// own.
class Boxes {
public:
    std::string Add(const std::string &declarations)
    {
        std::string name = "b" + std::to_string(count_++);
        rules_ += "." + name + "{" + declarations + "}\n";
        return name;
    }
    const std::string &Rules() const { return rules_; }

private:
    int count_ = 0;
    std::string rules_;
};

// A drop-down lies where its closed box does, a text line tall.
bool Inside(const Control &inner, const Control &outer)
{
    long height = inner.kind == Kind::DropDown ? 12 : inner.cy;
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + height <= outer.y + outer.cy;
}

class PageWriter {
public:
    PageWriter(const Dialog &dialog, const std::string &icon, Boxes &boxes)
        : dialog_(dialog), icon_(icon), boxes_(boxes)
    {
    }

    // The controls in template order, which is the tab order. A group box
    // holds the controls after it that lie within it: they are its group,
    // named by its caption, and each field and drop-down is named by it
    // (and by a static text just before it, as "1/4").
    std::string Controls()
    {
        std::string html;
        const std::vector<Control> &controls = dialog_.controls;
        for (size_t i = 0; i < controls.size(); i++) {
            const Control &control = controls[i];
            if (control.kind != Kind::GroupBox) {
                html += One(control, i, nullptr, "");
                continue;
            }
            std::string captionId = Id("g", i);
            size_t end = i + 1;
            bool radios = false;
            while (end < controls.size() && controls[end].kind != Kind::GroupBox && Inside(controls[end], control))
                radios |= controls[end++].kind == Kind::Radio;
            html += "<div class=\"group " + Place(control, nullptr) + "\" role=\"" +
                    std::string(radios ? "radiogroup" : "group") + "\" aria-labelledby=\"" + captionId + "\"" +
                    IdAttribute(control) + "><span class=\"text\" id=\"" + captionId + "\">" + Escape(control.text) +
                    "</span>";
            for (size_t j = i + 1; j < end; j++) {
                std::string names = captionId;
                if (j > i + 1 && controls[j - 1].kind == Kind::Static && controls[j].kind != Kind::Static)
                    names += " " + Id("s", j - 1);
                html += One(controls[j], j, &control, names);
            }
            html += "</div>";
            i = end - 1;
        }
        return html;
    }

private:
    // Only one page is shown at a time: its ids need only differ within it.
    static std::string Id(const char *what, size_t index) { return what + std::to_string(index); }

    static std::string IdAttribute(const Control &control)
    {
        return control.id == -1 ? "" : " data-control-id=\"" + std::to_string(control.id) + "\"";
    }

    // Positions relative to the group box that holds the control, if any:
    // the class that places it.
    std::string Place(const Control &control, const Control *group) const
    {
        long left = PixelsX(control.x) - (group ? PixelsX(group->x) : 0);
        long top = PixelsY(control.y) - (group ? PixelsY(group->y) : 0);
        long height = control.kind == Kind::DropDown ? DropDownHeight : PixelsY(control.cy);
        long width = PixelsX(control.cx);
        if (control.kind == Kind::Icon)
            width = height = IconSize;
        return boxes_.Add(Box(left, top, width, height));
    }

    std::string One(const Control &control, size_t index, const Control *group, const std::string &names) const
    {
        std::string place = Place(control, group);
        std::string id = IdAttribute(control);
        std::string named = names.empty() ? "" : " aria-labelledby=\"" + names + "\"";
        std::string tabIndex = control.tabStop ? "" : " tabindex=\"-1\"";
        Label label = LabelOf(control.text);
        switch (control.kind) {
        case Kind::Radio:
            // The dialog manager stops at the checked button of a group,
            // tab stop or not, as the browser does.
            return "<label class=\"radio " + place + "\"" + id + "><input type=\"radio\" name=\"" + dialog_.name +
                   "\"><span class=\"text\">" + label.html + "</span></label>";
        case Kind::Edit:
            // The window's fields hold what its buffer reads.
            return "<input class=\"edit " + place + "\" maxlength=\"" + std::to_string(FieldTextSize - 1) + "\"" + id +
                   named + tabIndex + ">";
        case Kind::DropDown: {
            // Named apart from its field: "Frequency unit" beside "Frequency".
            std::string list = Id("u", index);
            std::string unitNamed = names.empty() ? "" : " aria-labelledby=\"" + names + " unit-word\"";
            return "<div class=\"dropdown " + place +
                   "\"><input role=\"combobox\" aria-expanded=\"false\" aria-controls=\"" + list + "\"" + id +
                   unitNamed + tabIndex + "><span class=\"arrow\" aria-hidden=\"true\"></span>" +
                   "<ul role=\"listbox\" id=\"" + list + "\"" + unitNamed + " hidden></ul></div>";
        }
        case Kind::Button:
            return "<button type=\"button\" class=\"" + std::string(control.isDefault ? "default " : "push ") + place +
                   "\"" + KeyShortcut(label) + id + tabIndex + ">" + label.html + "</button>";
        case Kind::Static:
            return "<span class=\"static " + place + "\" id=\"" + Id("s", index) + "\"" + id + ">" + label.html +
                   "</span>";
        case Kind::Icon:
            return "<img class=\"icon " + place + "\" alt=\"\" src=\"" + icon_ + "\"" + id + ">";
        default:
            Fail(dialog_.name + ": a control of this kind has no place on a page");
        }
    }

    const Dialog &dialog_;
    const std::string &icon_;
    Boxes &boxes_;
};

// The script without its comment lines and indents, the style sheet without
// its comments: the page is smaller, the sources stay readable.
std::string Compact(const std::string &text)
{
    std::string compact;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 2, "//") == 0)
            continue;
        compact += line.substr(start) + "\n";
    }
    for (size_t open; (open = compact.find("/*")) != std::string::npos;) {
        size_t close = compact.find("*/", open);
        compact.erase(open, close == std::string::npos ? std::string::npos : close + 2 - open);
    }
    return compact;
}

std::string Base64(const std::string &bytes)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        unsigned long group = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= static_cast<unsigned char>(bytes[i + 2]);
        text += digits[(group >> 18) & 63];
        text += digits[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? digits[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? digits[group & 63] : '=';
    }
    return text;
}

// SHA-256, for the policy's hashes of the inline script and style.
std::string Sha256(const std::string &text)
{
    static const uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string message = text + '\x80';
    while (message.size() % 64 != 56)
        message += '\0';
    uint64_t bits = static_cast<uint64_t>(text.size()) * 8;
    for (int shift = 56; shift >= 0; shift -= 8)
        message += static_cast<char>((bits >> shift) & 0xff);
    auto rotate = [](uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (size_t block = 0; block < message.size(); block += 64) {
        uint32_t w[64];
        for (int i = 0; i < 16; i++) {
            w[i] = 0;
            for (int b = 0; b < 4; b++)
                w[i] = (w[i] << 8) | static_cast<unsigned char>(message[block + 4 * i + b]);
        }
        for (int i = 16; i < 64; i++) {
            uint32_t s0 = rotate(w[i - 15], 7) ^ rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
            uint32_t s1 = rotate(w[i - 2], 17) ^ rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t v[8];
        for (int i = 0; i < 8; i++)
            v[i] = h[i];
        for (int i = 0; i < 64; i++) {
            uint32_t s1 = rotate(v[4], 6) ^ rotate(v[4], 11) ^ rotate(v[4], 25);
            uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
            uint32_t t1 = v[7] + s1 + choice + k[i] + w[i];
            uint32_t s0 = rotate(v[0], 2) ^ rotate(v[0], 13) ^ rotate(v[0], 22);
            uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            for (int j = 7; j > 0; j--)
                v[j] = v[j - 1];
            v[4] += t1;
            v[0] = t1 + s0 + majority;
        }
        for (int i = 0; i < 8; i++)
            h[i] += v[i];
    }
    std::string digest;
    for (uint32_t word : h)
        for (int shift = 24; shift >= 0; shift -= 8)
            digest += static_cast<char>((word >> shift) & 0xff);
    return digest;
}

const Control &FindKind(const Dialog &dialog, Kind kind)
{
    for (const Control &control : dialog.controls)
        if (control.kind == kind)
            return control;
    Fail(dialog.name + ": no tab control");
}

// Around the window the style sheet puts the body's 8-pixel margin; within
// its width, over its client area, its 2-pixel frame and its caption, 13
// pixels of text in 3 pixels of padding. The window fits a viewport of its
// size with these.
const long PageMargin = 8, WindowFrame = 2, CaptionHeight = 19;

// The style sheet names the condition "(--window-fits)"; this writes the
// window's size into it.
std::string WithWindowSize(std::string style, long width, long height)
{
    const std::string token = "(--window-fits)";
    std::string condition =
        "(min-width: " + std::to_string(width) + "px) and (min-height: " + std::to_string(height) + "px)";
    for (size_t at; (at = style.find(token)) != std::string::npos;)
        style.replace(at, token.size(), condition);
    return style;
}

// The main window: its caption over the tab control, whose tabs are in the
// window's order (the table reversed) with the About tab selected. End
// Program has no place in a browser tab, which a page cannot close: the
// window ends below the tab control.
std::string PageHtml(const std::vector<Dialog> &dialogs, const std::string &icon, const std::string &module,
                     const std::string &script, const std::string &style)
{
    const Dialog &main = dialogs.front();
    const Control &tabControl = FindKind(main, Kind::Tabs);
    long width = PixelsX(main.cx);
    long height = PixelsY(tabControl.y + tabControl.cy + tabControl.y);
    long tabWidth = PixelsX(tabControl.cx);

    Boxes boxes;
    std::string windowClass = boxes.Add("width:" + std::to_string(width) + "px");
    std::string clientClass = boxes.Add("height:" + std::to_string(height) + "px");
    std::string tabControlClass =
        boxes.Add(Box(PixelsX(tabControl.x), PixelsY(tabControl.y), tabWidth, PixelsY(tabControl.cy)));

    std::string tabs;
    for (int number = PageCount - 1; number >= 0; number--) {
        Label label = LabelOf(PageTable[number].label);
        bool selected = number == AboutPageNumber;
        tabs += "<button type=\"button\" role=\"tab\" id=\"tab-" + std::to_string(number) + "\" data-page=\"" +
                std::to_string(number) + "\" data-template=\"" + PageTable[number].templateName +
                "\" aria-controls=\"page\" aria-selected=\"" + (selected ? "true" : "false") + "\" tabindex=\"" +
                (selected ? "0" : "-1") + "\"" + KeyShortcut(label) + ">" + label.html + "</button>";
    }

    std::string templates;
    for (size_t d = 1; d < dialogs.size(); d++) {
        const Dialog &dialog = dialogs[d];
        long pageWidth = PixelsX(dialog.cx);
        long left = pageWidth < tabWidth ? (tabWidth - pageWidth) / 2 : 0;
        std::string place = boxes.Add(Box(left, 60, pageWidth, PixelsY(dialog.cy)));
        std::string controls = PageWriter(dialog, icon, boxes).Controls();
        templates += "<template id=\"template-" + dialog.name + "\"><div class=\"dialog " + place +
                     "\" data-template=\"" + dialog.name + "\">" + controls + "</div></template>\n";
    }

    long fitWidth = width + 2 * PageMargin;  // the frame is within the width
    long fitHeight = height + CaptionHeight + 2 * (WindowFrame + PageMargin);
    std::string styleText = WithWindowSize(Compact(style), fitWidth, fitHeight) +
                            WithWindowSize("@media (--window-fits) {\n" + boxes.Rules() + "}\n", fitWidth, fitHeight);
    std::string scriptText = Compact(script);
    // Every kind of fetch named, not default-src 'none': that would refuse the
    // web app's manifest, and WebKit logs manifest-src as unknown on every
    // load. The manifest is linked by the page's own script alone.
    std::string policy = "script-src 'sha256-" + Base64(Sha256(scriptText)) +
                         "' 'wasm-unsafe-eval'; style-src 'sha256-" + Base64(Sha256(styleText)) +
                         "'; img-src data: 'self'; worker-src 'self'; connect-src 'none'; font-src 'none'; "
                         "media-src 'none'; object-src 'none'; frame-src 'none'; child-src 'none'; base-uri 'none'; "
                         "form-action 'none'";

    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
           policy +
           "\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"author\" content=\"" +
           Escape(TESSALY_COMPANY_NAME) +
           "\">\n"
           "<meta name=\"copyright\" content=\"" +
           Escape(TESSALY_COPYRIGHT) +
           "\">\n"
           "<title>" +
           Escape(main.caption) + "</title>\n<link rel=\"icon\" href=\"" + icon + "\">\n<style>" + styleText +
           "</style>\n</head>\n<body>\n<main>\n<div class=\"window " + windowClass + "\">\n<h1 class=\"caption\">" +
           Escape(main.caption) + "</h1>\n<div class=\"client " + clientClass + "\">\n<div class=\"tabcontrol " +
           tabControlClass + "\" data-control-id=\"" + std::to_string(tabControl.id) + "\">\n" +
           "<div role=\"tablist\" aria-label=\"" + Escape(main.caption) + "\">" + tabs + "</div>\n" +
           "<div id=\"page\" role=\"tabpanel\" tabindex=\"-1\"></div>\n</div>\n</div>\n</div>\n" +
           "<span id=\"unit-word\" hidden>unit</span>\n"
           "<dialog id=\"message\" role=\"alertdialog\" aria-modal=\"true\" aria-labelledby=\"message-title\" "
           "aria-describedby=\"message-text\">\n<h2 class=\"caption\" id=\"message-title\"></h2>\n"
           "<div class=\"message\"><span class=\"error\" aria-hidden=\"true\"></span><p id=\"message-text\"></p>"
           "</div>\n<div class=\"buttons\"><button type=\"button\" autofocus>OK</button></div>\n</dialog>\n</main>\n" +
           templates + "<script type=\"application/wasm\" id=\"calculators\">" + Base64(module) +
           "</script>\n<script type=\"module\">" + scriptText + "</script>\n</body>\n</html>\n";
}

std::string JsonString(const std::string &text)
{
    std::string json = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            json += '\\';
        json += c;
    }
    return json + "\"";
}

// The templates in dialog units, and the tabs, for the tests to hold the
// page against.
std::string LayoutJson(const std::vector<Dialog> &dialogs)
{
    static const char *const kinds[] = {"group", "radio", "edit", "dropdown", "button", "static", "icon", "tabs"};
    std::string json = "{\"tabs\":[";
    for (int number = 0; number < PageCount; number++)
        json += std::string(number ? "," : "") + "{\"page\":" + std::to_string(number) +
                ",\"label\":" + JsonString(PageTable[number].label) +
                ",\"template\":" + JsonString(PageTable[number].templateName) + "}";
    json += "],\"dialogs\":{";
    for (size_t d = 0; d < dialogs.size(); d++) {
        const Dialog &dialog = dialogs[d];
        json += std::string(d ? "," : "") + JsonString(dialog.name) + ":{\"cx\":" + std::to_string(dialog.cx) +
                ",\"cy\":" + std::to_string(dialog.cy) + ",\"caption\":" + JsonString(dialog.caption) +
                ",\"controls\":[";
        for (size_t c = 0; c < dialog.controls.size(); c++) {
            const Control &control = dialog.controls[c];
            json += std::string(c ? "," : "") + "{\"kind\":\"" + kinds[static_cast<int>(control.kind)] +
                    "\",\"id\":" + std::to_string(control.id) + ",\"text\":" + JsonString(control.text) +
                    ",\"x\":" + std::to_string(control.x) + ",\"y\":" + std::to_string(control.y) +
                    ",\"cx\":" + std::to_string(control.cx) + ",\"cy\":" + std::to_string(control.cy) +
                    ",\"tabStop\":" + (control.tabStop ? "true" : "false") +
                    ",\"default\":" + (control.isDefault ? "true" : "false") + "}";
        }
        json += "]}";
    }
    return json + "}}\n";
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 7 && args[0] == "html") {
        std::string icon = "data:image/png;base64," + Base64(ReadFile(args[2]));
        std::string module = args[3] == "-" ? "" : ReadFile(args[3]);
        WriteFile(args[6], PageHtml(ReadWindowDialogs(args[1]), icon, module, ReadFile(args[4]), ReadFile(args[5])));
        return 0;
    }
    if (args.size() == 3 && args[0] == "layout") {
        WriteFile(args[2], LayoutJson(ReadWindowDialogs(args[1])));
        return 0;
    }
    fprintf(stderr,
            "usage: make_page html RESOURCES.res ICON.png MODULE.wasm|- SCRIPT.js STYLE.css OUT.html\n"
            "       make_page layout RESOURCES.res OUT.json\n");
    return 2;
}
