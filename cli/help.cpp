// --help, the manual page and the bash completion, all from the command
// tables: the help's rows are gathered once and rendered as text or roff.
#include "cli.h"
#include "memory_page.h"

#include <ctype.h>

namespace {

struct Row {
    std::string term;
    std::string text;
    std::vector<Row> units;  // a unit option's list: text and meaning
};

struct Section {
    std::string title;
    std::vector<Row> rows;
};

// The paragraphs of the program's help, each a list of lines.
const char *const Description[] = {
    "--QUANTITY VALUE fills the field of that quantity. VALUE is the text that\n"
    "would be typed into it, read the same way: by its leading number (\"7abc\"\n"
    "reads 7), and an empty VALUE is an empty field. --compute QUANTITY picks the\n"
    "quantity to compute, as the \"Computing\" buttons do. Units are written as\n"
    "the window lists them, exactly and case-sensitively: \"mHz\" is megahertz and\n"
    "\"mOhms\" megohms. Whatever is not given keeps the page's defaults.",
    "Output: a line \"QUANTITY VALUE UNIT\" for each field the calculator wrote,\n"
    "with the value exactly as the window shows it; the unit is the text of the\n"
    "field's unit list and is left out for a field that has none.",
    "Exit status: 0 computed; 1 input error, with the window's message on standard\n"
    "error; 2 usage error; 3 output lost (standard output could not be written).",
};

std::vector<Row> CommandRows()
{
    std::vector<Row> rows;
    for (int i = 0; i < CommandCount; i++)
        rows.push_back({Commands[i].name, Commands[i].summary, {}});
    return rows;
}

// The sections of a command's help. The defaults are the page's own, as its
// creation leaves them.
std::vector<Section> CommandSections(const Command &command)
{
    MemoryPage fresh;
    command.page->Create(fresh.page());

    std::vector<Section> sections;
    Section quantities = {"Quantities", {}};
    for (int i = 0; i < command.count; i++) {
        const Quantity &quantity = command.quantities[i];
        std::string description = quantity.description;
        if (quantity.unitOption)
            description += std::string(", in --") + quantity.unitOption;
        if (!fresh.Text(quantity.field).empty())
            description += "; default " + fresh.Text(quantity.field);
        quantities.rows.push_back({std::string("--") + quantity.name + " VALUE", description, {}});
    }
    sections.push_back(quantities);

    std::vector<const Quantity *> selectors = UnitSelectors(command);
    if (!selectors.empty()) {
        Section units = {"Units", {}};
        for (const Quantity *quantity : selectors) {
            Row row = {std::string("--") + quantity->unitOption + " UNIT",
                       "default " + fresh.Text(quantity->unitControl), {}};
            for (int u = 0; u < quantity->units->count; u++)
                row.units.push_back({quantity->units->texts[u], MeaningOf(*quantity->units, u), {}});
            units.rows.push_back(row);
        }
        sections.push_back(units);
    }

    std::vector<std::string> computable = ComputableNames(command);
    if (!computable.empty()) {
        std::string target;
        for (int i = 0; i < command.count; i++)
            if (command.quantities[i].radio && fresh.Checked(command.quantities[i].radio))
                target = command.quantities[i].name;
        sections.push_back(
            {"Computing", {{"--compute QUANTITY", Alternatives(computable) + "; default " + target, {}}}});
    }
    return sections;
}

std::string Padded(const std::string &text, size_t width)
{
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

std::string TextRow(const Row &row, const char *indent, size_t width)
{
    std::string text = indent + Padded(row.term, width) + " " + row.text + "\n";
    for (const Row &unit : row.units)
        text += "      " + Padded(unit.term, 22) + " " + unit.text + "\n";
    return text;
}

std::string Capitalised(std::string text)
{
    text[0] = static_cast<char>(toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

void PrintProgramHelp()
{
    std::string text = std::string("Usage: ") + Program + " COMMAND [OPTIONS]\n" +
                       "       " + Program + " COMMAND --help\n" +
                       "       " + Program + " --help | --version\n"
                       "\n"
                       "Tessaly's calculators from the command line, with the window's digits and\n"
                       "messages.\n"
                       "\n"
                       "Commands:\n";
    for (const Row &row : CommandRows())
        text += TextRow(row, "  ", 22);
    for (const char *paragraph : Description)
        text += std::string("\n") + paragraph + "\n";
    Emit(text);
}

void PrintCommandHelp(const Command &command)
{
    std::string text = std::string("Usage: ") + Program + " " + command.name + " [OPTIONS]\n\n" +
                       Capitalised(command.summary) + ".\n" + command.notes + "\n";
    for (const Section &section : CommandSections(command)) {
        text += "\n" + section.title + ":\n";
        for (const Row &row : section.rows)
            text += TextRow(row, "  ", 26);
    }
    Emit(text);
}
