// Compiled resources read back as plain records: the entries of a .res file
// as windres writes it (-O res), and the dialog templates among them or in a
// module's resource bytes, control by control in template order. Portable:
// the same reader runs natively on the build's .res and under Wine on the
// resources of tessaly.exe.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <map>
#include <string>
#include <vector>

namespace resources {

// Little-endian fields of a resource, reading zeros past the end and noting it.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t> &bytes, size_t offset = 0) : Reader(bytes, offset, bytes.size()) {}
    Reader(const std::vector<uint8_t> &bytes, size_t offset, size_t end);
    bool overrun() const { return overrun_; }
    size_t offset() const { return offset_; }
    void Seek(size_t offset) { offset_ = offset; }
    void AlignToDword() { offset_ = (offset_ + 3) & ~size_t(3); }
    uint16_t Word();
    uint32_t Dword() { return Word() | uint32_t(Word()) << 16; }
    int16_t Short() { return static_cast<int16_t>(Word()); }
    // A zero-terminated UTF-16 string, as ASCII: '?' for any other character.
    std::string WideString();
    // A "name or ordinal" field: 0xFFFF and a number (the string then
    // empty), or a string (the ordinal then 0).
    std::string NameOrOrdinal(uint16_t &ordinal);

private:
    const std::vector<uint8_t> &bytes_;
    size_t offset_, end_;
    bool overrun_ = false;
};

// The predefined window classes of a dialog item, by atom.
enum : uint16_t { ButtonClass = 0x80, EditClass = 0x81, StaticClass = 0x82, ComboBoxClass = 0x85 };

// The style bits that tell the templates' controls apart: a control's type
// is its style's low bits under its class's mask, then WS_TABSTOP.
// clang-format off
enum : uint32_t {
    ButtonTypeMask    = 0x0F,
    PushButton        = 0x00,  // BS_PUSHBUTTON
    DefaultPushButton = 0x01,  // BS_DEFPUSHBUTTON
    GroupBox          = 0x07,  // BS_GROUPBOX
    AutoRadioButton   = 0x09,  // BS_AUTORADIOBUTTON
    ComboBoxTypeMask  = 0x03,
    DropDown          = 0x02,  // CBS_DROPDOWN
    DropDownList      = 0x03,  // CBS_DROPDOWNLIST
    StaticTypeMask    = 0x1F,
    LeftText          = 0x00,  // SS_LEFT
    StaticIcon        = 0x03,  // SS_ICON
    TabStop           = 0x00010000,  // WS_TABSTOP
};
// clang-format on

struct DialogControl {
    int id;              // -1 for none (stored as 0xFFFF)
    uint16_t classAtom;  // a predefined class, or 0 with the class by name
    std::string className;
    std::string text;
    uint16_t textOrdinal;  // a text given as a resource number (an icon's), else 0
    uint32_t style, exStyle;
    int x, y, cx, cy;  // in dialog units
    uint16_t extraBytes;
};

struct DialogTemplate {
    uint32_t style, exStyle;
    int x, y, cx, cy;
    std::string menu, className, caption;
    uint16_t pointSize = 0;  // with the font, when the style has DS_SETFONT
    std::string font;
    std::vector<DialogControl> controls;
};

// The letter a control's text or a tab label underlines, as a capital, or
// 0 for none; "&&" is an ampersand.
char AccessKey(const std::string &text);

// A DIALOG template's bytes; false for a DIALOGEX one, or one that runs past the end.
bool ReadDialogTemplate(const std::vector<uint8_t> &bytes, DialogTemplate &dialog);

enum : uint16_t { DialogType = 5 };  // RT_DIALOG

struct Resource {
    uint16_t type;  // by number, or 0 with the type by name
    std::string typeName;
    uint16_t number;  // the resource's number, or 0 with its name
    std::string name;
    uint16_t language;
    std::vector<uint8_t> bytes;
};

// The entries of a .res file in file order; false when it cannot be read
// or an entry runs past its end.
bool ReadResourceFile(const std::string &path, std::vector<Resource> &entries);

// The dialog templates of a .res file by name; empty when it cannot be read,
// and without a template that does not read.
std::map<std::string, DialogTemplate> ReadDialogTemplates(const std::string &path);

}  // namespace resources
