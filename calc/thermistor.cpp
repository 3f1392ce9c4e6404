// An NTC thermistor by its B equation: R = R25 e^(B (1/(T + 273.15) - 1/298.15)),
// T in degrees Celsius. R comes out in whatever unit R25 was given in.
#include "calculators.h"
#include "exp_log.h"

static const char Title[] = "Thermistor";

namespace {

enum {
    TemperatureButton = 1035,
    ResistanceButton = 1036,
    BetaButton = 1037,
    BetaField = 1038,
    ResistanceField = 1039,
    TemperatureField = 1041,
    R25Field = 1043,
};

enum Quantity { Temperature, Resistance, Beta };

}  // namespace

static const double Kelvin = 273.15;                         // 0 °C in kelvin
static const double ReciprocalT0 = 0.0033540164346805303;   // 1 / 298.15, the reciprocal of 25 °C in kelvin

static void CreateThermistorPage(const Page &page)
{
    CheckButton(page, ResistanceButton);
    FocusControl(page, R25Field);
}

int ComputeThermistor(const Page &page)
{
    Quantity target = IsButtonChecked(page, BetaButton)          ? Beta
                      : IsButtonChecked(page, TemperatureButton) ? Temperature
                                                                 : Resistance;

    float r25 = 0, temperature = 0, resistance = 0, beta = 0;
    if (!ReadGivenField(page, R25Field, Title, "Resistance at T0 missing", "Invalid Resistance at T0 entered", r25))
        return 0;
    if (target != Temperature &&
        !ReadGivenField(page, TemperatureField, Title,
                        "Temperature value missing", "Invalid temperature entered", temperature))
        return 0;
    if (target != Resistance &&
        !ReadGivenField(page, ResistanceField, Title,
                        "Resistance value missing", "Invalid resistance value entered", resistance))
        return 0;
    if (target != Beta && !ReadGivenField(page, BetaField, Title, "B value missing", "Invalid B value entered", beta))
        return 0;

    double t = temperature, r = resistance, r0 = r25;

    switch (target) {
    case Resistance:
        WriteResultField(page, ResistanceField, ExpRounded(((1.0 / (t + Kelvin)) - ReciprocalT0) * beta) * r0, "%lf");
        break;
    case Temperature:
        WriteResultField(page, TemperatureField, (1.0 / ((LnRounded(r / r0) / beta) + ReciprocalT0)) - Kelvin, "%f");
        break;
    case Beta:
        WriteResultField(page, BetaField, static_cast<float>(LnRounded(r / r0) / ((1.0 / (t + Kelvin)) - ReciprocalT0)),
                         "%f");
        break;
    }
    FocusControl(page, BetaField);
    return 1;
}

const CalculatorPage ThermistorPage = {CreateThermistorPage, ComputeThermistor};
