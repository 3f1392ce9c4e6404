#include "format_characters.h"

namespace {

struct CodeRange {
    unsigned long first, last;
};

// Unicode 15.1, general category Cf, in code point order.
// clang-format off
const CodeRange FormatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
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
    size_t low = 0, high = sizeof FormatCharacters / sizeof FormatCharacters[0];
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (codePoint < FormatCharacters[middle].first)
            high = middle;
        else if (codePoint > FormatCharacters[middle].last)
            low = middle + 1;
        else
            return true;
    }
    return false;
}

size_t RemoveInvisibleFormatCharacters(char *text, size_t length)
{
    unsigned char *bytes = reinterpret_cast<unsigned char *>(text);
    size_t kept = 0;
    for (size_t i = 0; i < length;) {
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
