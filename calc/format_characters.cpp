#include "format_characters.h"

namespace {

// Unicode 15.1, general category Cf. A range is its first code point,
// shifted 8 to the left, and its length less one: small enough for
// tessaly.exe, and a look through 21 of them costs nothing beside a key.
// clang-format off
const unsigned long FormatCharacters[] = {
    0xAD << 8,        0x600 << 8 | 5,  0x61C << 8,          0x6DD << 8,      0x70F << 8,       0x890 << 8 | 1,
    0x8E2 << 8,       0x180E << 8,     0x200B << 8 | 4,     0x202A << 8 | 4, 0x2060 << 8 | 4,  0x2066 << 8 | 9,
    0xFEFF << 8,      0xFFF9 << 8 | 2, 0x110BD << 8,        0x110CD << 8,    0x13430 << 8 | 15, 0x1BCA0 << 8 | 3,
    0x1D173 << 8 | 7, 0xE0001 << 8,    0xE0020 << 8 | 0x5F,
};
// clang-format on

// The code point of a well-formed UTF-8 sequence at text, with its length;
// a length of 0 for a byte that begins none.
unsigned long DecodeUtf8(const unsigned char *text, size_t available, size_t &length)
{
    unsigned char lead = text[0];
    length = lead < 0x80                   ? 1
             : lead >= 0xc2 && lead < 0xe0 ? 2
             : lead >= 0xe0 && lead < 0xf0 ? 3
             : lead >= 0xf0 && lead < 0xf5 ? 4
                                           : 0;
    if (!length || length > available) {
        length = 0;
        return 0;
    }
    unsigned long code = length == 1 ? lead : lead & (0x7f >> length);
    for (size_t k = 1; k < length; k++) {
        if ((text[k] & 0xc0) != 0x80) {
            length = 0;
            return 0;
        }
        code = code << 6 | (text[k] & 0x3f);
    }
    // overlong forms, surrogates and beyond U+10FFFF
    static const unsigned long Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || (code >= 0xd800 && code < 0xe000) || code > 0x10ffff)
        length = 0;
    return code;
}

}  // namespace

bool IsInvisibleFormatCharacter(unsigned long codePoint)
{
    // The soft hyphen is the lowest.
    if (codePoint < 0xAD)
        return false;
    for (unsigned long range : FormatCharacters)
        if (codePoint - (range >> 8) <= (range & 0xFF))
            return true;
    return false;
}

size_t RemoveInvisibleFormatCharacters(char *text, size_t length)
{
    unsigned char *bytes = reinterpret_cast<unsigned char *>(text);
    // ASCII holds none of them: most texts are through at once, and the
    // rest are kept as they are up to their first other byte.
    size_t kept = 0;
    while (kept < length && bytes[kept] < 0x80)
        kept++;
    for (size_t i = kept; i < length;) {
        if (bytes[i] < 0x80) {
            bytes[kept++] = bytes[i++];
            continue;
        }
        size_t size;
        unsigned long code = DecodeUtf8(bytes + i, length - i, size);
        if (size && IsInvisibleFormatCharacter(code)) {
            i += size;
            continue;
        }
        // A byte that begins no sequence stays, alone.
        if (!size)
            size = 1;
        for (size_t k = 0; k < size; k++)
            bytes[kept++] = bytes[i++];
    }
    return kept;
}
