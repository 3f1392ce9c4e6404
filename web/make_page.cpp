// Writes the browser page from the window's own resources: the DIALOG
// templates, as windres compiled them, give every control's kind, id,
// caption, place, size and tab stop, the page table the tabs, version.h the
// author and copyright of the version record, and the icon, the module, the
// script and the style sheet are inlined, so that the page is one file that
// fetches nothing. Where the window fits the viewport and a mouse points,
// the controls sit in their template boxes; elsewhere the style sheet lays
// the same controls out for touch. The page's own policy allows its inline script and
// style by their hashes and nothing else.
//   make_page html RESOURCES.res ICON.png MODULE.wasm|- SCRIPT.js STYLE.css OUT.html
//   make_page layout RESOURCES.res OUT.json     (the templates, for the tests)
#include "page_table.h"
#include "json.h"
#include "layout.h"
#include "version.h"

#include <ctype.h>
#include <nettle/base64.h>
#include <nettle/sha2.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every error ends here: the message goes to stderr and the process exits with status 1. Because
// it is [[noreturn]], ReadNumber, Find and others can call it on a path that has no value to give,
// with no return after it. exit runs no destructors of local objects, so don't call it while
// something still needs to be closed in order.
[[noreturn]] void Fail(const std::string &message)
{
    fprintf(stderr, "make_page: %s\n", message.c_str());
    exit(1);
}

// Binary mode keeps PNG and WebAssembly bytes as they are on every platform. A file that cannot be
// opened ends the program; an empty one gives an empty string.
std::string ReadFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces the whole file. The flush comes before the test because a full disk may only show when
// the buffered bytes are really written.
void WriteFile(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush())
        Fail("cannot write " + path);
}

// Fits element text and attributes in double quotes. Single quotes pass unchanged, so don't use
// the result in an attribute quoted with them. Other bytes are copied as they are, which keeps
// multibyte characters whole.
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
    // The access key in lower case, or 0 if the caption has none.
    char key = 0;
};

Label LabelOf(const std::string &text)
{
    Label label;
    for (size_t i = 0; i < text.size(); i++) {
        // "In&ductors" becomes In<u>d</u>uctors with key d. For "&&" the index has moved to the
        // second ampersand, which falls through and is written once. A later single & is dropped
        // and its letter written plainly, because only the first one sets the key. An & at the
        // very end is kept as text.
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

std::string Declarations(const Box &box)
{
    return "left:" + std::to_string(box.left) + "px;top:" + std::to_string(box.top) +
           "px;width:" + std::to_string(box.width) + "px;height:" + std::to_string(box.height) + "px";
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

    // The class that places the control, within its group box if any.
    std::string Place(const Control &control, const Control *group) const
    {
        return boxes_.Add(Declarations(ControlBox(control, group)));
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
            return "<label class=\"radio " + place + "\"" + id + Computes(control.id) +
                   "><input type=\"radio\" name=\"" + dialog_.name + "\"><span class=\"text\">" + label.html +
                   "</span></label>";
        case Kind::Edit:
            // The window's fields hold what its buffer reads.
            return "<input class=\"edit " + place + "\" maxlength=\"" + std::to_string(FieldTextSize - 1) + "\"" + id +
                   named + tabIndex + FixedUnit(control.id) + ">";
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

    // The descriptions of the pages this template makes (two for REACTANCE).
    std::vector<const PageDescription *> Pages() const
    {
        std::vector<const PageDescription *> pages;
        for (int number = 0; number < PageCount; number++)
            if (PageDescriptions[number] && dialog_.name == PageTable[number].templateName)
                pages.push_back(PageDescriptions[number]);
        return pages;
    }

    // The field a "Computing" button computes on the pages of this
    // template, for the page to mark.
    std::string Computes(long button) const
    {
        for (const PageDescription *page : Pages())
            for (int q = 0; q < page->quantityCount; q++)
                if (page->quantities[q].button == button)
                    return " data-computes=\"" + std::to_string(page->quantities[q].field) + "\"";
        return "";
    }

    // The unit in words of a field without a drop-down, for its description.
    std::string FixedUnit(long field) const
    {
        for (const PageDescription *page : Pages())
            if (const char *meaning = FieldUnitMeaning(*page, static_cast<int>(field)))
                return " data-unit=\"" + Escape(meaning) + "\"";
        return "";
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
        // Works by whole lines: blank ones and those starting with // go, while a // after code
        // stays. Line ends are kept, so a script that relies on them to end its statements still
        // works.
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 2, "//") == 0)
            continue;
        compact += line.substr(start) + "\n";
    }
    // Each turn removes one comment, so the search can start from the beginning again. An opener
    // at 5 with its closer at 12 erases 12 + 2 - 5 = 9 characters. Without a closer, the rest of
    // the text goes. Strings are not recognised, so the sources must not have a comment opener in
    // one.
    for (size_t open; (open = compact.find("/*")) != std::string::npos;) {
        size_t close = compact.find("*/", open);
        compact.erase(open, close == std::string::npos ? std::string::npos : close + 2 - open);
    }
    return compact;
}

// The style sheet without the spaces around its braces and after its
// colons, semicolons and commas, which its sources keep for reading; its
// strings hold none.
std::string CompactStyle(const std::string &style)
{
    std::string compact = Compact(style);
    for (const char *spaced : {"{ ", " }", ": ", "; ", ", "})
        for (size_t at; (at = compact.find(spaced)) != std::string::npos;)
            compact.erase(at + (spaced[0] == ' ' ? 0 : 1), 1);
    return compact;
}

std::string Base64(const std::string &bytes)
{
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(&text[0], bytes.size(), reinterpret_cast<const uint8_t *>(bytes.data()));
    return text;
}

// For the policy's hashes of the inline script and style.
std::string Sha256(const std::string &text)
{
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, text.size(), reinterpret_cast<const uint8_t *>(text.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    return std::string(reinterpret_cast<const char *>(digest), sizeof digest);
}

// Each unit text with its meaning, "mHz=megahertz;...", for the page to
// speak its options as meant.
std::string UnitWords()
{
    std::string words;
    for (const PageDescription *page : PageDescriptions)
        for (int q = 0; page && q < page->quantityCount; q++)
            for (int u = 0; page->quantities[q].units && u < page->quantities[q].units->count; u++) {
                std::string entry = std::string(page->quantities[q].units->texts[u]) + "=" +
                                    UnitMeaning(*page->quantities[q].units, u) + ";";
                if (words.find(";" + entry) == std::string::npos && words.compare(0, entry.size(), entry) != 0)
                    words += entry;
            }
    return Escape(words);
}

// The style sheet names the condition "(--window-fits)"; this writes the
// window's size into it. A finger, whatever the screen's size, has the
// touch layout.
std::string WithWindowSize(std::string style, long width, long height)
{
    const std::string token = "(--window-fits)";
    std::string condition = "(min-width: " + std::to_string(width) + "px) and (min-height: " + std::to_string(height) +
                            "px) and (pointer: fine)";
    for (size_t at; (at = style.find(token)) != std::string::npos;)
        style.replace(at, token.size(), condition);
    return style;
}

// The main window: its caption over the tab control, whose tabs are in the
// window's order (the table reversed) with the About tab selected.
std::string PageHtml(const std::vector<Dialog> &dialogs, const std::string &icon, const std::string &module,
                     const std::string &script, const std::string &style)
{
    const Dialog &main = dialogs.front();
    WindowBoxes window = WindowBoxesOf(main);

    Boxes boxes;
    std::string windowClass = boxes.Add("width:" + std::to_string(window.width) + "px");
    std::string clientClass = boxes.Add("height:" + std::to_string(window.clientHeight) + "px");
    std::string tabControlClass = boxes.Add(Declarations(window.tabControl));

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
        std::string place = boxes.Add(Declarations(PageBox(dialog, window)));
        std::string controls = PageWriter(dialog, icon, boxes).Controls();
        templates += "<template id=\"template-" + dialog.name + "\"><div class=\"dialog " + place +
                     "\" data-template=\"" + dialog.name + "\">" + controls + "</div></template>\n";
    }

    std::string styleText =
        WithWindowSize(CompactStyle(style), window.fitWidth, window.fitHeight) +
        WithWindowSize("@media (--window-fits) {\n" + boxes.Rules() + "}\n", window.fitWidth, window.fitHeight);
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
           "<meta name=\"theme-color\" media=\"(prefers-color-scheme: light)\" content=\"#" TESSALY_APP_THEME
           "\">\n"
           "<meta name=\"theme-color\" media=\"(prefers-color-scheme: dark)\" content=\"#" TESSALY_APP_THEME_DARK
           "\">\n"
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
           tabControlClass + "\" data-control-id=\"" + std::to_string(window.tabControlId) + "\">\n" +
           "<div role=\"tablist\" aria-label=\"" + Escape(main.caption) + "\">" + tabs + "</div>\n" +
           "<div id=\"page\" role=\"tabpanel\" tabindex=\"-1\"></div>\n</div>\n</div>\n</div>\n" +
           "<span id=\"unit-word\" hidden data-units=\"" + UnitWords() +
           "\">unit</span>\n<p id=\"status\" role=\"status\"></p>\n"
           "<dialog id=\"message\" role=\"alertdialog\" aria-modal=\"true\" aria-labelledby=\"message-title\" "
           "aria-describedby=\"message-text\">\n<h2 class=\"caption\" id=\"message-title\"></h2>\n"
           "<div class=\"message\"><span class=\"error\" aria-hidden=\"true\"></span><p id=\"message-text\"></p>"
           "</div>\n<div class=\"buttons\"><button type=\"button\" autofocus>OK</button></div>\n</dialog>\n</main>\n" +
           templates + "<script type=\"application/wasm\" id=\"calculators\">" + Base64(module) +
           "</script>\n<script type=\"module\">" + scriptText + "</script>\n</body>\n</html>\n";
}

// The templates in dialog units, and the tabs, for the tests to hold the
// page against.
std::string LayoutJson(const std::vector<Dialog> &dialogs)
{
    static const char *const kinds[] = {"group", "radio", "edit", "dropdown", "button", "static", "icon", "tabs"};
    std::string json = "{\"tabs\":[";
    // Here the tabs are in table order, not reversed as on the page; the page number goes with
    // each so that the two can be matched.
    for (int number = 0; number < PageCount; number++)
        json += std::string(number ? "," : "") + "{\"page\":" + std::to_string(number) +
                ",\"label\":" + JsonString(PageTable[number].label) +
                ",\"template\":" + JsonString(PageTable[number].templateName) + "}";
    json += "],\"dialogs\":{";
    for (size_t d = 0; d < dialogs.size(); d++) {
        const Dialog &dialog = dialogs[d];
        // The comma goes before each entry but the first. The std::string around it is needed,
        // because two string literals cannot be added with +.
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
try {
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
} catch (const std::runtime_error &fault) {
    Fail(fault.what());
}
