// The Resonance page's controls, unit indexes, worked examples and errors
// (page_tables.h): the unit tests run them on the in-memory page, the
// end-to-end tests in the real window.
#pragma once

#include "page_tables.h"

namespace {

// Supplies the Resonance page's cases for computing any one of frequency, inductance and
// capacitance from the other two. PageCases enters a row's texts and unit indexes in the column
// order frequency, inductance, capacitance, then compares the result or the message. Reads come
// before the checks for missing values, so an invalid text is reported even when another input is
// empty.
enum {
    // The result is 1/(2π√(LC)) with 2π taken as 6.283: 10 uh and 100 pf give 5033.07 kHz. If both
    // inputs are empty, capacitance is reported before inductance.
    FrequencyButton = IDC_RESONANCE_FREQUENCY_BUTTON,
    // The result is 1/((2πf)²C), so 7 mHz and 100 pf give 5.169753 uh, and -7 gives the same
    // because the frequency is squared. Capacitance is again the first to be reported missing,
    // ahead of frequency.
    InductanceButton = IDC_RESONANCE_INDUCTANCE_BUTTON,
    // The same formula with L in place of C: 7 mHz and 10 uh give 51.697533 pf. Here a missing
    // frequency is reported before a missing inductance.
    CapacitanceButton = IDC_RESONANCE_CAPACITANCE_BUTTON,
    // The typed word "inf" is invalid, although a number too large for a float, such as 1e39, is
    // accepted and reads as infinite.
    FrequencyField = IDC_RESONANCE_FREQUENCY,
    // The unit can decide whether a result fits a float: 1e-35 uh with 1e-35 pf gives about 1.6e40
    // kHz, written as inf, but 1.6e37 mHz, written in full.
    FrequencyUnit = IDC_RESONANCE_FREQUENCY_UNIT,
    // A negative value passes the checks. Paired with a positive capacitance it makes the root
    // undefined and the frequency nan; with both negative the product is positive and the result
    // is ordinary.
    InductanceField = IDC_RESONANCE_INDUCTANCE,
    InductanceUnit = IDC_RESONANCE_INDUCTANCE_UNIT,
    // 1e-50 is too small for a float and becomes 0, so it is reported as missing, not invalid.
    CapacitanceField = IDC_RESONANCE_CAPACITANCE,
    CapacitanceUnit = IDC_RESONANCE_CAPACITANCE_UNIT,
};

// Units by index: frequency Hz kHz mHz, inductance mh uh, capacitance uf pf.
// clang-format off
const PageTables Tables = {
    &ResonanceDescription,
    {FrequencyField, InductanceField, CapacitanceField},
    {FrequencyUnit, InductanceUnit, CapacitanceUnit},
    {
//    computing           frequency inductance capacitance   f  l  c    written                          focus
    {{FrequencyButton,   {"",     "10",    "100"},    {1, 1, 1}}, {{FrequencyField,   "5033.069824"}},                                   CapacitanceField},
    {{FrequencyButton,   {"",     "10",    "100"},    {0, 1, 1}}, {{FrequencyField,   "5033069.500000"}},                                CapacitanceField},
    {{FrequencyButton,   {"",     "10",    "100"},    {2, 1, 1}}, {{FrequencyField,   "5.033070"}},                                      CapacitanceField},
    {{FrequencyButton,   {"",     "0.01",  "0.0001"}, {2, 0, 0}}, {{FrequencyField,   "5.033070"}},                                      CapacitanceField},
    {{InductanceButton,  {"7",    "",      "100"},    {2, 1, 1}}, {{InductanceField,  "5.169753"}},                                      CapacitanceField},
    {{InductanceButton,  {"7000", "",      "100"},    {1, 1, 1}}, {{InductanceField,  "5.169753"}},                                      CapacitanceField},
    {{InductanceButton,  {"7",    "",      "100"},    {2, 0, 1}}, {{InductanceField,  "0.005170"}},                                      CapacitanceField},
    {{CapacitanceButton, {"7",    "10",    ""},       {2, 1, 1}}, {{CapacitanceField, "51.697533"}},                                     InductanceField},
    {{CapacitanceButton, {"7",    "10",    ""},       {2, 1, 0}}, {{CapacitanceField, "0.000052"}},                                      InductanceField},
    // negative values pass the checks; one negative factor under the root is undefined
    {{FrequencyButton,   {"",     "-10",   "-100"},   {1, 1, 1}}, {{FrequencyField,   "5033.069824"}},                                   CapacitanceField},
    {{FrequencyButton,   {"",     "-10",   "100"},    {1, 1, 1}}, {{FrequencyField,   "nan"}},                                           CapacitanceField},
    {{InductanceButton,  {"-7",   "",      "100"},    {2, 1, 1}}, {{InductanceField,  "5.169753"}},                                      CapacitanceField},
    {{CapacitanceButton, {"7",    "-10",   ""},       {2, 1, 1}}, {{CapacitanceField, "-51.697533"}},                                    InductanceField},
    // beyond single precision once rounded: infinite in kHz, finite in mHz
    {{FrequencyButton,   {"",     "1e-35", "1e-35"},  {1, 1, 1}}, {{FrequencyField,   "inf"}},                                           CapacitanceField},
    {{FrequencyButton,   {"",     "1e-35", "1e-35"},  {2, 1, 1}}, {{FrequencyField,   "15915963025804130000000000000000000000.000000"}}, CapacitanceField},
    // an entered value beyond single precision reads as infinite
    {{InductanceButton,  {"7",    "",      "1e39"},   {2, 1, 1}}, {{InductanceField,  "0.000000"}},                                      CapacitanceField},
    },
    {
//    computing           frequency inductance capacitance       message                                 focus
    {{FrequencyButton,   {"",    "abc", ""},      {}}, "Invalid inductance value entered",  InductanceField},
    {{FrequencyButton,   {"",    "",    "abc"},   {}}, "Invalid capacitance value entered", CapacitanceField},
    {{FrequencyButton,   {"",    "",    ""},      {}}, "Capacitance value is missing",      CapacitanceField},
    {{FrequencyButton,   {"",    "0",   "1e-50"}, {}}, "Capacitance value is missing",      CapacitanceField},
    {{FrequencyButton,   {"",    "   ", "100"},   {}}, "Invalid inductance value entered",  InductanceField},
    {{FrequencyButton,   {"",    "",    "100"},   {}}, "Inductance value is missing",       InductanceField},
    {{InductanceButton,  {"",    "",    ""},      {}}, "Capacitance value is missing",      CapacitanceField},
    {{InductanceButton,  {"x",   "",    ""},      {}}, "Invalid frequency value entered",   FrequencyField},
    {{InductanceButton,  {"0",   "",    "100"},   {}}, "Frequency value is missing",        FrequencyField},
    {{CapacitanceButton, {"",    "",    ""},      {}}, "Frequency value is missing",        FrequencyField},
    {{CapacitanceButton, {"7",   "-0",  ""},      {}}, "Inductance value is missing",       InductanceField},
    {{CapacitanceButton, {"inf", "10",  ""},      {}}, "Invalid frequency value entered",   FrequencyField},
    {{InductanceButton,  {"x",   "",    "100"},   {}}, "Invalid frequency value entered",   FrequencyField},
    },
};
// clang-format on

}  // namespace
