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
