// tessaly-calc: Tessaly's calculators from the command line. A sub-command
// fills an in-memory page from its options, runs the page's own creation and
// compute routines, and prints the fields the routine wrote, once or for
// each point of a sweep, or for each line of a batch: the digits and the
// messages are the window's own, because the code is.
#include "cli.h"

#ifdef _WIN32
#include <stdlib.h>
#include <windows.h>

#include <string>
#include <vector>

// Windows gives main its arguments in the ANSI code page, which turns a
// soft hyphen or a zero-width space pasted into a value into another
// character or a '?'. Read as typed, in UTF-16, they reach the program in
// UTF-8, as standard input does.
int wmain(int argc, wchar_t **wideArguments)
{
    std::vector<std::string> texts(argc);
    std::vector<char *> arguments(argc + 1);
    for (int i = 0; i < argc; i++) {
        int size = WideCharToMultiByte(CP_UTF8, 0, wideArguments[i], -1, nullptr, 0, nullptr, nullptr);
        texts[i].resize(size > 0 ? size : 1);
        if (size <= 0 || !WideCharToMultiByte(CP_UTF8, 0, wideArguments[i], -1, &texts[i][0], size, nullptr, nullptr)) {
            texts[i][0] = '\0';
        }
        arguments[i] = &texts[i][0];
    }
    return RunProgram(argc, arguments.data());
}
#else
int main(int argc, char **argv)
{
    return RunProgram(argc, argv);
}
#endif
