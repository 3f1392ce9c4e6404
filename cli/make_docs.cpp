// Writes tessaly-calc's manual page or its bash completion, from the same
// tables as its --help: make_docs man|bash FILE.
#include "cli.h"

#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
    if (argc != 3 || (strcmp(argv[1], "man") != 0 && strcmp(argv[1], "bash") != 0)) {
        fprintf(stderr, "usage: make_docs man|bash FILE\n");
        return 2;
    }
    std::string text = strcmp(argv[1], "man") == 0 ? ManualPage() : BashCompletion();
    FILE *file = fopen(argv[2], "wb");
    if (!file || fwrite(text.data(), 1, text.size(), file) != text.size() || fclose(file) != 0) {
        fprintf(stderr, "make_docs: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
