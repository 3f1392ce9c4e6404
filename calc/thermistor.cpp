#include "calculators.h"

// Not built yet: the page shows its bare template.
static void CreateThermistorPage(const Page &) {}
int ComputeThermistor(const Page &) { return 0; }
const CalculatorPage ThermistorPage = {CreateThermistorPage, ComputeThermistor};
