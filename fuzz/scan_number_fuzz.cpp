// The field number syntax on arbitrary bytes. The scan agrees bit for bit
// with the C library's strtof, which rounds correctly, on the part of the
// text that has the field syntax (strtof alone would also take "0x1A",
// "inf" and "nan"); a field gives the scan of its first 63 characters.
#include "memory_page.h"
#include "number.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks skipped, then sign, digits, point and digits, and an exponent only
// when digits follow its marker; empty when no digit begins the number.
std::string FieldSyntaxPrefix(const char *s)
{
    while (*s == ' ' || (*s >= '\t' && *s <= '\r'))
        ++s;
    const char *begin = s;
    if (*s == '+' || *s == '-')
        ++s;
    bool digits = false;
    for (; IsDigit(*s); ++s)
        digits = true;
    if (*s == '.')
        for (++s; IsDigit(*s); ++s)
            digits = true;
    if (!digits)
        return std::string();
    if (*s == 'e' || *s == 'E') {
        const char *e = s + 1;
        if (*e == '+' || *e == '-')
            ++e;
        if (IsDigit(*e)) {
            for (s = e; IsDigit(*s); ++s) {
            }
        }
    }
    return std::string(begin, s);
}

uint32_t BitsOf(float f)
{
    uint32_t bits;
    memcpy(&bits, &f, sizeof bits);
    return bits;
}

// The scan of a text held in a buffer of exactly its size, so that a read
// past the terminating zero is a sanitizer report.
bool Scan(const std::string &text, float *value)
{
    char *copy = static_cast<char *>(malloc(text.size() + 1));
    memcpy(copy, text.c_str(), text.size() + 1);
    bool scanned = ScanNumber(copy, value);
    free(copy);
    return scanned;
}

void CheckScan(const std::string &text)
{
    float value = 12345.0f;
    bool scanned = Scan(text, &value);
    std::string prefix = FieldSyntaxPrefix(text.c_str());
    if (prefix.empty()) {
        if (scanned)
            abort();
        return;
    }
    if (!scanned || BitsOf(value) != BitsOf(strtof(prefix.c_str(), nullptr)))
        abort();
}

void CheckField(const uint8_t *data, size_t size)
{
    MemoryPage page;
    page.controls[1].text.assign(reinterpret_cast<const char *>(data), size);
    FieldReadResult read = ReadNumberField(page.page(), 1);
    if (size == 0) {
        if (read.kind != FieldKind::Empty || BitsOf(read.value) != 0)
            abort();
        return;
    }
    std::string cut(reinterpret_cast<const char *>(data), size < FieldTextSize - 1 ? size : FieldTextSize - 1);
    float value = 0;
    if (ScanNumber(cut.c_str(), &value)) {
        if (read.kind != FieldKind::Value || BitsOf(read.value) != BitsOf(value))
            abort();
    } else if (read.kind != FieldKind::Invalid || BitsOf(read.value) != 0) {
        abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string text(reinterpret_cast<const char *>(data), size);
    CheckScan(text.c_str());  // up to the first zero byte, as a C text
    CheckField(data, size);
    return 0;
}
