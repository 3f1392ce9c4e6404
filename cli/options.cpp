// The program's own options and a command's options, read into a request.
// Nothing is computed here: every usage error is found before the page is
// touched.
#include "cli.h"
#include "format_characters.h"

#include <stdio.h>

#include <memory>

// clang-format off
//   which                name       letter  where                                   value, help
extern const ProgramOption ProgramOptions[] = {
    {OptionName::Format,  "format",  0,   AfterCommand | AfterBatch,                   {{"FORMAT", "text (the default), csv, json, or svg (a chart)"}}},
    {OptionName::Sweep,   "sweep",   0,   AfterCommand,                                {{"QUANTITY=FROM:TO:STEP", "a point every STEP from FROM to TO"},
                                                                                        {"QUANTITY=FROM:TO", "with --steps N: N equal steps"},
                                                                                        {"QUANTITY=A,B,C", "the points listed"}}},
    {OptionName::Steps,   "steps",   0,   AfterCommand,                                {{"N", "the steps of a sweep FROM:TO"}}},
    {OptionName::XScale,  "x-scale", 0,   AfterCommand,                                {{"SCALE", "a chart's x axis: linear, log or auto (the default)"}}},
    {OptionName::YScale,  "y-scale", 0,   AfterCommand,                                {{"SCALE", "its y axes: linear, log or auto (the default)"}}},
    {OptionName::Help,    "help",    'h', AfterProgram | AfterCommand | AfterBatch,    {{nullptr, "the help of the program, or of the command it follows; nothing may follow it"}}},
    {OptionName::Version, "version", 0,   AfterProgram,                                {{nullptr, "the program's name and version"}}},
};
// clang-format on

extern const int ProgramOptionCount = static_cast<int>(sizeof ProgramOptions / sizeof ProgramOptions[0]);

// An option missing from the table falls back to its first row, so the reference returned always
// names a real entry.
const ProgramOption &OptionOf(OptionName which)
{
    for (const ProgramOption &option : ProgramOptions)
        if (option.which == which)
            return option;
    return ProgramOptions[0];
}

namespace {

// Long enough for any option or unit this program knows, and for a value
// worth reading back in a message.
const size_t ShownLength = 64;

// The largest count --steps accepts; the error message in ParseOptions quotes it too.
const long StepsLimit = 999999;

// Takes plain decimal digits only: a sign, a space or a point fails. The value of steps may
// already be overwritten when this returns false, so callers stop there.
bool ReadSteps(std::string_view text, long &steps)
{
    // The length cap comes before the arithmetic: seven digits make at most 9999999, which a long
    // holds, so the loop below cannot overflow. Leading zeros count towards the seven.
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    steps = 0;
    for (char c : text)
        steps = steps * 10 + (c - '0');
    // Catches what the digit test lets through: "0" is below the range, and "1000000" has seven
    // digits but is above it.
    return steps >= 1 && steps <= StepsLimit;
}

// The scope is a mask of the places an option may stand in. An option known elsewhere gives null
// here, so "sweep" asked for with AfterBatch is reported like an unknown name.
const ProgramOption *ProgramOptionNamed(std::string_view name, unsigned scope)
{
    for (const ProgramOption &option : ProgramOptions)
        if ((option.scopes & scope) && name == option.name)
            return &option;
    return nullptr;
}

// What an option's name may stand for after a command: a program option, a
// field, a unit drop-down, --compute.
struct Meaning {
    std::string_view name;
    // More than one of these may be set for the same name. ParseOptions tries them in a fixed
    // order: program option, field, unit, then compute.
    const ProgramOption *program = nullptr;
    const Quantity *field = nullptr;
    const Quantity *unit = nullptr;
    bool compute = false;
};

// A command's option names with what each means, and the texts its values
// are matched against, made once per command: a batch line looks each
// option up here rather than comparing it with every name the program knows.
struct CommandOptions {
    std::vector<Meaning> meanings;
    std::vector<std::string_view> names;                   // each quantity's
    // Quantities without a unit option get an empty list, so that a quantity's index in the
    // command is also its index here.
    std::vector<std::vector<std::string_view>> unitTexts;  // each quantity's unit list

    explicit CommandOptions(const Command &of)
    {
        for (int q = 0; q < of.count; q++) {
            const Quantity &quantity = of.quantities[q];
            names.push_back(quantity.name);
            unitTexts.emplace_back();
            if (quantity.unitOption)
                unitTexts.back().assign(quantity.units->texts, quantity.units->texts + quantity.units->count);
            Entry(quantity.name).field = &quantity;
            if (quantity.unitOption) {
                Meaning &unit = Entry(quantity.unitOption);
                // Quantities may share one unit option. The first of them keeps it, and its unit
                // list is the one values are matched against.
                if (!unit.unit)
                    unit.unit = &quantity;
            }
        }
        for (const ProgramOption &option : ProgramOptions)
            if (option.scopes & AfterCommand)
                Entry(option.name).program = &option;
        // A command with nothing to choose between has no --compute, and the option is then
        // unknown there.
        if (!ComputableNames(of).empty())
            Entry("compute").compute = true;
    }

    // Finds the entry for a name or adds an empty one, so one name collects all its meanings in a
    // single entry. The reference lasts only until the next call, which may grow the vector and
    // move its entries; the constructor finishes with each before asking for another.
    Meaning &Entry(std::string_view name)
    {
        for (Meaning &meaning : meanings)
            if (meaning.name == name)
                return meaning;
        meanings.emplace_back();
        meanings.back().name = name;
        return meanings.back();
    }

    // The whole name must match; abbreviations are not accepted. The pointer stays good because
    // the list no longer changes once the constructor is done.
    const Meaning *Find(std::string_view name) const
    {
        for (const Meaning &meaning : meanings)
            if (meaning.name.size() == name.size() && meaning.name == name)
                return &meaning;
        return nullptr;
    }
};

// Builds a command's tables on first use and keeps them until the program ends. The command must
// be an element of the CommandList() array itself, not a copy, because its distance from the start
// of that array picks the slot.
const CommandOptions &OptionsOf(const Command &command)
{
    static std::vector<std::unique_ptr<CommandOptions>> made(CommandCount());
    std::unique_ptr<CommandOptions> &options = made[&command - CommandList()];
    if (!options)
        options.reset(new CommandOptions(command));
    return *options;
}

// Printable shortens and escapes the text before the quotes go on, so even a cut text is shown
// with its closing quote.
std::string Quoted(std::string_view text)
{
    return "'" + Printable(text) + "'";
}

// One option word split: its name, and its value when written with "=".
struct OptionWord {
    std::string_view name;
    std::string_view value;
    // Tells "--format=", which gives an empty value, from "--format", whose value is the next
    // word.
    bool inlineValue = false;
};

// The option the words hold at i, long or one-letter; false with the
// message when the word is not an option.
bool ReadOptionWord(const std::vector<std::string_view> &words, size_t i, bool optionsEnded, OptionWord &word,
                    std::string &error)
{
    std::string_view argument = words[i];
    // An empty word and a lone "-" are too short to be options. After "--" every word ends up
    // here, since no plain arguments are taken.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
        error = "unexpected argument " + Quoted(argument);
        return false;
    }
    // One-letter options stand alone: "-h" matches, while "-hx" does not. The long name is handed
    // back, so callers look up long names only. Whether the option is allowed in this place is
    // left to their lookup.
    if (argument[1] != '-') {
        const ProgramOption *letter = nullptr;
        for (const ProgramOption &option : ProgramOptions)
            if (option.letter && argument.size() == 2 && argument[1] == option.letter)
                letter = &option;
        if (!letter) {
            error = "unknown option " + Quoted(argument);
            return false;
        }
        word.name = letter->name;
        word.inlineValue = false;
        return true;
    }
    // Only the first "=" splits the word, so a value may contain others: in "--sweep=a=1:2:3" it
    // is found at 7, the name is the 5 characters from 2, "sweep", and the value is "a=1:2:3".
    size_t equals = argument.find('=');
    word.name = argument.substr(2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
    word.inlineValue = equals != std::string_view::npos;
    word.value = word.inlineValue ? argument.substr(equals + 1) : std::string_view();
    return true;
}

// An option right after one that needs a value means the value was left
// out; "--inductance=--x" is the way to give such a text.
bool TakeValue(const std::vector<std::string_view> &words, size_t &i, OptionWord &word, std::string &error)
{
    if (word.inlineValue)
        return true;
    // Only a double dash counts as the next option, so "-5" is accepted as a value. Advancing i
    // makes the caller's loop skip the word used up here.
    if (i + 1 < words.size() && words[i + 1].compare(0, 2, "--") != 0) {
        word.value = words[++i];
        return true;
    }
    error = "option '--" + std::string(word.name) + "' needs a value";
    return false;
}

// Help is all there is to do: whatever follows is a mistake.
bool TakeHelp(const std::vector<std::string_view> &words, size_t i, const OptionWord &word, std::string &error)
{
    if (word.inlineValue) {
        error = "option '--" + std::string(word.name) + "' takes no value";
        return false;
    }
    // Options before the help are fine, as in "--format csv --help"; any word after it is refused,
    // even a valid option.
    if (i + 1 < words.size()) {
        error = "unexpected argument " + Quoted(words[i + 1]) + " after '--" + std::string(word.name) + "'";
        return false;
    }
    return true;
}

// A chart is of one sweep: batch writes the other formats.
bool TakeFormat(std::string_view value, Format &format, bool batch, std::string &error)
{
    // ReadFormat has already stored Svg by the time batch refuses it, so a false return means the
    // format must not be used.
    if (ReadFormat(value, format) && !(batch && format == Format::Svg))
        return true;
    error = batch && value == "svg"
                ? "--format svg draws one sweep, not a batch"
                : "unknown format " + Quoted(value) + "; use text, csv" + (batch ? " or json" : ", json or svg");
    return false;
}

}  // namespace

// Puts every setting back to its default and takes a new serial, so that nothing from an earlier
// parse remains. ParseOptions does not do this itself: it adds to the lists it finds.
void Request::Clear()
{
    command = nullptr;
    help = false;
    format = Format::Text;
    formatGiven = false;
    computeRadio = 0;
    fields.clear();
    units.clear();
    sweeps.clear();
    steps = 0;
    xScale = yScale = Scale::Unset;
    serial = NewSerial();
}

// Numbers start at 1 and each call gives the next one.
uint64_t NewSerial()
{
    static uint64_t serials = 0;
    return ++serials;
}

// Names match exactly, including case. On failure the format is left as it was.
bool ReadFormat(std::string_view text, Format &format)
{
    static const struct {
        const char *name;
        Format format;
    } formats[] = {{"text", Format::Text}, {"csv", Format::Csv}, {"json", Format::Json}, {"svg", Format::Svg}};
    for (const auto &entry : formats)
        if (text == entry.name) {
            format = entry.format;
            return true;
        }
    return false;
}

// The limit counts bytes of the argument, not of the result: 64 bytes that all need escaping give
// 256 characters, and then the dots.
std::string Printable(std::string_view argument)
{
    std::string shown;
    size_t length = argument.size() > ShownLength ? ShownLength : argument.size();
    for (size_t i = 0; i < length; i++) {
        // As a plain char, a byte from 0x80 up could be negative and would print as more than two
        // hex digits.
        unsigned char c = static_cast<unsigned char>(argument[i]);
        // Doubling the backslash keeps a typed "\x0a" distinct from an escaped newline.
        if (c == '\\') {
            shown += "\\\\";
        } else if (c < 0x20 || c >= 0x7f) {
            char escaped[8];
            snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (length < argument.size())
        shown += "...";
    return shown;
}

// The format keeps the caller's value unless --format is given, and the last one given wins. Help
// ends the parse with true and help set.
bool ParseBatchOptions(const std::vector<std::string_view> &words, Format &format, bool &help, std::string &error)
{
    help = false;
    for (size_t i = 0; i < words.size(); i++) {
        OptionWord word;
        if (!ReadOptionWord(words, i, false, word, error))
            return false;
        const ProgramOption *option = ProgramOptionNamed(word.name, AfterBatch);
        if (!option) {
            error = "unknown option " + Quoted(words[i]);
            return false;
        }
        if (option->which == OptionName::Help) {
            // One result serves both purposes: valid help gives true twice, and misused help gives
            // false twice, with the message already set.
            help = TakeHelp(words, i, word, error);
            return help;
        }
        if (!TakeValue(words, i, word, error) || !TakeFormat(word.value, format, true, error))
            return false;
    }
    return true;
}

// Reads the words from left to right and stops at the first error, which leaves the request partly
// filled. A repeated --format, --steps or scale replaces the earlier one, while fields, units and
// sweeps are added in the order given.
bool ParseOptions(const Command &command, const std::vector<std::string_view> &words, Request &request,
                  std::string &error)
{
    request.command = &command;
    const CommandOptions &options = OptionsOf(command);
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); i++) {
        // A "--" with nothing after it is accepted. The words after one go to ReadOptionWord,
        // which refuses them.
        if (!optionsEnded && words[i] == "--") {
            optionsEnded = true;
            continue;
        }
        OptionWord word;
        if (!ReadOptionWord(words, i, optionsEnded, word, error))
            return false;
        auto option = [&word] { return "--" + std::string(word.name); };

        // Stands in for a name not found, so the tests below need no null checks.
        static const Meaning None;
        const Meaning *meaning = options.Find(word.name);
        if (!meaning)
            meaning = &None;
        const ProgramOption *programOption = meaning->program;
        if (programOption && programOption->which == OptionName::Help) {
            if (!TakeHelp(words, i, word, error))
                return false;
            request.help = true;
            // Help skips the sweep and chart checks at the end, but errors in the words before it
            // have already been reported.
            return true;
        }
        const Quantity *field = meaning->field;
        const Quantity *unit = meaning->unit;
        bool compute = meaning->compute;
        if (!field && !unit && !compute && !programOption) {
            error = "unknown option " + Quoted(option());
            return false;
        }
        if (!TakeValue(words, i, word, error))
            return false;
        std::string_view value = word.value;

        if (programOption && programOption->which == OptionName::Format) {
            if (!TakeFormat(value, request.format, false, error))
                return false;
            request.formatGiven = true;
        } else if (programOption && programOption->which == OptionName::Sweep) {
            // The sweep is parsed in place, in the entry just added.
            request.sweeps.emplace_back();
            if (!ParseSweep(command, value, request.sweeps.back(), error))
                return false;
        } else if (programOption && programOption->which == OptionName::Steps) {
            if (!ReadSteps(value, request.steps)) {
                error = "option --steps takes a whole number of steps from 1 to " + std::to_string(StepsLimit) +
                        ", not " + Quoted(value);
                return false;
            }
        } else if (programOption &&
                   (programOption->which == OptionName::XScale || programOption->which == OptionName::YScale)) {
            if (!ReadScale(value, programOption->which == OptionName::XScale ? request.xScale : request.yScale)) {
                error = "unknown scale " + Quoted(value) + " for " + option() + "; use linear, log or auto";
                return false;
            }
        } else if (field) {
            // A field holds 63 characters; more would be cut where the user
            // cannot see it. Invisible format characters do not count: the
            // field takes them out as it is typed into.
            if (value.size() > FieldTextSize - 1) {
                // The removal works in place, so it is done on a copy that serves only for
                // measuring; the request gets the value as typed. A value of 66 bytes that loses 3
                // has 63 left and passes.
                std::string kept(value);
                kept.resize(RemoveInvisibleFormatCharacters(&kept[0], kept.size()));
                if (kept.size() > FieldTextSize - 1) {
                    error = "the value of option " + option() + " is longer than the " +
                            std::to_string(FieldTextSize - 1) + " characters a field holds";
                    return false;
                }
            }
            request.fields.push_back({field->field, value});
        } else if (unit) {
            const UnitList &units = *unit->units;
            // The unit points into the command's own quantities, so the subtraction gives that
            // quantity's index.
            const std::vector<std::string_view> &texts = options.unitTexts[unit - command.quantities];
            int index = 0;
            while (index < units.count && value != texts[index])
                index++;
            if (index == units.count) {
                error =
                    "unknown unit " + Quoted(value) + " for " + option() + "; use " + Alternatives(UnitTexts(units));
                return false;
            }
            request.units.push_back({unit->unitControl, index});
        } else {
            // Zero means no match: a quantity without a button cannot be chosen, even when its
            // name is right.
            int radio = 0;
            for (int q = 0; q < command.count; q++)
                if (command.quantities[q].button && value == options.names[q])
                    radio = command.quantities[q].button;
            if (!radio) {
                error = "cannot compute " + Quoted(value) + "; use " + Alternatives(ComputableNames(command));
                return false;
            }
            request.computeRadio = radio;
        }
    }
    // These checks wait for the last word because options may come in any order: --steps may stand
    // before or after the sweep it belongs to. The chart is checked only once the sweeps are
    // resolved.
    return ResolveSweeps(request, error) && CheckChart(request, error);
}
