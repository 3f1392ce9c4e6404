// A page's quantity by tessaly-calc's name for it, for tests that name the
// quantities they fill.
#pragma once

#include "calculators.h"

#include <string.h>

// The quantity of that name, or nullptr.
inline const QuantityDescription *FindQuantity(const PageDescription &page, const char *name)
{
    for (int i = 0; i < page.quantityCount; i++)
        if (strcmp(page.quantities[i].name, name) == 0)
            return &page.quantities[i];
    return nullptr;
}
