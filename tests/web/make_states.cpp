// Random states of every calculator page, as JSON for the browser test: the
// button, each field's text and each drop-down's unit, and the same state as
// one line of tessaly-calc batch. The thermistor states are those the window
// is held against; the other pages' states are made the same way.
//   make_states COUNT OUT.json
#include "cli.h"
#include "exp_log_cases.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>

using namespace exp_log_cases;

namespace {

// A fixed seed makes every run produce the same states. Each page adds its own index to it, so the
// pages draw different sequences; the thermistor uses ThermistorSeed instead.
const uint64_t PageSeed = 20261224;

// Quotes the text and escapes only the double quote and the backslash, so a"b becomes "a\"b".
// Control characters go through unchanged, hence callers must pass texts without them.
std::string Json(const std::string &text)
{
    std::string json = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        json += c;
    }
    return json + "\"";
}

// Mostly numbers over many decades, some empty and some unreadable fields.
std::string FieldText(Random &random)
{
    // One draw picks among 20 equal outcomes: 0 gives an empty text, 1 an unreadable one, and the
    // other 18 a number. Outcome 2 differs only in the flag handed to Decimal.
    unsigned kind = static_cast<unsigned>(random.Next() % 20);
    if (kind == 0) return "";
    if (kind == 1) return "x";
    return Decimal(random, -3, 6, kind == 2);
}

// One state in both forms. The strings fields and units hold comma-separated JSON members without
// their braces, which main adds, and line is the batch command. A radio of 0 means that no button
// is chosen.
struct State {
    int radio = 0;
    std::string fields, units, line;
};

// Appends the same text to the JSON and to the command line, which keeps the two forms in step.
// The text stands between single quotes as it is, so an empty one still shows as '' and none may
// contain a single quote.
void AddField(State &state, const Quantity &quantity, const std::string &text)
{
    state.fields +=
        std::string(state.fields.empty() ? "" : ",") + "\"" + std::to_string(quantity.field) + "\":" + Json(text);
    state.line += std::string(" --") + quantity.name + " '" + text + "'";
}

// The order of the draws is part of the result: target, then field texts, then units. Changing it
// changes every state that a given seed yields.
State RandomState(const Command &command, Random &random)
{
    State state;
    state.line = command.name;
    if (std::string(command.name) == "thermistor") {
        ThermistorState typed = RandomThermistorState(random);
        state.radio = typed.button;
        // The shared generator supplies only a button id, so the matching quantity is looked up to
        // name it after --compute.
        for (int q = 0; q < command.count; q++)
            if (command.quantities[q].radio == typed.button)
                state.line += std::string(" --compute ") + command.quantities[q].name;
        for (int q = 0; q < command.count; q++) {
            const Quantity &quantity = command.quantities[q];
            std::string name = quantity.name;
            AddField(state, quantity,
                     name == "r25"           ? typed.r25
                     : name == "temperature" ? typed.temperature
                     : name == "resistance"  ? typed.resistance
                                             : typed.beta);
        }
        return state;
    }
    std::vector<const Quantity *> computable;
    for (int q = 0; q < command.count; q++)
        if (command.quantities[q].radio) computable.push_back(&command.quantities[q]);
    // Also guards the remainder below, which would divide by zero for a page with nothing to
    // choose. Such a page keeps radio 0 and gets no --compute.
    if (!computable.empty()) {
        const Quantity *target = computable[random.Next() % computable.size()];
        state.radio = target->radio;
        state.line += std::string(" --compute ") + target->name;
    }
    // The computed quantity gets a text too, so its old content is part of the state.
    for (int q = 0; q < command.count; q++) AddField(state, command.quantities[q], FieldText(random));
    for (const Quantity *quantity : UnitSelectors(command)) {
        // Yields 0 to count - 1, so each list needs at least one unit. The JSON stores this index,
        // the command line the unit's text.
        int index = static_cast<int>(random.Next() % static_cast<unsigned>(quantity->units->count));
        state.units += std::string(state.units.empty() ? "" : ",") + "\"" + std::to_string(quantity->unitControl) +
                       "\":" + std::to_string(index);
        state.line += std::string(" --") + quantity->unitOption + " " + quantity->units->texts[index];
    }
    return state;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: make_states COUNT OUT.json\n");
        return 2;
    }
    // Text that is not a number gives 0, and the pages are then written with empty state lists.
    int count = atoi(argv[1]);
    std::string json = "[";
    for (int c = 0; c < CommandCount; c++) {
        const Command &command = Commands[c];
        // A generator for each page makes its states independent of the other pages, and a larger
        // COUNT only appends to the same sequence.
        Random random = {std::string(command.name) == "thermistor" ? ThermistorSeed : PageSeed + c};
        json += std::string(c ? "," : "") + "\n{\"command\":" + Json(command.name) +
                ",\"page\":" + std::to_string(c + 1) + ",\"quantities\":[";
        for (int q = 0; q < command.count; q++) {
            const Quantity &quantity = command.quantities[q];
            json += std::string(q ? "," : "") + "{\"name\":" + Json(quantity.name) +
                    ",\"field\":" + std::to_string(quantity.field) +
                    ",\"unitControl\":" + std::to_string(quantity.unitControl) + "}";
        }
        json += "],\"states\":[";
        for (int i = 0; i < count; i++) {
            State state = RandomState(command, random);
            json += std::string(i ? "," : "") + "\n{\"radio\":" + std::to_string(state.radio) + ",\"fields\":{" +
                    state.fields + "},\"units\":{" + state.units + "},\"line\":" + Json(state.line) + "}";
        }
        json += "]}";
    }
    json += "]\n";
    FILE *out = fopen(argv[2], "wb");
    // The result of fclose counts as well, since buffered data may reach the disk only then and
    // fail there.
    if (!out || fwrite(json.data(), 1, json.size(), out) != json.size() || fclose(out) != 0) {
        fprintf(stderr, "make_states: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
