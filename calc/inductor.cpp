#include "calculators.h"

// Not built yet: the page shows its bare template.
static void CreateAirInductorPage(const Page &) {}
int ComputeAirInductor(const Page &) { return 0; }
const CalculatorPage AirInductorPage = {CreateAirInductorPage, ComputeAirInductor};
