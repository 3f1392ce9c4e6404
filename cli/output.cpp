// Standard output, every write checked, held in one buffer and written in
// large blocks: to a file, a pipe or a device the program runs at the speed
// of its computations. A terminal gets each result as it is made, and
// standard error's messages come after whatever was made before them.
#include "cli.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

const size_t Block = 1 << 16;

struct Output {
    std::string buffer;
#ifdef _WIN32
    std::string lines;  // the buffer with CR LF line ends
#endif
    bool started = false;
    bool terminal = false;
    bool failed = false;
    bool wrote = false;
    bool closed = false;
    bool keepLineEnds = false;
    bool held = false;  // never written: read back by its caller
    int failure = 0;    // errno of the first failed write
};

Output output;

void NoteFailure()
{
    if (!output.failed)
        output.failure = errno;
    output.failed = true;
}

void Start()
{
    output.started = true;
    output.buffer.reserve(Block + 4096);
#ifdef _WIN32
    // The C runtime counts the NUL device as a terminal and writes to it a
    // few bytes at a time; only a real console is one. The line ends are
    // made here, in whole blocks, as text mode would make them.
    DWORD mode;
    output.terminal = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
    if (!output.terminal)
        setvbuf(stdout, nullptr, _IOFBF, Block);
    _setmode(_fileno(stdout), _O_BINARY);
#else
    output.terminal = isatty(STDOUT_FILENO);
#endif
}

void Write(const std::string &text)
{
    errno = 0;
    if (fwrite(text.data(), 1, text.size(), stdout) != text.size() || ferror(stdout))
        NoteFailure();
}

}  // namespace

std::string &OutputBuffer()
{
    if (!output.started)
        Start();
    return output.buffer;
}

void FlushOutput()
{
    std::string &buffer = output.buffer;
    if (output.held)
        return;
    if (!buffer.empty() && !output.failed) {
        output.wrote = true;
#ifdef _WIN32
        if (output.keepLineEnds) {
            Write(buffer);
        } else {
            output.lines.clear();
            for (char c : buffer) {
                if (c == '\n')
                    output.lines += '\r';
                output.lines += c;
            }
            Write(output.lines);
        }
#else
        Write(buffer);
#endif
        if (!output.failed && fflush(stdout) != 0)
            NoteFailure();
    }
    buffer.clear();
}

void EndOutput()
{
    if (output.failed)
        output.buffer.clear();
    else if (!output.held && (output.buffer.size() >= Block || output.terminal))
        FlushOutput();
}

void Emit(std::string_view text)
{
    OutputBuffer().append(text.data(), text.size());
    EndOutput();
}

void HoldOutput()
{
    OutputBuffer();
    output.held = true;
}

void KeepLineEnds()
{
    output.keepLineEnds = true;
}

bool OutputFailed()
{
    return output.failed;
}

void Complain(std::string_view message)
{
    if (!output.closed)
        FlushOutput();
    fprintf(stderr, "%s: %.*s\n", Program, static_cast<int>(message.size()), message.data());
}

int FinishOutput(int status)
{
    FlushOutput();
    // A closed standard output that nothing was meant for is no loss.
    if (output.wrote) {
        errno = 0;
        if (!output.failed && (fflush(stdout) != 0 || ferror(stdout)))
            NoteFailure();
        errno = 0;
        output.closed = true;
        if (fclose(stdout) != 0 && !output.failed)
            NoteFailure();
    }
    if (!output.failed)
        return status;
    Complain(std::string("write error on standard output: ") +
             (output.failure ? strerror(output.failure) : "the output was not all written"));
    return OutputLost;
}
