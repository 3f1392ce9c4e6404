// --help, the manual page and the bash completion, all from the command
// tables: the help's rows are gathered once and rendered as text or roff.
#include "cli.h"
#include "version.h"

#include <ctype.h>

namespace {

// Turns the command and option tables into three kinds of finished text: help for a terminal, a
// manual page in roff and a bash completion script. OptionRows, CommandRows and CommandSections
// gather rows, which TextRow lays out in columns and RoffRows marks up; the prose in Description
// goes out as typed or through RoffParagraphs. BashCompletion gathers no rows and walks the tables
// itself. The Print functions hand their text to Emit, while ManualPage and BashCompletion return
// theirs. The code keeps no state of its own between calls, so they may be called in any order.
struct Row {
    std::string term;
    std::string text;
    std::vector<Row> units;  // a unit option's list: text and meaning
};

// A titled group of rows in a command's help. PrintCommandHelp prints the title with a colon;
// ManualPage drops it and uses it only to tell the options apart from the rest.
struct Section {
    std::string title;
    std::vector<Row> rows;
};

// Several paragraphs may share a title: RoffParagraphs joins them under one heading, in the order
// of the table. PrintProgramHelp prints the text alone, without the title.
struct Paragraph {
    const char *title;  // the manual page's section
    const char *text;   // wrapped for a terminal; the manual page refills it
};

// The limits quoted in the prose, such as 63 characters or 17 digits, are typed by hand and must
// be changed here when the code's limits change. A new title also needs a place in ManualPage's
// list, or its text shows in --help alone. Some literals are split in mid-sentence because a
// hexadecimal escape takes in every hex digit after it: "\x97" followed directly by "10" would be
// read as one escape, and so would "\xb0" followed by "C".
const Paragraph Description[] = {
    {"DESCRIPTION",
     "--QUANTITY VALUE fills the field of that quantity. VALUE is the text that\n"
     "would be typed into it, read the same way: by its leading number (\"7abc\"\n"
     "reads 7), and an empty VALUE is an empty field; a VALUE longer than the 63\n"
     "characters a field holds is refused. Invisible format characters (Unicode\n"
     "15.1's category Cf, such as the soft hyphen U+00AD and the zero-width space\n"
     "U+200B) are taken out of VALUE, as the window's fields take them out of what\n"
     "is typed or pasted, and do not count: \"4<U+00AD>9\" is 49, in a field or a\n"
     "sweep, as it shows, where refusing it would fail a script on text the window\n"
     "takes; --format json shows the text the field held. --compute QUANTITY picks\n"
     "the quantity to compute, as the \"Computing\" buttons do. Units are written\n"
     "as the window lists them, exactly and case-sensitively: \"mHz\" is megahertz\n"
     "and \"mOhms\" megohms. Whatever is not given keeps the page's defaults."},
    {"SWEEPS",
     "--sweep QUANTITY=FROM:TO:STEP computes once for each point FROM, FROM + STEP,\n"
     "FROM + 2 STEP ... up to TO, and TO itself when a whole number of steps reaches\n"
     "it. QUANTITY=FROM:TO with --steps N makes N equal steps, N + 1 points;\n"
     "QUANTITY=A,B,C the points listed, each typed as written, or as its shortest\n"
     "text when written longer than a field holds. A range's bounds are read as the\n"
     "decimals they are written as, and each point is worked out from them exactly,\n"
     "so that 0.1 steps type 0.1, 0.2, 0.3 and nothing drifts. Its text is plain\n"
     "digits from a millionth up to 10^21, and beyond them an exponent where that is\n"
     "shorter (\"1.5e-20\"). A point of equal steps is exact where it ends within 17\n"
     "places below the bounds' last digit, and otherwise has 17 significant digits.\n"
     "A second --sweep makes a grid, the first quantity varying slowest. A sweep of\n"
     "more than 1000000 points, or with a point whose text needs more than the 63\n"
     "characters a field holds, is refused before any work; bounds however far apart\n"
     "are no reason: --sweep al=-1e200:1 --steps 1 is its two bounds. A zero STEP,\n"
     "or one going away from TO, is refused; a STEP beyond TO gives FROM alone. A\n"
     "point that ends in one of the page's messages gives a row with the message,\n"
     "and the run goes on."},
    {"OUTPUT",
     "--format text, the default: a line \"QUANTITY VALUE UNIT\" for each field the\n"
     "calculator wrote, with the value exactly as the window shows it; the unit is\n"
     "the text of the field's unit list and is left out for a field that has none.\n"
     "A sweep gives a line a point: the swept quantities, then the fields written\n"
     "or \"error: MESSAGE\", separated by \"; \". Controls and bytes that are not\n"
     "UTF-8 are written as U+FFFD, as in CSV."},
    {"OUTPUT",
     "--format csv: RFC 4180, a header row naming each quantity with its unit, and\n"
     "\"message\"; then a row a point with the text of every field as the window\n"
     "shows it after OK, and the page's message if it gave one. A cell that begins\n"
     "with =, +, -, @, a tab or a carriage return and is not a number is written\n"
     "after a single quote, so that a spreadsheet does not run it as a formula;\n"
     "controls (C0 and C1, such as a terminal's CSI U+009B, DEL, and the\n"
     "bidirectional controls, such as U+202E, which would show a cell reversed)\n"
     "and bytes that are not UTF-8 are written as U+FFFD, so that a table opened in\n"
     "a spreadsheet or shown in a terminal does nothing it holds and reads as it\n"
     "is. Each row ends in CR LF, as RFC 4180 has it."},
    {"OUTPUT",
     "--format json: JSON Lines, an object a point with \"command\", \"inputs\" (the\n"
     "texts of the fields the computation read and did not write, empty ones\n"
     "too), \"units\", \"outputs\" (the texts the page wrote) and, where there is\n"
     "one, \"message\". Controls are escaped (\\u009b, \\u202e), and bytes that\n"
     "are not UTF-8 written as U+FFFD."},
    {"OUTPUT",
     "--format svg: a sweep drawn as one SVG chart, self-contained (no script, no\n"
     "font, no link), titled with the command as typed. The swept quantity runs\n"
     "across; each quantity the page wrote has a panel of its own, the panels stacked\n"
     "on the one x axis; a second sweep gives a curve for each of its points, at most\n"
     "12, named in a legend. An axis is logarithmic where its points are all above\n"
     "zero and span two decades or more, and linear otherwise; --x-scale and\n"
     "--y-scale (linear, log or auto) choose. Ticks fall at 1, 2 and 5 times a power\n"
     "of ten, and an axis ends at the first tick at or beyond its data. A linear axis\n"
     "reads in digits (0.25, 1.5e6); a log axis in plain numbers from 0.001 to 999\n"
     "with k, M, G and T above and \xc2\xb5, n and p below (1k, 20M, 500\xc2\xb5, 1n), and where it\n"
     "reaches beyond 10^12 or below 10^-12 in powers of ten (10\xe2\x81\xbb\xc2\xb9\xe2\x81\xb5, 2\xc3\x97"
     "10\xc2\xb3\xe2\x81\xb0\xe2\x81\xb0). Axes\n"
     "name units as engineers write them (MHz for the list's mHz, \xc2\xb5H, pF, \xce\xa9, \xc2\xb0"
     "C, ft);\n"
     "the tables keep the lists' texts. A point that gave a message, a value that is\n"
     "no number (inf, nan) or beyond 1e300, and under --y-scale log a value at or\n"
     "below zero, is a gap in its curve, and the chart lists why under it, with the\n"
     "points (the exit status is then 1, as for a table). Its <title> and <desc> say\n"
     "what it shows, for a screen reader. A swept point beyond 1e300, or nearer zero\n"
     "than 1e-300, is refused. Of\n"
     "the points in one pixel column a curve draws the first, the last, the lowest\n"
     "and the highest, so that a sweep of a million points makes a small file. Each\n"
     "panel's element holds its axes' ends and scales (data-x-from, data-y-scale ...)\n"
     "for a program that reads the points back. The same command writes the same\n"
     "bytes."},
    {"BATCH",
     "tessaly-calc batch reads commands from standard input, one a line, each as it\n"
     "would be written after tessaly-calc, split into words as a shell splits them\n"
     "(with quotes and backslashes; nothing is expanded). Blank lines and lines\n"
     "that begin with # are skipped, and so is a UTF-8 byte-order mark at the\n"
     "start. A line of more than 65536 bytes, not counting the mark or the line\n"
     "end, is an error of its line and is never cut. Each command gives its result in the batch's --format, one line "
     "a\n"
     "result; in CSV each row begins with its line number, under a header row that\n"
     "comes again whenever the columns change. A bad line gives its error in its\n"
     "result's place (\"error: line N: ...\"; in CSV in the message column; in\n"
     "JSON {\"line\": N, \"error\": ...}), and on standard error, and the run goes\n"
     "on. Each result is written before the batch reads its next line, so that a\n"
     "program can drive it through a pair of pipes."},
    {"EXIT STATUS",
     "Exit status: 0 computed, every point of it; 1 an input error: the window's\n"
     "message, on standard error for a single computation in text; 2 a usage\n"
     "error, or in batch a bad line; 3 output lost: standard output could not be\n"
     "written (or batch's standard input read)."},
};

// The rows of the program's own options: those given to a command that take
// a value, or all of them, with their one-letter forms.
std::vector<Row> OptionRows(bool all)
{
    std::vector<Row> rows;
    for (int i = 0; i < ProgramOptionCount; i++) {
        const ProgramOption &option = ProgramOptions[i];
        // An option may have several forms, and each one that is kept becomes a row of its own
        // under the same name and letter.
        for (const OptionForm &form : option.forms) {
            // A form without text gets no row at all. The help of a command also leaves out forms
            // that take no value and options whose scopes lack AfterCommand; the manual page asks
            // for all and gets those too.
            if (!form.text || (!all && (!form.value || !(option.scopes & AfterCommand))))
                continue;
            // The term is built from left to right: an option named steps with the value N gives
            // "--steps N", and a letter, where there is one, follows after a comma and a single
            // dash.
            std::string term = std::string("--") + option.name;
            if (form.value)
                term += std::string(" ") + form.value;
            if (option.letter)
                term += std::string(", -") + option.letter;
            rows.push_back({term, form.text, {}});
        }
    }
    return rows;
}

// The options' names, as the completion offers them where they may be given.
std::string OptionNames(unsigned scope)
{
    std::string names;
    // One shared bit is enough for a match, so an option with several scopes is offered in each of
    // those places. The space goes before every name but the first, so the list has none at its
    // end.
    for (int i = 0; i < ProgramOptionCount; i++)
        if (ProgramOptions[i].scopes & scope)
            names += std::string(names.empty() ? "" : " ") + "--" + ProgramOptions[i].name;
    return names;
}

std::vector<Row> CommandRows()
{
    std::vector<Row> rows;
    for (int i = 0; i < CommandCount(); i++)
        rows.push_back({CommandList()[i].name, CommandList()[i].summary, {}});
    // Batch is added by hand after the rows of the table, here and again in BashCompletion; a
    // change to its name has to be made in both.
    rows.push_back({"batch", "commands from standard input, one a line, one result a line", {}});
    return rows;
}

// The sections of a command's help. The defaults are those the page
// publishes, which its creation sets.
std::vector<Section> CommandSections(const Command &command)
{
    // The page's quantities run parallel to the command's: the same index names the same field in
    // both arrays, which the lookups of initial texts and default units below rely on.
    const PageDescription &page = *command.description;
    std::vector<Section> sections;
    Section quantities = {"Quantities", {}};
    for (int i = 0; i < command.count; i++) {
        const Quantity &quantity = command.quantities[i];
        std::string description = quantity.description;
        if (quantity.unitOption)
            description += std::string(", in --") + quantity.unitOption;
        // A null initial text means that the page publishes no default for the field, and the row
        // then says nothing of one.
        if (const char *initial = page.quantities[i].initialText)
            description += std::string("; default ") + initial;
        quantities.rows.push_back({std::string("--") + quantity.name + " VALUE", description, {}});
    }
    sections.push_back(quantities);

    std::vector<const Quantity *> selectors = UnitSelectors(command);
    // Without unit options the section is left out altogether, so that the help shows no heading
    // with nothing under it.
    if (!selectors.empty()) {
        Section units = {"Units", {}};
        for (const Quantity *quantity : selectors) {
            // The selector's index is recovered by subtracting the start of the array, so the
            // pointers from UnitSelectors must point into command.quantities itself and not to
            // copies. The index finds the field's default unit, which in turn indexes the list of
            // unit texts.
            Row row = {std::string("--") + quantity->unitOption + " UNIT",
                       std::string("default ") +
                           quantity->units->texts[page.quantities[quantity - command.quantities].defaultUnit],
                       {}};
            // The units hang below their option's row rather than standing as rows of their own,
            // so that both renderers can indent them and pair each text with its meaning.
            for (int u = 0; u < quantity->units->count; u++)
                row.units.push_back({quantity->units->texts[u], MeaningOf(*quantity->units, u), {}});
            units.rows.push_back(row);
        }
        sections.push_back(units);
    }

    std::vector<std::string> computable = ComputableNames(command);
    if (!computable.empty()) {
        // A negative target stands for no quantity and must not be used as an index; the name then
        // stays empty.
        int target = TargetOf(command, 0);
        std::string name = target < 0 ? "" : command.quantities[target].name;
        sections.push_back({"Computing", {{"--compute QUANTITY", Alternatives(computable) + "; default " + name, {}}}});
    }
    // ManualPage compares this title to leave the section out. Renamed here alone, the section
    // would be repeated in the manual under every command.
    sections.push_back({"Options", OptionRows(false)});
    return sections;
}

// Text already as wide as the column comes back whole, never cut, so a caller has to add its own
// space after it. The width is counted in bytes.
std::string Padded(const std::string &text, size_t width)
{
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// Lays out a term and its text in two columns. With an indent of 2 and a width of 26, "--compute
// QUANTITY" has 18 characters and gets 8 spaces, then one more, so its text starts after 29
// characters. A term over the width has its line to itself, and the text goes below it, after 2 +
// 27 = 29 spaces.
std::string TextRow(const Row &row, const char *indent, size_t width)
{
    std::string text = row.term.size() > width
                           ? indent + row.term + "\n" + indent + std::string(width + 1, ' ') + row.text + "\n"
                           : indent + Padded(row.term, width) + " " + row.text + "\n";
    // The fixed 6 + 22 + 1 also makes 29, so the meanings of units line up with the texts of
    // PrintCommandHelp, the only caller whose rows have units. A change to its width of 26 needs a
    // change here as well.
    for (const Row &unit : row.units)
        text += "      " + Padded(unit.term, 22) + " " + unit.text + "\n";
    return text;
}

std::string Capitalised(std::string text)
{
    // The cast matters because toupper is undefined for a negative value, which a byte above 127
    // is where char is signed. An empty text stays empty: its element 0 is the terminator, and
    // toupper leaves zero as it is.
    text[0] = static_cast<char>(toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

void PrintProgramHelp()
{
    std::string text = std::string("Usage: ") + Program + " COMMAND [OPTIONS]\n" + "       " + Program +
                       " COMMAND --help\n" + "       " + Program + " batch [--format FORMAT] < COMMANDS\n" + "       " +
                       Program +
                       " --help | --version\n"
                       "\n"
                       "Tessaly's calculators from the command line, with the window's digits and\n"
                       "messages.\n"
                       "\n"
                       "Commands:\n";
    // These rows have short names and take a narrower column than the options below; neither list
    // has units, so the fixed indent in TextRow does not tie these widths.
    for (const Row &row : CommandRows())
        text += TextRow(row, "  ", 22);
    text += "\nOptions of every command:\n";
    for (const Row &row : OptionRows(false))
        text += TextRow(row, "  ", 30);
    for (const Paragraph &paragraph : Description)
        text += std::string("\n") + paragraph.text + "\n";
    Emit(text);
}

void PrintCommandHelp(const Command &command)
{
    // The summary is kept in the table without a capital or a full stop, as CommandRows lists it,
    // and is made into a sentence here.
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
    // The title is turned into a string because comparing two char pointers would compare
    // addresses. Every match prints a whole help with its own usage line, so the table should hold
    // a single BATCH paragraph. The doubled backslash in the example puts a literal \n on the
    // screen, for the reader's printf to expand.
    for (const Paragraph &paragraph : Description)
        if (std::string(paragraph.title) == "BATCH")
            Emit(std::string("Usage: ") + Program + " batch [--format FORMAT] < COMMANDS\n\n" + paragraph.text +
                 "\n\nExample:\n  printf 'toroid --inductance 110 --al 1.1\\nthermistor --r25 10000 --beta 3950 "
                 "--temperature 0\\n' |\n    " +
                 Program + " batch\n");
}

namespace {

// Text as roff reads it: backslashes and minus signs escaped, and no line
// taken for a request.
std::string Roff(const std::string &text)
{
    std::string roff;
    // The text is taken to begin a line. Where a caller puts it after a macro name instead, the
    // extra \& does no harm, since it prints nothing.
    bool lineStart = true;
    for (char c : text) {
        // Roff takes a line that begins with a dot or an apostrophe for a request and would not
        // print it. The zero-width \& in front stops that: ".5 turns" becomes "\&.5 turns". The
        // character itself is still appended below.
        if (lineStart && (c == '.' || c == '\''))
            roff += "\\&";
        // A plain backslash would start an escape, so it is written as \e. A bare hyphen may be
        // set as a typographic one, which fails when an option is copied from the page; "--help"
        // therefore becomes "\-\-help".
        if (c == '\\')
            roff += "\\e";
        else if (c == '-')
            roff += "\\-";
        else
            roff += c;
        lineStart = c == '\n';
    }
    return roff;
}

// Each row becomes a tagged paragraph: .TP takes the next line, the bold term, as the tag and
// indents the text after it. Every piece ends in a line feed, since the next request has to start
// a line.
std::string RoffRows(const std::vector<Row> &rows)
{
    std::string roff;
    for (const Row &row : rows) {
        roff += ".TP\n.B " + Roff(row.term) + "\n" + Roff(row.text) + "\n";
        if (!row.units.empty()) {
            // .RS moves the units in under their option, and .PD 0 closes the gaps between them.
            // Both last until they are undone, so .PD and .RE must follow the loop, or the rest of
            // the page would stay indented and tight.
            roff += ".RS\n.PD 0\n";
            for (const Row &unit : row.units)
                roff += ".TP 10\n.B " + Roff(unit.term) + "\n" + Roff(unit.text) + "\n";
            roff += ".PD\n.RE\n";
        }
    }
    return roff;
}

// Joins the paragraphs of one title. .PP goes only between them, as the caller has already started
// the first with a heading or a .PP of its own. A title that matches nothing gives an empty text,
// and its heading would stand bare.
std::string RoffParagraphs(const char *title)
{
    std::string roff;
    for (const Paragraph &paragraph : Description)
        if (std::string(paragraph.title) == title)
            roff += (roff.empty() ? "" : ".PP\n") + Roff(paragraph.text) + "\n";
    return roff;
}

// Shown in the manual page alone, through Roff. The doubled backslash is for C++: the reader sees
// \n, inside the quotes of printf.
const char *const Examples[] = {
    "tessaly-calc resonance --inductance 10 --capacitance 100",
    "tessaly-calc resonance --inductance 10 --sweep capacitance=100:200:25 --format csv",
    "tessaly-calc toroid --compute inductance --sweep turns=10:30:10 --sweep al=20,49",
    "printf 'toroid --inductance 110 --al 1.1\\n' | tessaly-calc batch --format json",
    "tessaly-calc air-inductor --diameter 2 --length 3 --sweep turns=1:100:1 --format svg > coil.svg",
};

}  // namespace

std::string ManualPage()
{
    // The requests are written as roff with their dashes already escaped, and only the inserted
    // texts go through Roff: run over the whole page, it would turn every request into printed
    // text. The date and version are joined to the literals beside them, so both macros must be
    // string literals.
    std::string roff = std::string(".\\\" The manual page of ") + Program +
                       ", made from the tables its --help prints.\n"
                       ".TH TESSALY\\-CALC 1 \"" TESSALY_RELEASE_DATE "\" \"" +
                       Program +
                       " " TESSALY_VERSION_TEXT
                       "\" \"User Commands\"\n"
                       ".SH NAME\n" +
                       Roff(Program) +
                       " \\- Tessaly's radio amateur calculators from the command line\n"
                       ".SH SYNOPSIS\n"
                       ".B tessaly\\-calc\n.I COMMAND\n.RI [ OPTIONS ]\n.br\n"
                       ".B tessaly\\-calc\n.I COMMAND\n.B \\-\\-help\n.br\n"
                       ".B tessaly\\-calc batch\n.RB [ \\-\\-format\n.IR FORMAT ]\n.br\n"
                       ".B tessaly\\-calc\n.BR \\-\\-help \" | \" \\-\\-version\n"
                       ".SH DESCRIPTION\n"
                       "Tessaly's calculators from the command line, with the window's digits and messages.\n"
                       ".PP\n" +
                       RoffParagraphs("DESCRIPTION") + ".SH COMMANDS\n" + RoffRows(CommandRows());
    for (int i = 0; i < CommandCount(); i++) {
        const Command &command = CommandList()[i];
        roff += ".SS " + Roff(command.name) + "\n" + Roff(Capitalised(command.summary)) + ".\n" + Roff(command.notes) +
                "\n";
        // The options are the same for every command, so they are left out here and given once, in
        // full, under OPTIONS. The other sections follow one another without their titles.
        for (const Section &section : CommandSections(command))
            if (section.title != "Options")
                roff += RoffRows(section.rows);
    }
    // All forms are wanted here, including those without a value and those that are not given
    // after a command, which the help of a single command omits.
    roff += ".SH OPTIONS\n" + RoffRows(OptionRows(true));
    // This list sets the order of the manual's sections, whatever the order in Description.
    // DESCRIPTION is missing because it was written above, before the commands.
    for (const char *title : {"SWEEPS", "OUTPUT", "BATCH", "EXIT STATUS"})
        roff += std::string(".SH ") + title + "\n" + RoffParagraphs(title);
    roff += ".SH EXAMPLES\n";
    // .nf turns filling off so that a command keeps its own line and is not run into its
    // neighbours; .fi turns it on again for what follows.
    for (const char *example : Examples)
        roff += ".PP\n.nf\n" + Roff(example) + "\n.fi\n";
    return roff;
}

// Builds the script from three pieces: the names for the first word, a case arm for each command
// that sets its options, quantities and computable names, and an arm for each unit option that
// sets the words offered after it. The words after --format and the scale options are typed into
// the script and must be kept in step with what the program accepts.
std::string BashCompletion()
{
    std::string commands, cases, units;
    for (int i = 0; i < CommandCount(); i++) {
        const Command &command = CommandList()[i];
        commands += std::string(command.name) + " ";
        std::string options, quantities;
        for (int q = 0; q < command.count; q++) {
            options += std::string("--") + command.quantities[q].name + " ";
            quantities += std::string(command.quantities[q].name) + " ";
        }
        // The arms are keyed by command and option together, as "command:--option", because two
        // commands may use the same option name with different lists of units.
        for (const Quantity *selector : UnitSelectors(command)) {
            options += std::string("--") + selector->unitOption + " ";
            units += std::string("        ") + command.name + ":--" + selector->unitOption + ") words='";
            // The list stands in single quotes and compgen splits it at blanks, so a unit's text
            // must contain neither a single quote nor a blank.
            for (int u = 0; u < selector->units->count; u++)
                units += std::string(u ? " " : "") + selector->units->texts[u];
            units += "' ;;\n";
        }
        std::vector<std::string> computable = ComputableNames(command);
        std::string compute;
        for (const std::string &name : computable)
            compute += (compute.empty() ? "" : " ") + name;
        // Offered only where there is something to choose, as in CommandSections, which gives no
        // Computing section otherwise.
        if (!computable.empty())
            options += "--compute ";
        // Options ends in a space, so the program's own names can follow directly. The last space
        // of quantities is cut off; with no quantities the length wraps round to the largest size,
        // and substr from 0 still gives an empty text.
        cases += std::string("    ") + command.name + ")\n        options='" + options + OptionNames(AfterCommand) +
                 "'\n        quantities='" + quantities.substr(0, quantities.size() - 1) + "'\n        computable='" +
                 compute + "' ;;\n";
    }
    // Bash takes the first arm that matches, so order counts: batch:--format comes before
    // *:--format, or batch would offer svg, and the unit arms come before *:--*, which returns for
    // any option but --help, as the next word is then a value. Bash also splits words at = and :,
    // so inside a sweep the previous word can be one of these, and nothing is offered. A swept
    // quantity gets = added and no space, ready for its range.
    return std::string("# bash completion for ") + Program +
           ", made from the tables its --help prints.\n"
           "_tessaly_calc()\n"
           "{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    local options= quantities= computable= words=\n"
           "    COMPREPLY=()\n"
           "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
           "        COMPREPLY=($(compgen -W '" +
           commands + "batch " + OptionNames(AfterProgram) +
           "' -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    case ${COMP_WORDS[1]} in\n" +
           cases + "    batch) options='" + OptionNames(AfterBatch) +
           "' ;;\n"
           "    *) return ;;\n"
           "    esac\n"
           "    case ${COMP_WORDS[1]}:$prev in\n"
           "        batch:--format) words='text csv json' ;;\n"
           "        *:--format) words='text csv json svg' ;;\n"
           "        *:--x-scale | *:--y-scale) words='linear log auto' ;;\n"
           "        *:--compute) words=$computable ;;\n"
           "        *:--sweep)\n"
           "            compopt -o nospace 2>/dev/null\n"
           "            COMPREPLY=($(compgen -S = -W \"$quantities\" -- \"$cur\"))\n"
           "            return ;;\n" +
           units +
           // every other option takes a value that is the user's to type
           "        *:--*) [[ $prev == --help ]] || return ;;\n"
           "        *:= | *::) return ;;\n"
           "    esac\n"
           "    if [ -n \"$words\" ]; then\n"
           "        COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
           "    elif [[ $cur == -* || -z $cur ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
           "    fi\n"
           "}\n"
           "complete -F _tessaly_calc tessaly-calc\n";
}
