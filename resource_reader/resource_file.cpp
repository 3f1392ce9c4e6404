/*
 * Reads a compiled resource file into entries and unpacks the dialog templates among them. Fields
 * are taken in file order through Reader, which answers a read past the end with zero and sets an
 * overrun mark, so callers can read several fields and test once. ReadDialogTemplates joins the
 * steps: it loads the entries, picks the dialogs and parses each one's bytes.
 */
#include "resource_file.h"

#include <ctype.h>

#include <fstream>
#include <iterator>

namespace resources {

Reader::Reader(const std::vector<uint8_t> &bytes, size_t offset, size_t end) : bytes_(bytes), offset_(offset), end_(end)
{
}

// The low byte comes first: bytes 34 12 give 0x1234. Once a read fails, the offset sits at the
// end, so later reads fail too.
uint16_t Reader::Word()
{
    if (offset_ + 2 > end_) {
        overrun_ = true;
        offset_ = end_;
        return 0;
    }
    uint16_t value = uint16_t(bytes_[offset_] | bytes_[offset_ + 1] << 8);
    offset_ += 2;
    return value;
}

std::string Reader::WideString()
{
    std::string text;
    for (uint16_t c = Word(); c != 0 && !overrun_; c = Word())
        text += c < 0x80 ? char(c) : '?';
    return text;
}

// A first word of 0xFFFF announces a number in the next word: FFFF 0005 gives ordinal 5 and no
// text. Any other word is already the first character, or the terminator of an empty name, so it
// is put back.
std::string Reader::NameOrOrdinal(uint16_t &ordinal)
{
    ordinal = 0;
    uint16_t first = Word();
    if (overrun_)
        return "";
    if (first == 0xFFFF) {
        ordinal = Word();
        return "";
    }
    offset_ -= 2;
    return WideString();
}

// The letter after a single ampersand, in upper case, or 0 without one. A doubled ampersand is a
// literal one and is skipped whole: "R&&D &Mode" gives M.
char AccessKey(const std::string &text)
{
    for (size_t i = 0; i + 1 < text.size(); i++) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return static_cast<char>(toupper(static_cast<unsigned char>(text[i + 1])));
        i++;
    }
    return 0;
}

bool ReadDialogTemplate(const std::vector<uint8_t> &bytes, DialogTemplate &dialog)
{
    enum : uint32_t { ExtendedSignature = 0xFFFF0001, SetFont = 0x40 };
    Reader read(bytes);
    dialog = {};
    dialog.style = read.Dword();
    // The extended template has this signature in place of the style and a different layout after
    // it, so it is refused.
    if (dialog.style == ExtendedSignature)
        return false;
    dialog.exStyle = read.Dword();
    int count = read.Word();
    dialog.x = read.Short();
    dialog.y = read.Short();
    dialog.cx = read.Short();
    dialog.cy = read.Short();
    uint16_t ordinal;
    dialog.menu = read.NameOrOrdinal(ordinal);
    dialog.className = read.NameOrOrdinal(ordinal);
    dialog.caption = read.WideString();
    // The font fields are present only with this style bit; reading them regardless would eat into
    // the first control.
    if (dialog.style & SetFont) {
        dialog.pointSize = read.Word();
        dialog.font = read.WideString();
    }
    // The count comes from the data, so an overrun also ends the loop.
    for (int i = 0; i < count && !read.overrun(); i++) {
        DialogControl control = {};
        read.AlignToDword();
        control.style = read.Dword();
        control.exStyle = read.Dword();
        control.x = read.Short();
        control.y = read.Short();
        control.cx = read.Short();
        control.cy = read.Short();
        control.id = read.Short();
        control.className = read.NameOrOrdinal(control.classAtom);
        control.text = read.NameOrOrdinal(control.textOrdinal);
        control.extraBytes = read.Word();
        read.Seek(read.offset() + control.extraBytes);
        dialog.controls.push_back(control);
    }
    // The offset is tested as well, because the last control's extra bytes are skipped, not read.
    return !read.overrun() && read.offset() <= bytes.size();
}

// Succeeds only if the entries, padding included, end exactly at the file's end. After a failure
// entries may hold those read before the bad one.
bool ReadResourceFile(const std::string &path, std::vector<Resource> &entries)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    entries.clear();
    // Each entry: data size, header size, type, name, then fields this
    // reader skips; the data follows the header, padded to a dword.
    size_t offset = 0;
    while (offset + 8 <= bytes.size()) {
        Reader header(bytes, offset);
        uint32_t dataSize = header.Dword();
        uint32_t headerSize = header.Dword();
        Resource entry;
        entry.typeName = header.NameOrOrdinal(entry.type);
        entry.name = header.NameOrOrdinal(entry.number);
        header.AlignToDword();
        header.Dword();  // data version
        header.Word();   // memory flags
        entry.language = header.Word();
        size_t data = offset + headerSize;
        // A header smaller than its own two size fields is refused; a zero size could otherwise
        // keep the loop at the same offset.
        if (headerSize < 8 || header.overrun() || data + dataSize > bytes.size())
            return false;
        entry.bytes.assign(bytes.begin() + data, bytes.begin() + data + dataSize);
        // The file starts with an empty entry of type 0.
        if (entry.type != 0 || !entry.typeName.empty())
            entries.push_back(entry);
        // Rounds up to a multiple of four: data ending at 37 puts the next entry at 40.
        offset = (data + dataSize + 3) & ~size_t(3);
    }
    return offset == bytes.size();
}

// Templates without a name are keyed by number, as "#102". A later entry with the same key, such
// as another language's, replaces the earlier one, and an unreadable file gives an empty map.
std::map<std::string, DialogTemplate> ReadDialogTemplates(const std::string &path)
{
    std::map<std::string, DialogTemplate> templates;
    std::vector<Resource> entries;
    if (!ReadResourceFile(path, entries))
        return templates;
    for (const Resource &entry : entries) {
        DialogTemplate dialog;
        if (entry.type == DialogType && ReadDialogTemplate(entry.bytes, dialog))
            templates[entry.name.empty() ? "#" + std::to_string(entry.number) : entry.name] = dialog;
    }
    return templates;
}

}  // namespace resources
