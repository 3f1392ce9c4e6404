// The Toroid page's controls, unit indexes, worked examples and errors
// (page_tables.h): the unit tests run them on the in-memory page, the
// end-to-end tests in the real window.
#pragma once

#include "page_tables.h"

namespace {

enum {
    TurnsButton = IDC_TOROID_TURNS_BUTTON,
    InductanceButton = IDC_TOROID_INDUCTANCE_BUTTON,
    AlButton = IDC_TOROID_AL_BUTTON,
    TurnsField = IDC_TOROID_TURNS,
    InductanceField = IDC_TOROID_INDUCTANCE,
    InductanceUnit = IDC_TOROID_INDUCTANCE_UNIT,
    AlField = IDC_TOROID_AL,
};

// Inductance units by index.
enum { Mh = 0, Uh = 1 };

// Columns: turns, inductance, AL; the inductance unit by index.
// clang-format off
const PageTables Tables = {
    &ToroidDescription,
    {TurnsField, InductanceField, AlField},
    {InductanceUnit},
    {
    // rounded to single precision: the double would print 110.000002
    {{InductanceButton, {"1000",                  "",        "1.1"},  {Uh}}, {{InductanceField, "110.000000"}},   AlField},
    {{InductanceButton, {"1000",                  "abc",     "1.1"},  {Mh}}, {{InductanceField, "0.110000"}},     AlField},
    {{InductanceButton, {"-10",                   "",        "49"},   {Uh}}, {{InductanceField, "0.490000"}},     AlField},
    {{InductanceButton, {"10",                    "",        "1e39"}, {Uh}}, {{InductanceField, "inf"}},          AlField},
    // not rounded to single precision; the entered 1.1 is
    {{TurnsButton,      {"",                      "110",     "1.1"},  {Uh}}, {{TurnsField,      "999.999989"}},   AlField},
    {{TurnsButton,      {"x",                     "0.11",    "1.1"},  {Mh}}, {{TurnsField,      "999.999986"}},   AlField},
    {{TurnsButton,      {"",                      "1",       "0"},    {Uh}}, {{TurnsField,      "inf"}},          AlField},
    {{TurnsButton,      {"",                      "1",       "-1"},   {Uh}}, {{TurnsField,      "nan"}},          AlField},
    {{TurnsButton,      {"",                      "0",       "0"},    {Uh}}, {{TurnsField,      "nan"}},          AlField},
    {{AlButton,         {"20",                    "1.96",    ""},     {Uh}}, {{AlField,         "49.000001"}},    AlField},
    {{AlButton,         {"-20",                   "1.96",    "?"},    {Uh}}, {{AlField,         "49.000001"}},    AlField},
    {{AlButton,         {"20",                    "0.00196", ""},     {Mh}}, {{AlField,         "49.000001"}},    AlField},
    {{AlButton,         {"3",                     "1",       ""},     {Uh}}, {{AlField,         "1111.111111"}},  AlField},
    {{AlButton,         {"0",                     "1",       ""},     {Uh}}, {{AlField,         "inf"}},          AlField},
    {{AlButton,         {"0",                     "0",       ""},     {Uh}}, {{AlField,         "nan"}},          AlField},
    // 2^-100 turns: AL = 10^4 * 2^200, too wide for 63 characters in fixed point
    {{AlButton,         {"7.888609052210118e-31", "1",       ""},     {Uh}}, {{AlField,         "1.606938e+64"}}, AlField},
    {{InductanceButton, {"1000",                  "",        "1.1"},  {Mh}}, {{InductanceField, "0.110000"}},     AlField},
    },
    {
    {{TurnsButton,      {"",    "",    ""},  {Uh}}, "Inductance value missing",         InductanceField},
    {{TurnsButton,      {"",    "abc", ""},  {Uh}}, "Invalid inductance value entered", InductanceField},
    {{TurnsButton,      {"",    "1",   ""},  {Uh}}, "AL value missing",                 AlField},
    {{TurnsButton,      {"",    "1",   "x"}, {Uh}}, "Invalid AL value entered",         AlField},
    {{InductanceButton, {"",    "",    ""},  {Uh}}, "Turns value missing",              TurnsField},
    {{InductanceButton, {"   ", "",    ""},  {Uh}}, "Invalid turns value entered",      TurnsField},
    {{InductanceButton, {"10",  "",    ""},  {Uh}}, "AL value missing",                 AlField},
    {{AlButton,         {"",    "",    ""},  {Uh}}, "Turns value missing",              TurnsField},
    {{AlButton,         {"10",  "",    ""},  {Mh}}, "Inductance value missing",         InductanceField},
    // the unit comes first in every mode
    {{TurnsButton,      {"",    "",    ""},  {2}},  "Invalid inductance units entered", InductanceUnit},
    {{InductanceButton, {"",    "",    ""},  {2}},  "Invalid inductance units entered", InductanceUnit},
    {{AlButton,         {"",    "",    ""},  {-3}}, "Invalid inductance units entered", InductanceUnit},
    },
};
// clang-format on

}  // namespace
