// The seven calculators. Each page has a creation routine, which sets its
// defaults and focuses its first field, and a compute routine, which OK runs
// and which gives 1 when it wrote its result and 0 otherwise.
#pragma once

#include "page.h"

struct CalculatorPage {
    void (*Create)(const Page &page);
    int (*Compute)(const Page &page);
};

int ComputeResonance(const Page &page);
int ComputeCapacitiveReactance(const Page &page);
int ComputeInductiveReactance(const Page &page);
int ComputeWavelength(const Page &page);
int ComputeAirInductor(const Page &page);
int ComputeToroid(const Page &page);
int ComputeThermistor(const Page &page);

extern const CalculatorPage ResonancePage;
extern const CalculatorPage CapacitiveReactancePage;
extern const CalculatorPage InductiveReactancePage;
extern const CalculatorPage WavelengthPage;
extern const CalculatorPage AirInductorPage;
extern const CalculatorPage ToroidPage;
extern const CalculatorPage ThermistorPage;
