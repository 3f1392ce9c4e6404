// Writes cli_fuzz's dictionary from tessaly-calc's own tables, so that a new
// command, option or unit reaches the fuzzing without a word written here:
// the commands, every option as typed, the unit texts, the values of the
// program's options and the sweeps' punctuation, then the number pieces of
// the dictionary named: make_cli_dict NUMBERS.dict FILE.
#include "cli.h"

#include <stdio.h>

#include <string>

namespace {

void Entry(std::string &out, const std::string &text)
{
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7f) {
            char escaped[5];
            snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += "\"\n";
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: make_cli_dict NUMBERS.dict FILE\n");
        return 2;
    }
    std::string out = "# Made by make_cli_dict from tessaly-calc's tables.\n";
    Entry(out, "batch");
    for (int c = 0; c < CommandCount(); c++) {
        const Command &command = CommandList()[c];
        Entry(out, command.name);
        for (int q = 0; q < command.count; q++) {
            const Quantity &quantity = command.quantities[q];
            Entry(out, std::string("--") + quantity.name);
            Entry(out, std::string(quantity.name) + "=");
            if (quantity.unitOption) {
                Entry(out, std::string("--") + quantity.unitOption);
                for (const std::string &unit : UnitTexts(*quantity.units))
                    Entry(out, unit);
            }
        }
        for (const std::string &name : ComputableNames(command))
            Entry(out, name);
    }
    Entry(out, "--compute");
    for (int i = 0; i < ProgramOptionCount; i++) {
        Entry(out, std::string("--") + ProgramOptions[i].name);
        if (ProgramOptions[i].letter)
            Entry(out, std::string("-") + ProgramOptions[i].letter);
    }
    for (const char *word : {"text", "csv", "json", "svg", "linear", "log", "auto", "--", "=", ":", ",", "'", "\"",
                             "\\", "#", "\r", "\n", "\r\n"})
        Entry(out, word);
    Entry(out, std::string(1, '\0'));

    FILE *numbers = fopen(argv[1], "rb");
    if (!numbers) {
        fprintf(stderr, "make_cli_dict: cannot read %s\n", argv[1]);
        return 1;
    }
    char block[4096];
    for (size_t got; (got = fread(block, 1, sizeof block, numbers)) > 0;)
        out.append(block, got);
    fclose(numbers);

    FILE *file = fopen(argv[2], "wb");
    if (!file || fwrite(out.data(), 1, out.size(), file) != out.size() || fclose(file) != 0) {
        fprintf(stderr, "make_cli_dict: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
