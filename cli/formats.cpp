// The results in their formats: text for reading, CSV (RFC 4180) for
// spreadsheets, JSON Lines for scripts. The texts are the window's own, as
// the page left them, written straight into the output buffer.
#include "cli.h"

#include <stdio.h>
#include <string.h>

namespace {

// RFC 4180 ends records with CR LF; on Windows the output makes CR LF of a
// line feed itself.
#ifdef _WIN32
const char RecordEnd[] = "\n";
#else
const char RecordEnd[] = "\r\n";
#endif

const char Replacement[] = "\xef\xbf\xbd";  // U+FFFD

// The length of the UTF-8 sequence at text[i], 0 when it is not one.
size_t Utf8Length(std::string_view text, size_t i)
{
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
    if (c >= 0xf5 || i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; k++)
        if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
            return 0;
    unsigned char next = length > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
    // overlong forms, surrogates and beyond U+10FFFF
    if ((c == 0xe0 && next < 0xa0) || (c == 0xed && next >= 0xa0) || (c == 0xf0 && next < 0x90) ||
        (c == 0xf4 && next >= 0x90))
        return 0;
    return length;
}

// Where the run of printable ASCII from text[i] ends, without the one or
// two characters a format escapes: what it writes as it is, at once.
size_t PlainRun(std::string_view text, size_t i, char escaped, char alsoEscaped)
{
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(text.data());
    // 0x20 to 0x7e in one comparison
    while (i < text.size() && static_cast<unsigned char>(bytes[i] - 0x20) < 0x5f && bytes[i] != escaped &&
           bytes[i] != alsoEscaped)
        i++;
    return i;
}

// The code point of the UTF-8 sequence of that length at text[i].
unsigned long CodePoint(std::string_view text, size_t i, size_t length)
{
    static const unsigned char LeadBits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
    unsigned long code = static_cast<unsigned char>(text[i]) & LeadBits[length];
    for (size_t k = 1; k < length; k++)
        code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    return code;
}

// What a terminal or a text view obeys rather than shows: the C0 and C1
// controls, DEL, and the bidirectional controls, which reorder the text
// around them so that a cell reads other than it holds.
bool IsControl(unsigned long code)
{
    return code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x61c || code == 0x200e || code == 0x200f ||
           (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

// A spreadsheet takes a cell that begins with one of these for a formula.
bool StartsFormula(std::string_view text)
{
    if (text.empty())
        return false;
    char c = text[0];
    return (c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r') && !IsNumber(text);
}

// A cell that can do its reader no harm: a formula start behind a single
// quote, as OWASP advises, and controls and what is not UTF-8 as U+FFFD.
void CsvCell(std::string &out, std::string_view text)
{
    bool quoted = false, plain = true;
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        quoted |= c == ',' || c == '"';
        plain &= u >= 0x20 && u < 0x7f;
    }
    if (quoted)
        out += '"';
    if (StartsFormula(text))
        out += '\'';
    if (plain && !quoted)
        out.append(text.data(), text.size());
    else
        AppendShown(out, text, true);
    if (quoted)
        out += '"';
}

// A JSON string; the controls escaped, bytes that are not UTF-8 (a field
// holds what was typed) as U+FFFD.
void JsonString(std::string &out, std::string_view text)
{
    out += '"';
    for (size_t i = 0; i < text.size(); i++) {
        // A run of what needs no escape at once.
        size_t run = PlainRun(text, i, '"', '\\');
        if (run > i) {
            out.append(text.data() + i, run - i);
            i = run - 1;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t length = c < 0x80 ? 1 : Utf8Length(text, i);
        unsigned long code = length ? CodePoint(text, i, length) : 0;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (!length) {
            out += "\\ufffd";
        } else if (IsControl(code)) {
            char escaped[8];
            snprintf(escaped, sizeof escaped, "\\u%04lx", code);
            out += escaped;
        } else {
            out.append(text.data() + i, length);
        }
        i += length ? length - 1 : 0;
    }
    out += '"';
}

void JsonName(std::string &out, const char *name, bool &first)
{
    if (!first)
        out += ',';
    first = false;
    JsonString(out, name);
    out += ':';
}

void AppendNumber(std::string &out, long number)
{
    char digits[24];
    size_t length = 0;
    unsigned long value = number < 0 ? 0 - static_cast<unsigned long>(number) : static_cast<unsigned long>(number);
    do
        digits[sizeof digits - ++length] = static_cast<char>('0' + value % 10);
    while (value /= 10);
    if (number < 0)
        digits[sizeof digits - ++length] = '-';
    out.append(digits + sizeof digits - length, length);
}

bool Swept(const Request &request, int q)
{
    for (const Sweep &sweep : request.sweeps)
        if (sweep.quantity == &request.command->quantities[q])
            return true;
    return false;
}

void Item(std::string &out, const Outcome &outcome, int q)
{
    const Quantity &quantity = outcome.command->quantities[q];
    out += quantity.name;
    out += ' ';
    AppendShown(out, outcome.Text(q), false);
    if (quantity.unitOption) {
        out += ' ';
        AppendShown(out, outcome.UnitText(q), false);
    }
}

std::string_view MessageOf(const Outcome &outcome, std::string &scratch)
{
    if (outcome.message)
        return *outcome.message;
    if (outcome.computed)
        return std::string_view();
    scratch = std::string(outcome.command->name) + " computed nothing";
    return scratch;
}

void CsvHeader(std::string &out, std::string &cell, const Outcome &outcome, long line)
{
    const Command &command = *outcome.command;
    if (line)
        out += "line,";
    for (int q = 0; q < command.count; q++) {
        const Quantity &quantity = command.quantities[q];
        cell = quantity.name;
        if (quantity.unitOption) {
            cell += " (";
            cell += outcome.UnitText(q);
            cell += ')';
        }
        CsvCell(out, cell);
        out += ',';
    }
    out += "message";
    out += RecordEnd;
}

// The header of the last row is this row's: the same command, in batch or
// not, with the same units. Noted for the next row.
bool SameColumns(TableState &state, const Outcome &outcome, long line)
{
    const Command &command = *outcome.command;
    bool same = state.command == &command && state.numbered == (line != 0);
    state.units.resize(static_cast<size_t>(command.count));
    for (int q = 0; q < command.count; q++) {
        const std::string &unit = outcome.UnitText(q);
        if (state.units[q] != unit) {
            same = false;
            state.units[q] = unit;
        }
    }
    state.command = &command;
    state.numbered = line != 0;
    return same;
}

// One computation in text prints as it always has: a line a field, a
// message on standard error.
// What the computation read and did not write, the units of every
// quantity, or the texts it wrote.
enum class Picked { Inputs, Units, Outputs };

// The picked quantities as one JSON object, each by its name.
void JsonQuantities(std::string &out, const Outcome &outcome, Picked picked)
{
    const Command &command = *outcome.command;
    out += '{';
    bool first = true;
    for (int q = 0; q < command.count; q++) {
        bool shown = picked == Picked::Inputs  ? outcome.Read(q) && !outcome.Written(q)
                     : picked == Picked::Units ? command.quantities[q].unitOption != nullptr
                                               : outcome.Written(q);
        if (!shown)
            continue;
        JsonName(out, command.quantities[q].name, first);
        JsonString(out, picked == Picked::Units ? outcome.UnitText(q) : outcome.Text(q));
    }
    out += '}';
}

bool TextOutsideTable(const Request &request, long line)
{
    return request.format == Format::Text && request.sweeps.empty() && !line;
}

}  // namespace

// So that a terminal or a text view showing it obeys nothing in it.
void AppendShown(std::string &out, std::string_view text, bool doubleQuotes)
{
    // Most texts are one plain run, written at once.
    size_t plain = PlainRun(text, 0, '"', '"');
    out.append(text.data(), plain);
    for (size_t i = plain; i < text.size(); i++) {
        size_t run = PlainRun(text, i, '"', '"');
        if (run > i) {
            out.append(text.data() + i, run - i);
            i = run - 1;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t length = c < 0x80 ? 1 : Utf8Length(text, i);
        if (!length || IsControl(CodePoint(text, i, length))) {
            out += Replacement;
            i += length ? length - 1 : 0;
        } else if (c == '"' && doubleQuotes) {
            out += "\"\"";
        } else {
            out.append(text.data() + i, length);
            i += length - 1;
        }
    }
}

void EmitOutcome(const Request &request, const Outcome &outcome, long line, TableState &state)
{
    const Command &command = *request.command;
    std::string scratch;
    std::string_view message = MessageOf(outcome, scratch);
    if (TextOutsideTable(request, line) && !message.empty()) {
        // As the window shows it: the message alone, on standard error.
        Complain(message);
        return;
    }
    std::string &out = OutputBuffer();
    if (request.format == Format::Csv) {
        if (!SameColumns(state, outcome, line)) {
            state.header.clear();
            CsvHeader(state.header, state.cell, outcome, line);
            if (state.header != state.lastHeader) {
                out += state.header;
                state.lastHeader = state.header;
                state.columns = static_cast<size_t>(command.count) + (line ? 2 : 1);
            }
        }
        if (line) {
            AppendNumber(out, line);
            out += ',';
        }
        for (int q = 0; q < command.count; q++) {
            CsvCell(out, outcome.Text(q));
            out += ',';
        }
        CsvCell(out, message);
        out += RecordEnd;
    } else if (request.format == Format::Json) {
        bool first = true;
        out += '{';
        if (line) {
            JsonName(out, "line", first);
            AppendNumber(out, line);
        }
        JsonName(out, "command", first);
        JsonString(out, command.name);
        JsonName(out, "inputs", first);
        JsonQuantities(out, outcome, Picked::Inputs);
        JsonName(out, "units", first);
        JsonQuantities(out, outcome, Picked::Units);
        JsonName(out, "outputs", first);
        JsonQuantities(out, outcome, Picked::Outputs);
        if (!message.empty()) {
            JsonName(out, "message", first);
            JsonString(out, message);
        }
        out += "}\n";
    } else if (TextOutsideTable(request, line)) {
        for (int q = 0; q < command.count; q++)
            if (outcome.Written(q)) {
                Item(out, outcome, q);
                out += '\n';
            }
    } else {
        // One line a point: the swept quantities, then what was written.
        bool first = true;
        for (int q = 0; q < command.count; q++)
            if (Swept(request, q)) {
                if (!first)
                    out += "; ";
                first = false;
                Item(out, outcome, q);
            }
        if (!message.empty()) {
            if (!first)
                out += "; ";
            out += "error: ";
            if (line) {
                out += "line ";
                AppendNumber(out, line);
                out += ": ";
            }
            AppendShown(out, message, false);
        } else {
            for (int q = 0; q < command.count; q++)
                if (outcome.Written(q) && !Swept(request, q)) {
                    if (!first)
                        out += "; ";
                    first = false;
                    Item(out, outcome, q);
                }
        }
        out += '\n';
    }
    EndOutput();
}

void EmitLineError(Format format, long line, std::string_view message, TableState &state)
{
    std::string &out = OutputBuffer();
    if (format == Format::Csv) {
        if (state.lastHeader.empty()) {
            state.lastHeader = std::string("line,message") + RecordEnd;
            state.columns = 2;
            out += state.lastHeader;
        }
        AppendNumber(out, line);
        out.append(state.columns - 1, ',');
        CsvCell(out, message);
        out += RecordEnd;
    } else if (format == Format::Json) {
        bool first = true;
        out += '{';
        JsonName(out, "line", first);
        AppendNumber(out, line);
        JsonName(out, "error", first);
        JsonString(out, message);
        out += "}\n";
    } else {
        out += "error: line ";
        AppendNumber(out, line);
        out += ": ";
        AppendShown(out, message, false);
        out += '\n';
    }
    EndOutput();
}
