// The Thermistor page's controls, unit indexes, worked examples and errors
// (page_tables.h): the unit tests run them on the in-memory page, the
// end-to-end tests in the real window.
#pragma once

#include "page_tables.h"

namespace {

enum {
    TemperatureButton = IDC_THERMISTOR_TEMPERATURE_BUTTON,
    ResistanceButton = IDC_THERMISTOR_RESISTANCE_BUTTON,
    BetaButton = IDC_THERMISTOR_BETA_BUTTON,
    BetaField = IDC_THERMISTOR_BETA,
    ResistanceField = IDC_THERMISTOR_RESISTANCE,
    TemperatureField = IDC_THERMISTOR_TEMPERATURE,
    R25Field = IDC_THERMISTOR_R25,
};

// Columns: R25, temperature, resistance, B.
// clang-format off
const PageTables Tables = {
    &ThermistorDescription,
    {R25Field, TemperatureField, ResistanceField, BetaField},
    {},
    {
    {{ResistanceButton,  {"10000",       "0",       "",       "3950"},    {}}, {{ResistanceField,  "33620.603721"}},        BetaField},
    {{ResistanceButton,  {"10000",       "100",     "abc",    "3950"},    {}}, {{ResistanceField,  "697.519773"}},          BetaField},
    {{ResistanceButton,  {"10000",       "-40",     "",       "3950"},    {}}, {{ResistanceField,  "401859.724625"}},       BetaField},
    // 1 / (25 + 273.15) is the constant itself: the exponent is zero
    {{ResistanceButton,  {"10000",       "25",      "",       "3950"},    {}}, {{ResistanceField,  "10000.000000"}},        BetaField},
    {{ResistanceButton,  {"10000",       "60",      "",       "0"},       {}}, {{ResistanceField,  "10000.000000"}},        BetaField},
    // -273.15 in single precision leaves 6.1e-6 kelvin
    {{ResistanceButton,  {"10000",       "-273.15", "",       "3950"},    {}}, {{ResistanceField,  "inf"}},                 BetaField},
    {{ResistanceButton,  {"10000",       "-273.15", "",       "-3950"},   {}}, {{ResistanceField,  "0.000000"}},            BetaField},
    // too wide for 63 characters in fixed point
    {{ResistanceButton,  {"10000",       "-250",    "",       "3950"},    {}}, {{ResistanceField,  "2.230440e+72"}},        BetaField},
    // large resistances, where the last digits show the rounding of e^x
    {{ResistanceButton,  {"3.03869e+07", "-29.789", "",       "7518.42"}, {}}, {{ResistanceField,  "8876930018.376389"}},   BetaField},
    {{ResistanceButton,  {"2.39006e+11", "34.394",  "",       "224.86"},  {}}, {{ResistanceField,  "233563026589.140170"}}, BetaField},
    {{TemperatureButton, {"10000",       "",        "10000",  "3950"},    {}}, {{TemperatureField, "25.000000"}},           BetaField},
    // not rounded to single precision: that would print 87.719673
    {{TemperatureButton, {"10000",       "x",       "1000",   "3950"},    {}}, {{TemperatureField, "87.719674"}},           BetaField},
    {{TemperatureButton, {"10000",       "",        "0.0001", "3950"},    {}}, {{TemperatureField, "-1036.831127"}},        BetaField},
    {{TemperatureButton, {"10000",       "",        "0",      "3950"},    {}}, {{TemperatureField, "-273.150000"}},         BetaField},
    {{TemperatureButton, {"0",           "",        "1000",   "3950"},    {}}, {{TemperatureField, "-273.150000"}},         BetaField},
    {{TemperatureButton, {"10000",       "",        "1000",   "0"},       {}}, {{TemperatureField, "-273.150000"}},         BetaField},
    {{TemperatureButton, {"10000",       "",        "-1000",  "3950"},    {}}, {{TemperatureField, "nan"}},                 BetaField},
    {{TemperatureButton, {"0",           "",        "0",      "3950"},    {}}, {{TemperatureField, "nan"}},                 BetaField},
    // rounded to single precision: the double would print 3415.644672
    {{BetaButton,        {"10000",       "100",     "1000",   ""},        {}}, {{BetaField,        "3415.644775"}},         BetaField},
    {{BetaButton,        {"10000",       "25",      "1000",   "b"},       {}}, {{BetaField,        "-inf"}},                BetaField},
    {{BetaButton,        {"10000",       "25",      "10000",  ""},        {}}, {{BetaField,        "nan"}},                 BetaField},
    {{TemperatureButton, {"10000",       "",        "1000",   "3950"},    {}}, {{TemperatureField, "87.719674"}},         BetaField},
    },
    {
    {{ResistanceButton,  {"",   "",    "",    ""},    {}}, "Resistance at T0 missing",         R25Field},
    {{TemperatureButton, {"",   "",    "",    ""},    {}}, "Resistance at T0 missing",         R25Field},
    {{BetaButton,        {"",   "",    "",    ""},    {}}, "Resistance at T0 missing",         R25Field},
    {{ResistanceButton,  {"e5", "",    "",    ""},    {}}, "Invalid Resistance at T0 entered", R25Field},
    {{ResistanceButton,  {"1",  "",    "abc", ""},    {}}, "Temperature value missing",        TemperatureField},
    {{ResistanceButton,  {"1",  "x",   "",    ""},    {}}, "Invalid temperature entered",      TemperatureField},
    {{ResistanceButton,  {"1",  "25",  "",    ""},    {}}, "B value missing",                  BetaField},
    {{ResistanceButton,  {"1",  "25",  "",    "inf"}, {}}, "Invalid B value entered",          BetaField},
    {{TemperatureButton, {"1",  "abc", "",    ""},    {}}, "Resistance value missing",         ResistanceField},
    {{TemperatureButton, {"1",  "",    "-.",  ""},    {}}, "Invalid resistance value entered", ResistanceField},
    {{TemperatureButton, {"1",  "",    "1",   ""},    {}}, "B value missing",                  BetaField},
    {{BetaButton,        {"1",  "",    "",    "x"},   {}}, "Temperature value missing",        TemperatureField},
    {{BetaButton,        {"1",  "25",  "",    "x"},   {}}, "Resistance value missing",         ResistanceField},
    {{ResistanceButton,  {"10000", "", "",    "3950"}, {}}, "Temperature value missing",        TemperatureField},
    {{TemperatureButton, {"10000", "", "abc", "3950"}, {}}, "Invalid resistance value entered", ResistanceField},
    },
};
// clang-format on

}  // namespace
