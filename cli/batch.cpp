// tessaly-calc batch: one command a line from standard input, each as it
// would be written after tessaly-calc, all in one process, one result a line.
// A bad line gives its error in its result's place and the run goes on.
#include "cli.h"

#include <stdio.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Longer lines are refused rather than held: no command needs a tenth of it.
const size_t LineLimit = 65536;

enum class LineRead { Line, TooLong, End };

LineRead ReadLine(std::string &line)
{
    line.clear();
    bool tooLong = false;
    int c;
    while ((c = getc(stdin)) != EOF && c != '\n') {
        if (line.size() < LineLimit)
            line += static_cast<char>(c);
        else
            tooLong = true;
    }
    if (c == EOF && line.empty() && !tooLong)
        return LineRead::End;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Words as a shell splits them, without anything a shell expands: blanks
// separate; '...' holds text as it stands; "..." the same, except that \"
// and \\ stand for " and \; outside quotes a backslash keeps the next
// character as it is.
bool SplitWords(const std::string &line, std::vector<std::string> &words, std::string &error)
{
    size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i]))
            i++;
        if (i == line.size())
            return true;
        std::string word;
        while (i < line.size() && !IsBlank(line[i])) {
            char c = line[i++];
            if (c == '\'' || c == '"') {
                size_t close = i;
                while (close < line.size() && line[close] != c) {
                    if (c == '"' && line[close] == '\\' && close + 1 < line.size() &&
                        (line[close + 1] == '"' || line[close + 1] == '\\'))
                        close++;
                    word += line[close++];
                }
                if (close == line.size()) {
                    error = std::string("a quote ") + c + " is not closed";
                    return false;
                }
                i = close + 1;
            } else if (c == '\\' && i < line.size()) {
                word += line[i++];
            } else {
                word += c;
            }
        }
        words.push_back(word);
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

// A line's command read into a request; false with the message for a bad line.
bool ParseLine(const std::string &line, Format format, Request &request, std::string &error)
{
    if (line.find('\0') != std::string::npos) {
        error = "the line holds a NUL byte";
        return false;
    }
    std::vector<std::string> words;
    if (!SplitWords(line, words, error))
        return false;
    const Command *command = FindCommand(words[0]);
    if (!command) {
        error = words[0] == "batch" ? "a batch line cannot run batch"
                : words[0][0] == '-' ? "a line begins with its command, not '" + Printable(words[0]) + "'"
                                     : "unknown command '" + Printable(words[0]) + "'";
        return false;
    }
    if (!ParseOptions(*command, std::vector<std::string>(words.begin() + 1, words.end()), request, error))
        return false;
    if (request.help) {
        error = "--help is not for a batch line";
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

}  // namespace

int RunBatch(const std::vector<std::string> &words)
{
    Format format = Format::Text;
    for (size_t i = 0; i < words.size(); i++) {
        const std::string &word = words[i];
        if (word == "--help" || word == "-h") {
            if (i + 1 < words.size()) {
                return BatchUsage("unexpected argument '" + Printable(words[i + 1]) + "' after '--help'");
            }
            PrintBatchHelp();
            return Computed;
        }
        std::string value;
        if (word.compare(0, 9, "--format=") == 0) {
            value = word.substr(9);
        } else if (word == "--format") {
            if (i + 1 == words.size() || words[i + 1].compare(0, 2, "--") == 0) {
                return BatchUsage("option '--format' needs a value");
            }
            value = words[++i];
        } else {
            return BatchUsage((word.size() > 1 && word[0] == '-' ? "unknown option '" : "unexpected argument '") +
                              Printable(word) + "'");
        }
        if (!ReadFormat(value, format)) {
            return BatchUsage("unknown format '" + Printable(value) + "'; use text, csv or json");
        }
    }

#ifdef _WIN32
    // Text mode would end the input at a Ctrl-Z byte; CR LF is dropped below.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    int status = Computed;
    TableState state;
    std::string line;
    long number = 0;
    for (LineRead read; !OutputFailed() && (read = ReadLine(line)) != LineRead::End;) {
        number++;
        size_t start = line.find_first_not_of(" \t");
        if (read == LineRead::Line && (start == std::string::npos || line[start] == '#'))
            continue;
        Request request;
        std::string error;
        if (read == LineRead::TooLong)
            error = "the line is longer than " + std::to_string(LineLimit) + " bytes";
        if (read == LineRead::TooLong || !ParseLine(line, format, request, error)) {
            EmitLineError(format, number, error, state);
            Complain("line " + std::to_string(number) + ": " + error);
            status = Worse(status, UsageError);
            continue;
        }
        status = Worse(status, RunRequest(request, number, state));
    }
    if (ferror(stdin)) {
        Complain("read error on standard input");
        status = Worse(status, OutputLost);
    }
    return status;
}
