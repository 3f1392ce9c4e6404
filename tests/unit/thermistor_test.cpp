// The thermistor page on an in-memory page: defaults, worked examples, which
// result is rounded to single precision, the order of the reads, and results
// that are not ordinary numbers.
#include "page_harness.h"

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

struct Entries {
    int button;
    const char *r25, *temperature, *resistance, *beta;
};

struct ThermistorMemoryPage : CreatedPage {
    explicit ThermistorMemoryPage(const Entries &entries) : CreatedPage(ThermistorDescription)
    {
        memory.Click(entries.button);
        memory.Type(R25Field, entries.r25);
        memory.Type(TemperatureField, entries.temperature);
        memory.Type(ResistanceField, entries.resistance);
        memory.Type(BetaField, entries.beta);
        memory.focus = 0;
    }
};

TEST(Thermistor, CreationChecksResistanceAndFocusesR25)
{
    CreatedPage created(ThermistorDescription);
    MemoryPage &memory = created.memory;
    EXPECT_TRUE(memory.Checked(ResistanceButton));
    EXPECT_FALSE(memory.Checked(TemperatureButton));
    EXPECT_FALSE(memory.Checked(BetaButton));
    EXPECT_EQ(memory.focus, R25Field);
    for (int field : {R25Field, TemperatureField, ResistanceField, BetaField})
        EXPECT_EQ(memory.Text(field), "");
    EXPECT_EQ(memory.pageText, "");
}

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
    },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Thermistor, PageCases, ::testing::Values(Given(&Tables)));

TEST(Thermistor, WithNoButtonCheckedTheResistanceIsComputed)
{
    ThermistorMemoryPage p({ResistanceButton, "10000", "0", "", "3950"});
    p.memory.controls[ResistanceButton].checked = false;
    EXPECT_EQ(ComputeThermistor(p.page), 1);
    EXPECT_EQ(p.memory.Text(ResistanceField), "33620.603721");
}

}  // namespace
