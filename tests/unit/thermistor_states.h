// A thermistor state of exp_log_cases.h computed on an in-memory page.
#pragma once

#include "calculators.h"
#include "exp_log_cases.h"
#include "memory_page.h"

namespace exp_log_cases {

// The text the page writes into the computed quantity's field.
inline std::string PageText(const ThermistorState &state)
{
    MemoryPage memory;
    ThermistorPage.Create(memory.page());
    memory.Click(state.button);
    memory.Type(1043, state.r25);
    memory.Type(1041, state.temperature);
    memory.Type(1039, state.resistance);
    memory.Type(1038, state.beta);
    if (ThermistorPage.Compute(memory.page()) != 1)
        return "no result";
    return memory.Text(state.button == 1035 ? 1041 : state.button == 1036 ? 1039 : 1038);
}

}  // namespace exp_log_cases
