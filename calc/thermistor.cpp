// An NTC thermistor by its B equation: R = R25 e^(B (1/(T + 273.15) - 1/298.15)),
// T in degrees Celsius. R comes out in whatever unit R25 was given in.
#include "calculators.h"
#include "exp_log.h"

// Solves the B equation for resistance, temperature or B, whichever button is checked, with the
// resistance at 25 °C always an input. The given fields are read first, and a failed read returns
// 0 before anything is written. The three cases are rearrangements of one equation and share the
// same kelvin offset and reciprocal reference temperature, so a change to either constant affects
// them all.
static const char Title[] = "Thermistor";

namespace {

// The order must match the rows of the table below, which is indexed by these names.
enum Quantity { R25, Beta, Temperature, Resistance };

}  // namespace

// No units: the resistance comes out in whatever unit R25 was given in.
// clang-format off
static const QuantityDescription Quantities[] = {
//   name           field                        unit  unit name  units    default
//   button                                initial  missing                      invalid
    {"r25",         IDC_THERMISTOR_R25,          0,    nullptr,   nullptr, 0,
     0,                                    nullptr, "Resistance at T0 missing",  "Invalid Resistance at T0 entered", nullptr},
    {"beta",        IDC_THERMISTOR_BETA,         0,    nullptr,   nullptr, 0,
     IDC_THERMISTOR_BETA_BUTTON,           nullptr, "B value missing",           "Invalid B value entered",          nullptr},
    {"temperature", IDC_THERMISTOR_TEMPERATURE,  0,    nullptr,   nullptr, 0,
     IDC_THERMISTOR_TEMPERATURE_BUTTON,    nullptr, "Temperature value missing", "Invalid temperature entered",      nullptr},
    {"resistance",  IDC_THERMISTOR_RESISTANCE,   0,    nullptr,   nullptr, 0,
     IDC_THERMISTOR_RESISTANCE_BUTTON,     nullptr, "Resistance value missing",  "Invalid resistance value entered", nullptr},
};
// clang-format on

static const double Kelvin = 273.15;                       // 0 °C in kelvin
static const double ReciprocalT0 = 0.0033540164346805303;  // 1 / 298.15, the reciprocal of 25 °C in kelvin

// Resistance is checked at the start, in agreement with defaultTarget in the description.
static void CreateThermistorPage(const Page &page)
{
    CheckButton(page, Quantities[Resistance].button);
    FocusControl(page, Quantities[R25].field);
}

int ComputeThermistor(const Page &page)
{
    // Resistance is also what gets computed if neither of the other buttons is checked.
    Quantity target = IsButtonChecked(page, Quantities[Beta].button)          ? Beta
                      : IsButtonChecked(page, Quantities[Temperature].button) ? Temperature
                                                                              : Resistance;

    float r25 = 0, temperature = 0, resistance = 0, beta = 0;
    // The reads stop at the first failure, so one bad field is dealt with at a time, in this
    // order. The target's field is left unread.
    if (!ReadGivenField(page, Quantities[R25], Title, r25) ||
        (target != Temperature && !ReadGivenField(page, Quantities[Temperature], Title, temperature)) ||
        (target != Resistance && !ReadGivenField(page, Quantities[Resistance], Title, resistance)) ||
        (target != Beta && !ReadGivenField(page, Quantities[Beta], Title, beta)))
        return 0;

    double t = temperature, r = resistance, r0 = r25;

    switch (target) {
    case Resistance:
        // Above 25 °C the bracket is negative for a positive B, so resistance falls. With 10000 at
        // 25 °C, B 3950 and T 50, the exponent is about -1.025 and the result about 3588.
        WriteResultField(page, Quantities[Resistance].field,
                         ExpRounded(((1.0 / (t + Kelvin)) - ReciprocalT0) * beta) * r0, "%lf");
        break;
    case Temperature:
        // The logarithm needs a positive ratio. When both resistances are equal it is 0 and the
        // result is 25 °C.
        WriteResultField(page, Quantities[Temperature].field,
                         (1.0 / ((LnRounded(r / r0) / beta) + ReciprocalT0)) - Kelvin, "%f");
        break;
    case Beta:
        // The temperature has to differ from 25 °C, since the divisor is the distance between the
        // two reciprocals and shrinks to about zero there.
        WriteResultField(page, Quantities[Beta].field,
                         static_cast<float>(LnRounded(r / r0) / ((1.0 / (t + Kelvin)) - ReciprocalT0)), "%f");
        break;
    case R25:  // always given
        break;
    }
    // Focus goes to the B field whichever quantity was computed.
    FocusControl(page, Quantities[Beta].field);
    return 1;
}

const CalculatorPage ThermistorPage = {CreateThermistorPage, ComputeThermistor};

const PageDescription ThermistorDescription = {
    .name = "thermistor",
    .title = Title,
    .calculator = &ThermistorPage,
    .pageText = nullptr,
    .labels = nullptr,
    .labelCount = 0,
    .quantities = Quantities,
    .quantityCount = CountOf(Quantities),
    .defaultTarget = Resistance,
    .firstField = R25,
};
