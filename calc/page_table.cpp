// The pages by number: the tab labels and templates the host shows, and the
// descriptions everything else reads.
#include "page_table.h"

// clang-format off
const PageTableRow PageTable[PageCount] = {
//   tab label                  template      calculator
    {"&About Tessaly",          "ABOUT",      nullptr},
    {"&Resonance",              "RESONANCE",  &ResonancePage},
    {"&Capacitive Reactance",   "REACTANCE",  &CapacitiveReactancePage},
    {"&Inductive Reactance",    "REACTANCE",  &InductiveReactancePage},
    {"&Wavelength",             "WAVELENGTH", &WavelengthPage},
    {"In&ductors (Air)",        "INDUCTOR",   &AirInductorPage},
    {"&Toroids",                "TOROID",     &ToroidPage},
    {"T&hermistors",            "THERMISTOR", &ThermistorPage},
    TESSALY_FIXTURE_PAGE_ROW
};

const PageDescription *const PageDescriptions[PageCount] = {
    nullptr,
    &ResonanceDescription,
    &CapacitiveReactanceDescription,
    &InductiveReactanceDescription,
    &WavelengthDescription,
    &AirInductorDescription,
    &ToroidDescription,
    &ThermistorDescription,
    TESSALY_FIXTURE_PAGE_DESCRIPTION
};
// clang-format on
