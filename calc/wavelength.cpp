#include "calculators.h"

// Not built yet: the page shows its bare template.
static void CreateWavelengthPage(const Page &) {}
int ComputeWavelength(const Page &) { return 0; }
const CalculatorPage WavelengthPage = {CreateWavelengthPage, ComputeWavelength};
