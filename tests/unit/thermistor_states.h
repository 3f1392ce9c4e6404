// A thermistor state of exp_log_cases.h computed on an in-memory page.
#pragma once

#include "calculators.h"
#include "exp_log_cases.h"
#include "find_quantity.h"
#include "memory_page.h"

namespace exp_log_cases {

// The text the page writes into the computed quantity's field.
inline std::string PageText(const ThermistorState &state)
{
    const PageDescription &page = ThermistorDescription;
    const QuantityDescription &computed = *FindQuantity(page, state.computed);
    MemoryPage memory;
    page.calculator->Create(memory.page());
    memory.Click(computed.button);
    memory.Type(FindQuantity(page, "r25")->field, state.r25);
    memory.Type(FindQuantity(page, "temperature")->field, state.temperature);
    memory.Type(FindQuantity(page, "resistance")->field, state.resistance);
    memory.Type(FindQuantity(page, "beta")->field, state.beta);
    if (page.calculator->Compute(memory.page()) != 1)
        return "no result";
    return memory.Text(computed.field);
}

}  // namespace exp_log_cases
