// Standard output, every write checked, and the results in their formats:
// text for reading, CSV (RFC 4180) for spreadsheets, JSON Lines for scripts.
// The texts are the window's own, as the page left them.
#include "cli.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

namespace {

bool failed = false;
bool wrote = false;
int failure = 0;  // errno of the first failed write

void NoteFailure()
{
    if (!failed)
        failure = errno;
    failed = true;
}

}  // namespace

void Complain(const std::string &message)
{
    fprintf(stderr, "%s: %s\n", Program, message.c_str());
}

void Emit(const std::string &text)
{
    if (failed || text.empty())
        return;
    wrote = true;
    errno = 0;
    if (fwrite(text.data(), 1, text.size(), stdout) != text.size() || ferror(stdout))
        NoteFailure();
}

bool OutputFailed()
{
    return failed;
}

int FinishOutput(int status)
{
    // A closed standard output that nothing was meant for is no loss.
    if (wrote) {
        errno = 0;
        if (!failed && (fflush(stdout) != 0 || ferror(stdout)))
            NoteFailure();
        errno = 0;
        if (fclose(stdout) != 0 && !failed)
            NoteFailure();
    }
    if (!failed)
        return status;
    Complain(std::string("write error on standard output: ") +
             (failure ? strerror(failure) : "the output was not all written"));
    return OutputLost;
}

namespace {

// RFC 4180 ends records with CR LF; the Windows C runtime's text mode makes
// CR LF of a line feed itself.
#ifdef _WIN32
const char RecordEnd[] = "\n";
#else
const char RecordEnd[] = "\r\n";
#endif

std::string CsvCell(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string cell = "\"";
    for (char c : text) {
        if (c == '"')
            cell += '"';
        cell += c;
    }
    return cell + "\"";
}

std::string CsvRecord(const std::vector<std::string> &cells)
{
    std::string record;
    for (size_t i = 0; i < cells.size(); i++)
        record += (i ? "," : "") + CsvCell(cells[i]);
    return record + RecordEnd;
}

// The length of the UTF-8 sequence at text[i], 0 when it is not one.
size_t Utf8Length(const std::string &text, size_t i)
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

// A JSON string; bytes that are not UTF-8 (a field holds what was typed)
// become U+FFFD.
std::string JsonString(const std::string &text)
{
    std::string json = "\"";
    for (size_t i = 0; i < text.size(); i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else if (c < 0x80) {
            json += static_cast<char>(c);
        } else if (size_t length = Utf8Length(text, i)) {
            json += text.substr(i, length);
            i += length - 1;
        } else {
            json += "\\ufffd";
        }
    }
    return json + "\"";
}

std::string JsonMember(const std::string &name, const std::string &value, bool &first)
{
    std::string member = (first ? "" : ",") + JsonString(name) + ":" + value;
    first = false;
    return member;
}

bool Swept(const Request &request, int q)
{
    for (const Sweep &sweep : request.sweeps)
        if (sweep.quantity == &request.command->quantities[q])
            return true;
    return false;
}

std::string Item(const Quantity &quantity, const Outcome &outcome, int q)
{
    std::string item = std::string(quantity.name) + " " + outcome.texts[q];
    if (quantity.unitOption)
        item += " " + outcome.unitTexts[q];
    return item;
}

std::string MessageOf(const Request &request, const Outcome &outcome)
{
    if (!outcome.message.empty())
        return outcome.message;
    return outcome.computed ? "" : std::string(request.command->name) + " computed nothing";
}

std::vector<std::string> Header(const Request &request, const Outcome &outcome, long line)
{
    const Command &command = *request.command;
    std::vector<std::string> cells;
    if (line)
        cells.push_back("line");
    for (int q = 0; q < command.count; q++) {
        const Quantity &quantity = command.quantities[q];
        cells.push_back(quantity.unitOption ? std::string(quantity.name) + " (" + outcome.unitTexts[q] + ")"
                                            : quantity.name);
    }
    cells.push_back("message");
    return cells;
}

// One computation in text prints as it always has: a line a field, a
// message on standard error.
bool TextOutsideTable(const Request &request, long line)
{
    return request.format == Format::Text && request.sweeps.empty() && !line;
}

}  // namespace

void EmitOutcome(const Request &request, const Outcome &outcome, long line, TableState &state)
{
    const Command &command = *request.command;
    std::string message = MessageOf(request, outcome);
    if (request.format == Format::Csv) {
        std::vector<std::string> header = Header(request, outcome, line);
        std::string headerRecord = CsvRecord(header);
        if (headerRecord != state.lastHeader) {
            Emit(headerRecord);
            state.lastHeader = headerRecord;
            state.columns = header.size();
        }
        std::vector<std::string> cells;
        if (line)
            cells.push_back(std::to_string(line));
        cells.insert(cells.end(), outcome.texts.begin(), outcome.texts.end());
        cells.push_back(message);
        Emit(CsvRecord(cells));
    } else if (request.format == Format::Json) {
        std::string inputs, units, outputs;
        bool firstInput = true, firstUnit = true, firstOutput = true;
        for (int q = 0; q < command.count; q++) {
            const Quantity &quantity = command.quantities[q];
            if (quantity.unitOption)
                units += JsonMember(quantity.name, JsonString(outcome.unitTexts[q]), firstUnit);
            if (outcome.written[q])
                outputs += JsonMember(quantity.name, JsonString(outcome.texts[q]), firstOutput);
            else if (outcome.target != q && !outcome.texts[q].empty())
                inputs += JsonMember(quantity.name, JsonString(outcome.texts[q]), firstInput);
        }
        bool first = true;
        std::string object = "{";
        if (line)
            object += JsonMember("line", std::to_string(line), first);
        object += JsonMember("command", JsonString(command.name), first);
        object += JsonMember("inputs", "{" + inputs + "}", first);
        object += JsonMember("units", "{" + units + "}", first);
        object += JsonMember("outputs", "{" + outputs + "}", first);
        if (!message.empty())
            object += JsonMember("message", JsonString(message), first);
        Emit(object + "}\n");
    } else if (TextOutsideTable(request, line)) {
        // As the window shows it: a line for each field written, and the
        // message alone on standard error.
        if (!message.empty()) {
            Complain(message);
            return;
        }
        std::string text;
        for (int q = 0; q < command.count; q++)
            if (outcome.written[q])
                text += Item(command.quantities[q], outcome, q) + "\n";
        Emit(text);
    } else {
        // One line a point: the swept quantities, then what was written.
        std::vector<std::string> items;
        for (int q = 0; q < command.count; q++)
            if (Swept(request, q))
                items.push_back(Item(command.quantities[q], outcome, q));
        if (!message.empty())
            items.push_back("error: " + (line ? "line " + std::to_string(line) + ": " : std::string()) + message);
        else
            for (int q = 0; q < command.count; q++)
                if (outcome.written[q] && !Swept(request, q))
                    items.push_back(Item(command.quantities[q], outcome, q));
        std::string text;
        for (size_t i = 0; i < items.size(); i++)
            text += (i ? "; " : "") + items[i];
        Emit(text + "\n");
    }
}

void EmitLineError(Format format, long line, const std::string &message, TableState &state)
{
    if (format == Format::Csv) {
        if (state.lastHeader.empty()) {
            state.lastHeader = CsvRecord({"line", "message"});
            state.columns = 2;
            Emit(state.lastHeader);
        }
        std::vector<std::string> cells(state.columns);
        cells.front() = std::to_string(line);
        cells.back() = message;
        Emit(CsvRecord(cells));
    } else if (format == Format::Json) {
        bool first = true;
        std::string object = "{" + JsonMember("line", std::to_string(line), first);
        object += JsonMember("error", JsonString(message), first);
        Emit(object + "}\n");
    } else {
        Emit("error: line " + std::to_string(line) + ": " + message + "\n");
    }
}
