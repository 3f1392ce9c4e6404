// tessaly-calc batch: one command a line from standard input, each as it
// would be written after tessaly-calc, all in one process, one result a line.
// A bad line gives its error in its result's place and the run goes on.
#include "cli.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Longer lines are refused rather than held: no command needs a tenth of it.
const size_t LineLimit = 65536;
// UTF-8's byte-order mark, which an editor may put before the first line.
const std::string_view Mark = "\xef\xbb\xbf";

enum class LineRead { Line, TooLong, End, Failed };

// Standard input in blocks, each line given as a view: into the block where
// it lies whole in one, otherwise into a copy. LF, CR LF and a lone CR each
// end a line, so that no line runs into the next whatever wrote the input.
// Before it waits for more, what was made is written, so that a program
// talking to the batch through pipes gets each answer before it sends the
// next question.
class Input {
public:
    bool Failed() const { return failed; }

    LineRead ReadLine(std::string_view &line)
    {
        held.clear();
        size_t length = 0;   // bytes before the line's end, kept or not
        bool whole = false;  // the line lies in the block, not in held
        for (;;) {
            if (next == end && !Fill())
                break;
            // The LF of a CR LF whose CR ended the last line.
            if (afterReturn) {
                afterReturn = false;
                if (*next == '\n' && ++next == end)
                    continue;
            }
            const char *feed = static_cast<const char *>(memchr(next, '\n', end - next));
            const char *stop = feed ? feed : end;
            if (const char *ret = static_cast<const char *>(memchr(next, '\r', stop - next)))
                stop = ret;
            size_t count = stop - next;
            bool ended = stop != end;
            if (ended && length == 0) {
                line = std::string_view(next, count);
                whole = true;
            } else if (count) {
                // The first line's byte-order mark is kept beyond the limit,
                // which does not count it, so that nothing under it is cut.
                size_t kept = LineLimit + 1 + (first ? Mark.size() : 0);
                if (held.size() < kept)
                    held.append(next, count < kept - held.size() ? count : kept - held.size());
            }
            length += count;
            next = stop;
            if (ended) {
                afterReturn = *next++ == '\r';
                return Finish(whole ? line : (line = held), length);
            }
        }
        if (failed)
            return LineRead::Failed;
        return length ? Finish(line = held, length) : LineRead::End;
    }

private:
    LineRead Finish(std::string_view &line, size_t length)
    {
        if (first) {
            first = false;
            if (line.compare(0, Mark.size(), Mark) == 0) {
                line.remove_prefix(Mark.size());
                length -= Mark.size();
            }
        }
        return length > LineLimit ? LineRead::TooLong : LineRead::Line;
    }

    bool Fill()
    {
        if (failed || ended)
            return false;
        FlushOutput();
#ifdef _WIN32
        int got = _read(0, block, sizeof block);
#else
        ssize_t got;
        do
            got = read(0, block, sizeof block);
        while (got < 0 && errno == EINTR);
#endif
        if (got <= 0) {
            failed = got < 0;
            ended = true;
            return false;
        }
        next = block;
        end = block + got;
        return true;
    }

    char block[1 << 16];
    const char *next = block;
    const char *end = block;
    std::string held;  // a line that spans blocks
    bool first = true;
    bool afterReturn = false;
    bool failed = false;
    bool ended = false;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Words as a shell splits them, without anything a shell expands: blanks
// separate; '...' holds text as it stands; "..." the same, except that \"
// and \\ stand for " and \; outside quotes a backslash keeps the next
// character as it is. A plain word is a view into the line; a word with
// quotes or backslashes is made in storage, which is never longer than the
// line, so that its views stay put.
bool SplitWords(std::string_view line, std::string &storage, std::vector<std::string_view> &words, std::string &error)
{
    storage.clear();
    storage.reserve(line.size());
    words.clear();
    size_t i = 0;
    auto special = [](char c) { return c == '\'' || c == '"' || c == '\\'; };
    for (;;) {
        while (i < line.size() && IsBlank(line[i]))
            i++;
        if (i == line.size())
            return true;
        size_t run = i;
        while (run < line.size() && !IsBlank(line[run]) && !special(line[run]))
            run++;
        if (run == line.size() || IsBlank(line[run])) {
            words.push_back(line.substr(i, run - i));
            i = run;
            continue;
        }
        size_t start = storage.size();
        while (i < line.size() && !IsBlank(line[i])) {
            char c = line[i++];
            if (c == '\'' || c == '"') {
                size_t close = i;
                while (close < line.size() && line[close] != c) {
                    if (c == '"' && line[close] == '\\' && close + 1 < line.size() &&
                        (line[close + 1] == '"' || line[close + 1] == '\\'))
                        close++;
                    storage += line[close++];
                }
                if (close == line.size()) {
                    error = std::string("a quote ") + c + " is not closed";
                    return false;
                }
                i = close + 1;
            } else if (c == '\\' && i < line.size()) {
                storage += line[i++];
            } else {
                // A run of plain characters at once.
                run = i;
                while (run < line.size() && !IsBlank(line[run]) && !special(line[run]))
                    run++;
                storage += c;
                storage.append(line.data() + i, run - i);
                i = run;
            }
        }
        words.push_back(std::string_view(storage).substr(start));
    }
}

int BatchUsage(const std::string &message)
{
    Complain(message);
    fprintf(stderr, "Try '%s batch --help'.\n", Program);
    return UsageError;
}

int Worse(int status, int other)
{
    return other > status ? other : status;
}

}  // namespace

bool BatchLine::Parse(std::string_view line, Format format, Request &request, std::string &error)
{
    if (line.find('\0') != std::string_view::npos) {
        error = "the line holds a NUL byte";
        return false;
    }
    if (!SplitWords(line, storage, words, error))
        return false;
    // A line of blanks has no word, and a word of '' is empty: it begins
    // with nothing.
    std::string_view name = words.empty() ? std::string_view() : words[0];
    const Command *command = FindCommand(name);
    if (!command) {
        bool option = !name.empty() && name[0] == '-';
        error = name == "batch" ? "a batch line cannot run batch"
                : option        ? "a line begins with its command, not '" + Printable(name) + "'"
                                : "unknown command '" + Printable(name) + "'";
        return false;
    }
    options.assign(words.begin() + 1, words.end());
    if (!ParseOptions(*command, options, request, error))
        return false;
    if (request.help) {
        error = "option --help is not for a batch line";
        return false;
    }
    // One stream, one format: the batch's.
    if (request.formatGiven && request.format != format) {
        error = "the line's --format differs from the batch's";
        return false;
    }
    request.format = format;
    return true;
}

int RunBatch(const std::vector<std::string_view> &words)
{
    Format format = Format::Text;
    bool help;
    std::string error;
    if (!ParseBatchOptions(words, format, help, error))
        return BatchUsage(error);
    if (help) {
        PrintBatchHelp();
        return Computed;
    }

#ifdef _WIN32
    // Text mode would end the input at a Ctrl-Z byte; CR LF is dropped here.
    _setmode(0, _O_BINARY);
#endif
    static Input input;
    BatchLine parser;
    Request request;
    request.walkPoints = true;
    int status = Computed;
    TableState state;
    std::string_view line;
    long number = 0;
    for (LineRead read; !OutputFailed() && (read = input.ReadLine(line)) != LineRead::End;) {
        if (read == LineRead::Failed)
            break;
        number++;
        size_t start = line.find_first_not_of(" \t");
        if (read == LineRead::Line && (start == std::string_view::npos || line[start] == '#'))
            continue;
        request.Clear();
        error.clear();
        if (read == LineRead::TooLong)
            error = "the line is longer than " + std::to_string(LineLimit) + " bytes";
        if (read == LineRead::TooLong || !parser.Parse(line, format, request, error)) {
            EmitLineError(format, number, error, state);
            Complain("line " + std::to_string(number) + ": " + error);
            status = Worse(status, UsageError);
            continue;
        }
        status = Worse(status, RunRequest(request, number, state));
    }
    if (input.Failed()) {
        Complain("read error on standard input");
        status = Worse(status, OutputLost);
    }
    return status;
}
