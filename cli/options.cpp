// A command's options, read into a request. Nothing is computed here: every
// usage error is found before the page is touched.
#include "cli.h"

#include <stdio.h>

namespace {

// Long enough for any option or unit this program knows, and for a value
// worth reading back in a message.
const size_t ShownLength = 64;

const long StepsLimit = 999999;

bool ReadSteps(const std::string &text, long &steps)
{
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    steps = std::stol(text);
    return steps >= 1 && steps <= StepsLimit;
}

bool TakesNoValue(const std::string &name)
{
    return name == "help";
}

const Quantity *FieldNamed(const Command &command, const std::string &name)
{
    for (int q = 0; q < command.count; q++)
        if (name == command.quantities[q].name)
            return &command.quantities[q];
    return nullptr;
}

const Quantity *UnitNamed(const Command &command, const std::string &name)
{
    for (int q = 0; q < command.count; q++)
        if (command.quantities[q].unitOption && name == command.quantities[q].unitOption)
            return &command.quantities[q];
    return nullptr;
}

}  // namespace

bool ReadFormat(const std::string &text, Format &format)
{
    static const struct {
        const char *name;
        Format format;
    } formats[] = {{"text", Format::Text}, {"csv", Format::Csv}, {"json", Format::Json}};
    for (const auto &entry : formats)
        if (text == entry.name) {
            format = entry.format;
            return true;
        }
    return false;
}

std::string Printable(const std::string &argument)
{
    std::string shown;
    size_t length = argument.size() > ShownLength ? ShownLength : argument.size();
    for (size_t i = 0; i < length; i++) {
        unsigned char c = static_cast<unsigned char>(argument[i]);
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

bool ParseOptions(const Command &command, const std::vector<std::string> &words, Request &request,
                  std::string &error)
{
    request.command = &command;
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); i++) {
        std::string argument = words[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            error = "unexpected argument '" + Printable(argument) + "'";
            return false;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h")
            argument = "--help";
        if (argument[1] != '-') {
            error = "unknown option '" + Printable(argument) + "'";
            return false;
        }

        size_t equals = argument.find('=');
        std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        std::string option = "--" + name;
        bool inlineValue = equals != std::string::npos;

        if (TakesNoValue(name)) {
            if (inlineValue) {
                error = "option '" + option + "' takes no value";
                return false;
            }
            // Help is all there is to do: whatever follows is a mistake.
            if (i + 1 < words.size()) {
                error = "unexpected argument '" + Printable(words[i + 1]) + "' after '" + option + "'";
                return false;
            }
            request.help = true;
            return true;
        }

        const Quantity *field = FieldNamed(command, name);
        const Quantity *unit = UnitNamed(command, name);
        bool compute = name == "compute" && !ComputableNames(command).empty();
        bool own = name == "format" || name == "sweep" || name == "steps";
        if (!field && !unit && !compute && !own) {
            error = "unknown option '" + Printable(option) + "'";
            return false;
        }

        // An option right after one that needs a value means the value was
        // left out; "--inductance=--x" is the way to give such a text.
        std::string value;
        if (inlineValue) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < words.size() && words[i + 1].compare(0, 2, "--") != 0) {
            value = words[++i];
        } else {
            error = "option '" + option + "' needs a value";
            return false;
        }

        if (name == "format") {
            if (!ReadFormat(value, request.format)) {
                error = "unknown format '" + Printable(value) + "'; use text, csv or json";
                return false;
            }
            request.formatGiven = true;
        } else if (name == "sweep") {
            Sweep sweep;
            if (!ParseSweep(command, value, sweep, error))
                return false;
            request.sweeps.push_back(sweep);
        } else if (name == "steps") {
            if (!ReadSteps(value, request.steps)) {
                error = "--steps takes a whole number of steps from 1 to " + std::to_string(StepsLimit) + ", not '" +
                        Printable(value) + "'";
                return false;
            }
        } else if (field) {
            request.fields.push_back({field->field, value});
        } else if (unit) {
            const UnitList &units = *unit->units;
            int index = 0;
            while (index < units.count && value != units.texts[index])
                index++;
            if (index == units.count) {
                error = "unknown unit '" + Printable(value) + "' for " + option + "; use " +
                        Alternatives(UnitTexts(units));
                return false;
            }
            request.units.push_back({unit->unitControl, index});
        } else {
            int radio = 0;
            for (int q = 0; q < command.count; q++)
                if (command.quantities[q].radio && value == command.quantities[q].name)
                    radio = command.quantities[q].radio;
            if (!radio) {
                error = "cannot compute '" + Printable(value) + "'; use " + Alternatives(ComputableNames(command));
                return false;
            }
            request.computeRadio = radio;
        }
    }
    return ResolveSweeps(request, error);
}
