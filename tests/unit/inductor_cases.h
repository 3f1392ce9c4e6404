// The air-core inductor page's controls, unit indexes, worked examples and errors
// (page_tables.h): the unit tests run them on the in-memory page, the
// end-to-end tests in the real window.
#pragma once

#include "page_tables.h"

namespace {

// Supplies the air-core inductor page's control names and a table of typed inputs with the results
// or messages they must give. A row names the button of the computed quantity, then the four field
// texts and three unit indexes in the order of the two control lists at the head of Tables, so
// reordering a list means reordering every row. Worked examples end with the expected text and a
// field, error rows with the message and a field.
enum {
    // Rows with this button compute the length from turns, inductance and diameter, and report the
    // first bad input in that order. 1 turn, 10 uH and 1 inch give -0.447500: a negative length is
    // a result, not an error.
    LengthButton = IDC_INDUCTOR_LENGTH_BUTTON,
    // Inputs are checked in the order inductance, diameter, length. Diameter 0 gives "inf" and
    // inductance -10 gives "nan", both written to the field without a message.
    TurnsButton = IDC_INDUCTOR_TURNS_BUTTON,
    // Inputs are checked in the order turns, diameter, length. Text in the inductance field
    // doesn't count: with 10 turns, "abc" there and no diameter, the message is about the
    // diameter.
    InductanceButton = IDC_INDUCTOR_INDUCTANCE_BUTTON,
    // An input in every row, as no button here computes it. Zero is accepted: with length 1 the
    // inductance is 0.000000, with length 0 as well it is "nan".
    DiameterField = IDC_INDUCTOR_DIAMETER,
    // First of the three unit columns, and independent of the length's unit: a diameter of 25.4 mm
    // with a length of 2.54 cm gives 1.724138 uH, the same as 1 inch for both.
    DiameterUnit = IDC_INDUCTOR_DIAMETER_UNIT,
    // First text column, and the one quantity without a unit. It also closes every worked example,
    // whichever button is used, while an error row closes with the field its message is about.
    TurnsField = IDC_INDUCTOR_TURNS,
    // Last text column, though the length's unit is the second of the unit columns.
    LengthField = IDC_INDUCTOR_LENGTH,
    // Applies to a computed length as well as a typed one: 100 turns, 526.315796 uH and 2 inches
    // give 1.000000 in inches, 2.540000 in cm and 25.400000 in mm.
    LengthUnit = IDC_INDUCTOR_LENGTH_UNIT,
    // Second text column. The last digits of its expected texts depend on single precision, as
    // 526.315796 shows, so they can't be recomputed in double.
    InductanceField = IDC_INDUCTOR_INDUCTANCE,
    // Third unit column, with its own index list: Mh is 0 like Cm, and Uh is 1 like Mm. Indexes
    // put in the wrong column still compile and just select another unit. Mh in place of Uh turns
    // 1.724138 into 0.001724.
    InductanceUnit = IDC_INDUCTOR_INDUCTANCE_UNIT,
};

// Units by index: dimensions cm mm inches, inductance mh uh.
enum { Cm = 0, Mm = 1, Inches = 2, Mh = 0, Uh = 1 };

// Columns: turns, inductance, diameter, length; the diameter, length and
// inductance units by index.
// clang-format off
const PageTables Tables = {
    &AirInductorDescription,
    {TurnsField, InductanceField, DiameterField, LengthField},
    {DiameterUnit, LengthUnit, InductanceUnit},
    {
    {{InductanceButton, {"10",   "",           "1",     "1"},    {Inches, Inches, Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "1",     "1"},    {Inches, Inches, Mh}}, {{InductanceField, "0.001724"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "2.54",  "2.54"}, {Cm,     Cm,     Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "25.4",  "25.4"}, {Mm,     Mm,     Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "25.4",  "2.54"}, {Mm,     Cm,     Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "1",     "25.4"}, {Inches, Mm,     Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    // rounded to single precision: the double would print 526.315789
    {{InductanceButton, {"100",  "",           "2",     "1"},    {Inches, Inches, Uh}}, {{InductanceField, "526.315796"}},   TurnsField},
    // the field of the computed quantity is not read
    {{InductanceButton, {"10",   "abc",        "1",     "1"},    {Inches, Inches, Uh}}, {{InductanceField, "1.724138"}},     TurnsField},
    // zero is a value, not a missing one
    {{InductanceButton, {"0",    "",           "1",     "1"},    {Inches, Inches, Uh}}, {{InductanceField, "0.000000"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "0",     "1"},    {Inches, Inches, Uh}}, {{InductanceField, "0.000000"}},     TurnsField},
    {{InductanceButton, {"10",   "",           "0",     "0"},    {Inches, Inches, Uh}}, {{InductanceField, "nan"}},          TurnsField},
    // not rounded to single precision: that would print 31.304953
    {{TurnsButton,      {"",     "10",         "1",     "2"},    {Inches, Inches, Uh}}, {{TurnsField,      "31.304952"}},    TurnsField},
    {{TurnsButton,      {"abc",  "0.01",       "1",     "2"},    {Inches, Inches, Mh}}, {{TurnsField,      "31.304951"}},    TurnsField},
    {{TurnsButton,      {"",     "10",         "2.54",  "50.8"}, {Cm,     Mm,     Uh}}, {{TurnsField,      "31.304952"}},    TurnsField},
    {{TurnsButton,      {"",     "10",         "0",     "1"},    {Inches, Inches, Uh}}, {{TurnsField,      "inf"}},          TurnsField},
    {{TurnsButton,      {"",     "-10",        "1",     "2"},    {Inches, Inches, Uh}}, {{TurnsField,      "nan"}},          TurnsField},
    // too wide for 63 characters in fixed point
    {{TurnsButton,      {"",     "1e30",       "1e-40", "1000"}, {Inches, Inches, Uh}}, {{TurnsField,      "2.000011e+57"}}, TurnsField},
    {{LengthButton,     {"100",  "526.315796", "2",     ""},     {Inches, Inches, Uh}}, {{LengthField,     "1.000000"}},     TurnsField},
    {{LengthButton,     {"100",  "526.315796", "2",     "x"},    {Inches, Cm,     Uh}}, {{LengthField,     "2.540000"}},     TurnsField},
    {{LengthButton,     {"100",  "526.315796", "2",     ""},     {Inches, Mm,     Uh}}, {{LengthField,     "25.400000"}},    TurnsField},
    {{LengthButton,     {"100",  "0.5",        "50.8",  ""},     {Mm,     Inches, Mh}}, {{LengthField,     "1.100000"}},     TurnsField},
    // rounded to single precision: the double would print 84664.380667, and 84664.3828125 rounds half up
    {{LengthButton,     {"1000", "3",          "2",     ""},     {Inches, Cm,     Uh}}, {{LengthField,     "84664.382813"}}, TurnsField},
    // too few turns for the inductance: a negative length, no message
    {{LengthButton,     {"1",    "10",         "1",     ""},     {Inches, Inches, Uh}}, {{LengthField,     "-0.447500"}},    TurnsField},
    {{InductanceButton, {"10",   "",           "25.4",  "2.54"}, {Mm,     Cm,     Mh}}, {{InductanceField, "0.001724"}},     TurnsField},
    },
    {
    {{InductanceButton, {"",    "",    "",  ""},    {Inches, Inches, Uh}}, "Turns value missing",              TurnsField},
    {{InductanceButton, {"abc", "",    "",  ""},    {Inches, Inches, Uh}}, "Invalid turns value entered",      TurnsField},
    {{InductanceButton, {"  ",  "",    "",  ""},    {Inches, Inches, Uh}}, "Invalid turns value entered",      TurnsField},
    {{InductanceButton, {"10",  "abc", "",  ""},    {Inches, Inches, Uh}}, "Diameter value missing",           DiameterField},
    {{InductanceButton, {"10",  "",    "d", ""},    {Inches, Inches, Uh}}, "Invalid diameter value entered",   DiameterField},
    {{InductanceButton, {"10",  "",    "1", ""},    {Inches, Inches, Uh}}, "Length value missing",             LengthField},
    {{InductanceButton, {"10",  "",    "1", "-"},   {Inches, Inches, Uh}}, "Invalid length value entered",     LengthField},
    {{TurnsButton,      {"abc", "",    "",  ""},    {Inches, Inches, Uh}}, "Inductance value missing",         InductanceField},
    {{TurnsButton,      {"",    ".e5", "",  ""},    {Inches, Inches, Uh}}, "Invalid inductance value entered", InductanceField},
    {{TurnsButton,      {"",    "10",  "",  ""},    {Inches, Inches, Uh}}, "Diameter value missing",           DiameterField},
    {{TurnsButton,      {"",    "10",  "1", ""},    {Inches, Inches, Uh}}, "Length value missing",             LengthField},
    {{LengthButton,     {"",    "",    "",  "abc"}, {Inches, Inches, Uh}}, "Turns value missing",              TurnsField},
    {{LengthButton,     {"10",  "",    "",  "abc"}, {Inches, Inches, Uh}}, "Inductance value missing",         InductanceField},
    {{LengthButton,     {"10",  "10",  "",  "abc"}, {Inches, Inches, Uh}}, "Diameter value missing",           DiameterField},
    {{InductanceButton, {"10", "",   "",  "1"}, {}}, "Diameter value missing",       DiameterField},
    {{TurnsButton,      {"",   "10", "1", "x"}, {}}, "Invalid length value entered", LengthField},
    },
};
// clang-format on

}  // namespace
