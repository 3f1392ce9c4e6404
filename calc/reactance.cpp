#include "calculators.h"

// Not built yet: the page shows its bare template.
static void CreateCapacitiveReactancePage(const Page &) {}
int ComputeCapacitiveReactance(const Page &) { return 0; }
const CalculatorPage CapacitiveReactancePage = {CreateCapacitiveReactancePage, ComputeCapacitiveReactance};
// Not built yet: the page shows its bare template.
static void CreateInductiveReactancePage(const Page &) {}
int ComputeInductiveReactance(const Page &) { return 0; }
const CalculatorPage InductiveReactancePage = {CreateInductiveReactancePage, ComputeInductiveReactance};
