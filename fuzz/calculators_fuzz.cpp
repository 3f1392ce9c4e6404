// Every calculator on an in-memory page, driven by the fuzz bytes as by a
// user: texts of any bytes and length in its fields and the text parts of its
// drop-downs, any selection index (none, in the list, beyond it, far out),
// any checked state of its radio buttons (none, one, several), and OK
// pressed any number of times, so results are read back in. After each OK:
// at most one error box, and only after an error ended the computation; no
// text the computation wrote is over 63 characters; it wrote only fields
// that the page computes into, and none after an error; the focus is on one
// of the page's controls.
#include "page_table.h"
#include "memory_page.h"

#include <limits.h>
#include <stdint.h>
#include <stdlib.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

bool IsIn(const std::vector<int> &ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The controls of a page as its description gives them.
struct PageModel {
    const CalculatorPage *calculator;
    std::vector<int> radios;
    std::vector<int> fields;
    std::vector<int> units;
    std::vector<int> results;  // the fields a computation may write
    int refill;                // a field that an input check may refill before an error, or 0
};

// A computation writes the quantity its button chose; on a page without
// buttons, any field but the one it refills.
PageModel ModelOf(const PageDescription &description)
{
    PageModel model = {description.calculator, {}, {}, {}, {}, 0};
    bool buttons = false;
    for (int i = 0; i < description.quantityCount; i++)
        buttons = buttons || description.quantities[i].button;
    for (int i = 0; i < description.quantityCount; i++) {
        const QuantityDescription &quantity = description.quantities[i];
        model.fields.push_back(quantity.field);
        if (quantity.button)
            model.radios.push_back(quantity.button);
        if (quantity.unitControl && !IsIn(model.units, quantity.unitControl))
            model.units.push_back(quantity.unitControl);
        if (quantity.initialText)
            model.refill = quantity.field;
        if (quantity.button || (!buttons && !quantity.initialText))
            model.results.push_back(quantity.field);
    }
    return model;
}

const std::vector<PageModel> &Models()
{
    static const std::vector<PageModel> models = [] {
        std::vector<PageModel> all;
        for (const PageDescription *description : PageDescriptions)
            if (description)
                all.push_back(ModelOf(*description));
        return all;
    }();
    return models;
}

struct Bytes {
    const uint8_t *data;
    size_t size;
    bool Empty() const { return size == 0; }
    uint8_t Next()
    {
        if (!size)
            return 0;
        --size;
        return *data++;
    }
    std::string Text(size_t length)
    {
        if (length > size)
            length = size;
        std::string text(reinterpret_cast<const char *>(data), length);
        data += length;
        size -= length;
        return text;
    }
};

// An index of each kind a drop-down can be asked to hold.
int SelectionFrom(uint8_t b, int count)
{
    switch (b % 8) {
    case 0:
        return -1;
    case 1:
        return count;
    case 2:
        return count + 1;
    case 3:
        return -2;
    case 4:
        return INT_MIN;
    case 5:
        return INT_MAX;
    default:
        return (b / 8) % (count ? count : 1);
    }
}

void PressOK(const PageModel &model, MemoryPage &memory)
{
    std::map<int, std::string> before;
    for (const auto &control : memory.controls)
        before[control.first] = control.second.text;
    memory.errorBoxes.clear();
    int focus = memory.focus;

    int written = model.calculator->Compute(memory.page());

    size_t boxes = memory.errorBoxes.size();
    if (boxes > 1 || (written && boxes))
        abort();
    for (const auto &control : memory.controls) {
        auto old = before.find(control.first);
        std::string oldText = old == before.end() ? std::string() : old->second;
        if (control.second.text == oldText)
            continue;
        if (control.second.text.size() > FieldTextSize - 1)
            abort();
        bool refilled = control.first == model.refill && oldText.empty();
        if (!refilled && (boxes || !IsIn(model.results, control.first)))
            abort();
    }
    if (memory.focus != focus && !IsIn(model.fields, memory.focus) && !IsIn(model.units, memory.focus))
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Bytes bytes = {data, size};
    const PageModel &model = Models()[bytes.Next() % Models().size()];
    MemoryPage memory;
    model.calculator->Create(memory.page());

    size_t radios = model.radios.size(), fields = model.fields.size(), units = model.units.size();
    bool pressed = false;
    while (!bytes.Empty()) {
        uint8_t op = bytes.Next(), which = bytes.Next();
        switch (op % 6) {
        case 0: {
            size_t length = bytes.Next();
            length = length < 200 ? length : length * 2;
            memory.Type(model.fields[which % fields], bytes.Text(length));
            break;
        }
        case 1:
            if (units) {
                int id = model.units[which % units];
                memory.Choose(id, SelectionFrom(bytes.Next(), static_cast<int>(memory.controls[id].items.size())));
            }
            break;
        case 2:
            if (units)
                memory.Type(model.units[which % units], bytes.Text(bytes.Next()));
            break;
        case 3:
            if (radios)
                memory.Click(model.radios[which % radios]);
            break;
        case 4:
            if (radios)
                memory.controls[model.radios[which % radios]].checked = bytes.Next() & 1;
            break;
        default:
            PressOK(model, memory);
            pressed = true;
            break;
        }
    }
    if (!pressed)
        PressOK(model, memory);
    return 0;
}
