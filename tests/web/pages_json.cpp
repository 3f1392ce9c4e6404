// The calculator pages as JSON for the browser tests: each page's published
// description (its tab, title, quantities with their controls, units,
// defaults and messages), and random states of it: the button, each field's
// text and each drop-down's unit, with the same state as one line of
// tessaly-calc batch. The thermistor states are those the window is held
// against; the other pages' states are made the same way.
//   pages_json STATES-PER-PAGE OUT.json
#include "page_table.h"
#include "exp_log_cases.h"
#include "json.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

using namespace exp_log_cases;

namespace {

// The page's number is added to this, which gives each page other than the thermistor its own
// repeatable sequence.
const uint64_t PageSeed = 20261224;

// The comma depends on whether anything has been written yet, so items must not be empty: {"",
// "a"} would give just "a". An empty list gives an empty string, which the callers' brackets turn
// into [] or {}.
std::string Join(const std::vector<std::string> &items)
{
    std::string joined;
    for (const std::string &item : items)
        joined += (joined.empty() ? "" : ",") + item;
    return joined;
}

// Only the name is quoted here. The value must already be JSON, so Member("page", "3") gives
// "page":3 and texts have to go through JsonString first.
std::string Member(const char *name, const std::string &value)
{
    return JsonString(name) + ":" + value;
}

// The units and meanings arrays run in parallel, and their index is the number that a state's
// units hold. A quantity without units gets two empty arrays.
std::string QuantityJson(const QuantityDescription &q)
{
    std::vector<std::string> units, meanings;
    for (int i = 0; q.units && i < q.units->count; i++) {
        units.push_back(JsonString(q.units->texts[i]));
        meanings.push_back(JsonString(UnitMeaning(*q.units, i)));
    }
    return "{" +
           Join({Member("name", JsonString(q.name)), Member("field", std::to_string(q.field)),
                 Member("unitControl", std::to_string(q.unitControl)), Member("unitName", JsonString(q.unitName)),
                 Member("units", "[" + Join(units) + "]"), Member("meanings", "[" + Join(meanings) + "]"),
                 Member("defaultUnit", std::to_string(q.defaultUnit)), Member("button", std::to_string(q.button)),
                 Member("initialText", JsonString(q.initialText)), Member("missing", JsonString(q.missing)),
                 Member("invalid", JsonString(q.invalid)), Member("invalidUnits", JsonString(q.invalidUnits))}) +
           "}";
}

// Mostly numbers over many decades, some empty and some unreadable fields.
std::string FieldText(Random &random)
{
    // Of the twenty kinds, one is empty, one is the unreadable "x" and eighteen are numbers, kind
    // 2 being the one that passes true to Decimal.
    unsigned kind = static_cast<unsigned>(random.Next() % 20);
    if (kind == 0)
        return "";
    if (kind == 1)
        return "x";
    return Decimal(random, -3, 6, kind == 2);
}

// Builds the JSON state and the batch line side by side from the same values, so both describe one
// computation. On pages other than the thermistor the draws come in a fixed order, button, texts,
// then units; changing that order or adding a draw changes this state and the later ones of the
// page.
std::string StateJson(const PageDescription &page, Random &random)
{
    std::string line = page.name;
    // Zero stands for no button, both here and in a quantity that cannot be computed.
    int button = 0;
    std::vector<std::string> texts(page.quantityCount);
    if (std::string(page.name) == "thermistor") {
        // The thermistor state comes ready made, with the quantity to compute given by name; the
        // loop turns that name into its button and hands out the texts. A name other than the
        // three tested takes the beta text.
        ThermistorState typed = RandomThermistorState(random);
        for (int q = 0; q < page.quantityCount; q++) {
            std::string name = page.quantities[q].name;
            if (name == typed.computed)
                button = page.quantities[q].button;
            texts[q] = name == "r25"           ? typed.r25
                       : name == "temperature" ? typed.temperature
                       : name == "resistance"  ? typed.resistance
                                               : typed.beta;
        }
    } else {
        // Only quantities with a button can be drawn. With buttons 0, 11 and 12, the choice is
        // between 11 and 12; with none, the button stays 0 and nothing is drawn, which also avoids
        // a remainder by zero.
        std::vector<int> computable;
        for (int q = 0; q < page.quantityCount; q++)
            if (page.quantities[q].button)
                computable.push_back(page.quantities[q].button);
        if (!computable.empty())
            button = computable[random.Next() % computable.size()];
        for (int q = 0; q < page.quantityCount; q++)
            texts[q] = FieldText(random);
    }
    std::vector<std::string> fields, units;
    for (int q = 0; q < page.quantityCount; q++) {
        const QuantityDescription &quantity = page.quantities[q];
        // The first test is needed because quantities without a button hold 0 and would otherwise
        // all match a button of 0.
        if (button && quantity.button == button)
            line += std::string(" --compute ") + quantity.name;
    }
    for (int q = 0; q < page.quantityCount; q++) {
        const QuantityDescription &quantity = page.quantities[q];
        // The control's id is quoted because JSON object keys must be strings.
        fields.push_back(JsonString(std::to_string(quantity.field)) + ":" + JsonString(texts[q]));
        // The single quotes keep an empty text as an argument of its own on the line.
        line += std::string(" --") + quantity.name + " '" + texts[q] + "'";
    }
    // A drop-down shared by several quantities is chosen once.
    std::vector<int> chosen;
    for (int q = 0; q < page.quantityCount; q++) {
        const QuantityDescription &quantity = page.quantities[q];
        bool seen = false;
        for (int control : chosen)
            seen |= control == quantity.unitControl;
        // Skips quantities without a drop-down and those whose drop-down was already chosen, so a
        // shared one gets a single option, under the first quantity's unitName. Thermistor states
        // carry no units at all.
        if (!quantity.unitControl || seen || std::string(page.name) == "thermistor")
            continue;
        chosen.push_back(quantity.unitControl);
        // The quantity must have a unit list whenever it has a unit control. The JSON gets this
        // index and the line gets the text at the same index.
        int index = static_cast<int>(random.Next() % static_cast<unsigned>(quantity.units->count));
        units.push_back(JsonString(std::to_string(quantity.unitControl)) + ":" + std::to_string(index));
        line += std::string(" --") + quantity.unitName + "-unit " + quantity.units->texts[index];
    }
    return "{" +
           Join({Member("button", std::to_string(button)), Member("fields", "{" + Join(fields) + "}"),
                 Member("units", "{" + Join(units) + "}"), Member("line", JsonString(line))}) +
           "}";
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: pages_json STATES-PER-PAGE OUT.json\n");
        return 2;
    }
    // A count of 0 still writes the descriptions, with empty states.
    int count = atoi(argv[1]);
    std::vector<std::string> pages;
    for (int number = 0; number < PageCount; number++) {
        // The number indexes PageDescriptions and PageTable alike. Pages without a description are
        // left out, so a page's place in the output can differ from its "page" number.
        const PageDescription *page = PageDescriptions[number];
        if (!page)
            continue;
        std::vector<std::string> quantities, labels, states;
        for (int q = 0; q < page->quantityCount; q++)
            quantities.push_back(QuantityJson(page->quantities[q]));
        for (int l = 0; l < page->labelCount; l++)
            labels.push_back("{" +
                             Join({Member("id", std::to_string(page->labels[l].id)),
                                   Member("text", JsonString(page->labels[l].text))}) +
                             "}");
        // One generator serves all of a page's states, so asking for more states keeps the earlier
        // ones: the first 10 of 20 are the same as a run of 10.
        Random random = {std::string(page->name) == "thermistor" ? ThermistorSeed : PageSeed + number};
        for (int i = 0; i < count; i++)
            states.push_back("\n" + StateJson(*page, random));
        pages.push_back(
            "\n{" +
            Join({Member("page", std::to_string(number)), Member("label", JsonString(PageTable[number].label)),
                  Member("template", JsonString(PageTable[number].templateName)),
                  Member("command", JsonString(page->name)), Member("title", JsonString(page->title)),
                  Member("pageText", JsonString(page->pageText)), Member("labels", "[" + Join(labels) + "]"),
                  Member("quantities", "[" + Join(quantities) + "]"),
                  Member("defaultTarget", std::to_string(page->defaultTarget)),
                  Member("firstField", std::to_string(page->firstField)), Member("states", "[" + Join(states) + "]")}) +
            "}");
    }
    std::string json = "[" + Join(pages) + "]\n";
    FILE *out = fopen(argv[2], "wb");
    // The order of the tests matters: a null stream never reaches fwrite. The result of fclose
    // counts too, since buffered bytes may fail to be written only then.
    if (!out || fwrite(json.data(), 1, json.size(), out) != json.size() || fclose(out) != 0) {
        fprintf(stderr, "pages_json: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
