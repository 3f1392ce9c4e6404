#include "calculators.h"

// Not built yet: the page shows its bare template.
static void CreateToroidPage(const Page &) {}
int ComputeToroid(const Page &) { return 0; }
const CalculatorPage ToroidPage = {CreateToroidPage, ComputeToroid};
