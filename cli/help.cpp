// --help, the manual page and the bash completion, all from the command
// tables: the help's rows are gathered once and rendered as text or roff.
#include "cli.h"
#include "memory_page.h"

#include <ctype.h>

#include <iterator>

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

struct Paragraph {
    const char *title;  // the manual page's section
    const char *text;   // wrapped for a terminal; the manual page refills it
};

const Paragraph Description[] = {
    {"DESCRIPTION",
     "--QUANTITY VALUE fills the field of that quantity. VALUE is the text that\n"
     "would be typed into it, read the same way: by its leading number (\"7abc\"\n"
     "reads 7), and an empty VALUE is an empty field. --compute QUANTITY picks the\n"
     "quantity to compute, as the \"Computing\" buttons do. Units are written as\n"
     "the window lists them, exactly and case-sensitively: \"mHz\" is megahertz and\n"
     "\"mOhms\" megohms. Whatever is not given keeps the page's defaults."},
    {"SWEEPS",
     "--sweep QUANTITY=FROM:TO:STEP computes once for each point FROM, FROM + STEP,\n"
     "FROM + 2 STEP ... (each worked out from FROM, so nothing drifts), up to TO;\n"
     "the last point is TO itself when TO lies within a billionth of a step of a\n"
     "point. QUANTITY=FROM:TO with --steps N makes N equal steps, N + 1 points;\n"
     "QUANTITY=A,B,C the points listed. Each point's text is the number as the\n"
     "window writes a result (\"3.500000\"), with more decimals only where six would\n"
     "not hold it. A second --sweep makes a grid, the first quantity varying\n"
     "slowest. A sweep of more than 1000000 points is refused before any work. A\n"
     "point that ends in one of the page's messages gives a row with the message,\n"
     "and the run goes on."},
    {"OUTPUT",
     "--format text, the default: a line \"QUANTITY VALUE UNIT\" for each field the\n"
     "calculator wrote, with the value exactly as the window shows it; the unit is\n"
     "the text of the field's unit list and is left out for a field that has none.\n"
     "A sweep gives a line a point: the swept quantities, then the fields written\n"
     "or \"error: MESSAGE\", separated by \"; \".\n"
     "--format csv: RFC 4180, a header row naming each quantity with its unit, and\n"
     "\"message\"; then a row a point with the text of every field as the window\n"
     "shows it after OK, and the page's message if it gave one.\n"
     "--format json: JSON Lines, an object a point with \"command\", \"inputs\" (the\n"
     "texts the computation read), \"units\", \"outputs\" (the texts the page wrote)\n"
     "and, where there is one, \"message\"."},
    {"BATCH",
     "tessaly-calc batch reads commands from standard input, one a line, each as it\n"
     "would be written after tessaly-calc, split into words as a shell splits them\n"
     "(with quotes and backslashes; nothing is expanded). Blank lines and lines\n"
     "that begin with # are skipped. Each command gives its result in the batch's\n"
     "--format, one line a result; in CSV each row begins with its line number,\n"
     "under a header row that comes again whenever the columns change. A bad line\n"
     "gives its error in its result's place (\"error: line N: ...\"; in CSV in the\n"
     "message column; in JSON {\"line\": N, \"error\": ...}), and on standard error,\n"
     "and the run goes on."},
    {"EXIT STATUS",
     "Exit status: 0 computed, every point of it; 1 an input error: the window's\n"
     "message, on standard error for a single computation in text; 2 a usage\n"
     "error, or in batch a bad line; 3 output lost: standard output could not be\n"
     "written (or batch's standard input read)."},
};

const Row Options[] = {
    {"--format FORMAT", "text (the default), csv or json", {}},
    {"--sweep QUANTITY=FROM:TO:STEP", "a point every STEP from FROM to TO", {}},
    {"--sweep QUANTITY=FROM:TO", "with --steps N: N equal steps", {}},
    {"--sweep QUANTITY=A,B,C", "the points listed", {}},
    {"--steps N", "the steps of a sweep FROM:TO", {}},
};

std::vector<Row> CommandRows()
{
    std::vector<Row> rows;
    for (int i = 0; i < CommandCount; i++)
        rows.push_back({Commands[i].name, Commands[i].summary, {}});
    rows.push_back({"batch", "commands from standard input, one a line, one result a line", {}});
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
    sections.push_back({"Options", std::vector<Row>(std::begin(Options), std::end(Options))});
    return sections;
}

std::string Padded(const std::string &text, size_t width)
{
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

std::string TextRow(const Row &row, const char *indent, size_t width)
{
    std::string text = row.term.size() > width
                           ? indent + row.term + "\n" + indent + std::string(width + 1, ' ') + row.text + "\n"
                           : indent + Padded(row.term, width) + " " + row.text + "\n";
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
                       "       " + Program + " batch [--format FORMAT] < COMMANDS\n" +
                       "       " + Program + " --help | --version\n"
                       "\n"
                       "Tessaly's calculators from the command line, with the window's digits and\n"
                       "messages.\n"
                       "\n"
                       "Commands:\n";
    for (const Row &row : CommandRows())
        text += TextRow(row, "  ", 22);
    text += "\nOptions of every command:\n";
    for (const Row &row : Options)
        text += TextRow(row, "  ", 30);
    for (const Paragraph &paragraph : Description)
        text += std::string("\n") + paragraph.text + "\n";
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

void PrintBatchHelp()
{
    for (const Paragraph &paragraph : Description)
        if (std::string(paragraph.title) == "BATCH")
            Emit(std::string("Usage: ") + Program + " batch [--format FORMAT] < COMMANDS\n\n" + paragraph.text +
                 "\n\nExample:\n  printf 'toroid --inductance 110 --al 1.1\\nthermistor --r25 10000 --beta 3950 "
                 "--temperature 0\\n' |\n    " +
                 Program + " batch\n");
}
