// The Wavelength page's controls, unit indexes, worked examples and errors
// (page_tables.h): the unit tests run them on the in-memory page, the
// end-to-end tests in the real window.
#pragma once

#include "page_tables.h"

namespace {

enum {
    QuarterField = IDC_WAVELENGTH_QUARTER,
    LengthUnit = IDC_WAVELENGTH_LENGTH_UNIT,
    VelocityField = IDC_WAVELENGTH_VELOCITY,
    FrequencyField = IDC_WAVELENGTH_FREQUENCY,
    FrequencyUnit = IDC_WAVELENGTH_FREQUENCY_UNIT,
    HalfField = IDC_WAVELENGTH_HALF,
    FullField = IDC_WAVELENGTH_FULL,
};

// Unit indexes: frequency Hz kHz mHz; length meters cm feet/in inches.
enum { Hz, kHz, mHz };
enum { Meters, Centimeters, FeetInches, Inches };

// Columns: frequency, velocity factor, quarter, half and full wave; the
// frequency and length units by index. A frequency gives the three
// wavelengths (the quarter wave's text is not read then); none gives the
// frequency of the first wavelength filled in.
// clang-format off
const PageTables Tables = {
    &WavelengthDescription,
    {FrequencyField, VelocityField, QuarterField, HalfField, FullField},
    {FrequencyUnit, LengthUnit},
    {
    {{0, {"7",       "1.0",         "abc"}, {mHz, Meters}},      {{FullField, "42.857143"},          {HalfField, "21.428572"},           {QuarterField, "10.714286"}},          FrequencyField},
    {{0, {"3.5",     "1.0",         "abc"}, {mHz, Meters}},      {{FullField, "85.714287"},          {HalfField, "42.857143"},           {QuarterField, "21.428572"}},          FrequencyField},
    {{0, {"3500",    "1.0",         "abc"}, {kHz, Meters}},      {{FullField, "85.714287"},          {HalfField, "42.857143"},           {QuarterField, "21.428572"}},          FrequencyField},
    {{0, {"3500000", "1.0",         "abc"}, {Hz,  Meters}},      {{FullField, "85.714287"},          {HalfField, "42.857143"},           {QuarterField, "21.428572"}},          FrequencyField},
    {{0, {"7abc",    "1.0",         "abc"}, {mHz, Meters}},      {{FullField, "42.857143"},          {HalfField, "21.428572"},           {QuarterField, "10.714286"}},          FrequencyField},
    // centimetres from the rounded metres, times the single-precision 100
    {{0, {"7",       "1.0",         "abc"}, {mHz, Centimeters}}, {{FullField, "4285.714355"},        {HalfField, "2142.857178"},         {QuarterField, "1071.428589"}},        FrequencyField},
    {{0, {"18.068",  "1.0",         "abc"}, {mHz, Centimeters}}, {{FullField, "1660.393921"},        {HalfField, "830.196960"},          {QuarterField, "415.098480"}},         FrequencyField},
    {{0, {"1.9",     "1.0",         "abc"}, {mHz, Centimeters}}, {{FullField, "15789.474609"},       {HalfField, "7894.737305"},         {QuarterField, "3947.368652"}},        FrequencyField},
    {{0, {"7",       "1.0",         "abc"}, {mHz, FeetInches}},  {{FullField, "140' 6.86\""},        {HalfField, "70' 3.43\""},          {QuarterField, "35' 1.71\""}},         FrequencyField},
    {{0, {"7",       "1.0",         "abc"}, {mHz, Inches}},      {{FullField, "1686.86\""},          {HalfField, "843.43\""},            {QuarterField, "421.71\""}},           FrequencyField},
    // negative lengths: whole feet and inches both carry the sign, and a
    // whole of zero shows it on the inches only
    {{0, {"-7",      "1.0",         "abc"}, {mHz, FeetInches}},  {{FullField, "-140' -6.86\""},      {HalfField, "-70' -3.43\""},        {QuarterField, "-35' -1.71\""}},       FrequencyField},
    {{0, {"-3280",   "1.0",         "abc"}, {mHz, FeetInches}},  {{FullField, "0' -3.60\""},         {HalfField, "0' -1.80\""},          {QuarterField, "0' -0.90\""}},         FrequencyField},
    {{0, {"-7",      "1.0",         "abc"}, {mHz, Inches}},      {{FullField, "-1686.86\""},         {HalfField, "-843.43\""},           {QuarterField, "-421.71\""}},          FrequencyField},
    {{0, {"7",       "0",           "abc"}, {mHz, Meters}},      {{FullField, "0.000000"},           {HalfField, "0.000000"},            {QuarterField, "0.000000"}},           FrequencyField},
    {{0, {"7",       "0",           "abc"}, {mHz, FeetInches}},  {{FullField, "0' 0.00\""},          {HalfField, "0' 0.00\""},           {QuarterField, "0' 0.00\""}},          FrequencyField},
    {{0, {"7",       "0",           "abc"}, {mHz, Inches}},      {{FullField, "0.00\""},             {HalfField, "0.00\""},              {QuarterField, "0.00\""}},             FrequencyField},
    {{0, {"7",       "0.66",        "abc"}, {mHz, Meters}},      {{FullField, "28.285715"},          {HalfField, "14.142858"},           {QuarterField, "7.071429"}},           FrequencyField},
    // whole feet beyond a 32-bit int show the feet alone; 984 MHz makes
    // the full wave equal to the velocity factor
    {{0, {"984",     "2147483520",  "abc"}, {mHz, FeetInches}},  {{FullField, "2147483520' 0.00\""}, {HalfField, "1073741760' 0.00\""},  {QuarterField, "536870880' 0.00\""}},  FrequencyField},
    {{0, {"984",     "2147483648",  "abc"}, {mHz, FeetInches}},  {{FullField, "2147483648.00'"},     {HalfField, "1073741824' 0.00\""},  {QuarterField, "536870912' 0.00\""}},  FrequencyField},
    {{0, {"984",     "-2147483648", "abc"}, {mHz, FeetInches}},  {{FullField, "-2147483648.00'"},    {HalfField, "-1073741824' 0.00\""}, {QuarterField, "-536870912' 0.00\""}}, FrequencyField},
    {{0, {"984",     "3000000000",  "abc"}, {mHz, FeetInches}},  {{FullField, "3000000000.00'"},     {HalfField, "1500000000' 0.00\""},  {QuarterField, "750000000' 0.00\""}},  FrequencyField},
    {{0, {"984",     "1e39",        "abc"}, {mHz, FeetInches}},  {{FullField, "inf"},                {HalfField, "inf"},                 {QuarterField, "inf"}},                FrequencyField},
    {{0, {"984",     "-1e39",       "abc"}, {mHz, FeetInches}},  {{FullField, "-inf"},               {HalfField, "-inf"},                {QuarterField, "-inf"}},               FrequencyField},
    {{0, {"1e39",    "1e39",        "abc"}, {mHz, FeetInches}},  {{FullField, "nan"},                {HalfField, "nan"},                 {QuarterField, "nan"}},                FrequencyField},
    {{0, {"1e39",    "1e39",        "abc"}, {mHz, Meters}},      {{FullField, "nan"},                {HalfField, "nan"},                 {QuarterField, "nan"}},                FrequencyField},
    {{0, {"984",     "1e39",        "abc"}, {mHz, Inches}},      {{FullField, "inf\""},              {HalfField, "inf\""},               {QuarterField, "inf\""}},              FrequencyField},
    // below about 0.46 Hz the full wave passes 2^31 feet
    {{0, {"0.4",     "1.0",         "abc"}, {Hz,  FeetInches}},  {{FullField, "2460000000.00'"},     {HalfField, "1230000000' 0.00\""},  {QuarterField, "615000000' 0.00\""}},  FrequencyField},
    {{0, {"", "1.0", "", "", "40"}, {mHz, Meters}}, {{FrequencyField, "7.50"}}, FullField},
    {{0, {"", "1.0", "10", "999", "1"}, {mHz, Meters}}, {{FrequencyField, "7.50"}}, QuarterField},
    {{0, {"", "1.0", "", "20", "1"}, {mHz, Meters}}, {{FrequencyField, "7.50"}}, HalfField},
    {{0, {"", "1.0", "", "20", "abc"}, {mHz, Meters}}, {{FrequencyField, "7.50"}}, HalfField},
    {{0, {"0", "1.0", "", "", "40"}, {mHz, Meters}}, {{FrequencyField, "7.50"}}, FullField},
    {{0, {"-0", "1.0", "", "", "40"}, {mHz, Meters}}, {{FrequencyField, "7.50"}}, FullField},
    {{0, {"1e-50", "1.0", "", "", "40"}, {mHz, Meters}}, {{FrequencyField, "7.50"}}, FullField},
    {{0, {"", "1.0", "", "", "40"}, {kHz, Meters}}, {{FrequencyField, "7500.00"}}, FullField},
    {{0, {"", "0.66", "", "", "40"}, {mHz, Meters}}, {{FrequencyField, "4.95"}}, FullField},
    {{0, {"", "0", "", "", "40"}, {mHz, Meters}}, {{FrequencyField, "0.00"}}, FullField},
    {{0, {"", "1.0", "", "", "-40"}, {mHz, Meters}}, {{FrequencyField, "-7.50"}}, FullField},
    // the single-precision 0.01 and 1/12
    {{0, {"", "1.0", "", "", "1"}, {Hz, Centimeters}}, {{FrequencyField, "30000000670.55"}}, FullField},
    {{0, {"", "1.0", "", "", "1"}, {kHz, Inches}}, {{FrequencyField, "11807999.65"}}, FullField},
    {{0, {"", "1.0", "", "", "12"}, {mHz, Inches}}, {{FrequencyField, "984.00"}}, FullField},
    {{0, {"", "1.0", "", "", "40"}, {Hz, Centimeters}}, {{FrequencyField, "750000044.70"}}, FullField},
    {{0, {"", "1.0", "", "", "40"}, {Hz, Inches}}, {{FrequencyField, "295199985.92"}}, FullField},
    // a feet and inches text reads as its whole feet, an inches text as its number
    {{0, {"", "1.0", "", "", "140' 6.86\""}, {mHz, FeetInches}}, {{FrequencyField, "7.03"}}, FullField},
    {{0, {"", "1.0", "", "", "-140' -6.86\""}, {mHz, FeetInches}}, {{FrequencyField, "-7.03"}}, FullField},
    {{0, {"", "1.0", "", "", "1686.86\""}, {mHz, Inches}}, {{FrequencyField, "7.00"}}, FullField},
    {{0, {"", "1.0", "35", "", ""}, {mHz, FeetInches}}, {{FrequencyField, "7.03"}}, QuarterField},
    // lengths that vanish in their conversion, and a frequency too long for
    // fixed-point text
    {{0, {"", "1.0", "", "", "1e-45"}, {Hz, Centimeters}}, {{FrequencyField, "inf"}}, FullField},
    {{0, {"", "1.0", "", "", "1e-45"}, {Hz, Inches}}, {{FrequencyField, "inf"}}, FullField},
    {{0, {"", "1e38", "", "", "1e-38"}, {Hz, Meters}}, {{FrequencyField, "3.00e+84"}}, FullField},
    },
    {
    {{0, {"abc", "abc", "abc",   "",    ""},   {}}, "Invalid frequency value entered",          FrequencyField},
    {{0, {"   ", "1.0", "",      "",    ""},   {}}, "Invalid frequency value entered",          FrequencyField},
    {{0, {"",    "abc", "abc",   "",    ""},   {}}, "Invalid velocity factor entered",          VelocityField},
    {{0, {"7",   "-",   "",      "",    ""},   {}}, "Invalid velocity factor entered",          VelocityField},
    {{0, {"",    "1.0", "abc",   "20",  "40"}, {}}, "Invalid length value entered (1/4 wave)",  FrequencyField},
    {{0, {"",    "1.0", "   ",   "20",  "40"}, {}}, "Invalid length value entered (1/4 wave)",  FrequencyField},
    {{0, {"",    "1.0", "",      "abc", "40"}, {}}, "Invalid length value entered (1/2 wave)",  FrequencyField},
    {{0, {"0",   "1.0", "",      "",    "x"},  {}}, "Invalid length value entered (full wave)", FrequencyField},
    {{0, {"",    "1.0", "",      "",    ""},   {}}, "Frequency value missing",                  FrequencyField},
    {{0, {"",    "1.0", "0",     "20",  "40"}, {}}, "Frequency value missing",                  FrequencyField},
    {{0, {"",    "1.0", "",      "",    "0"},  {}}, "Frequency value missing",                  FrequencyField},
    {{0, {"",    "1.0", "1e-50", "",    ""},   {}}, "Frequency value missing",                  FrequencyField},
    {{0, {"abc", "",    "",      "",    ""},    {}}, "Invalid frequency value entered",          FrequencyField},
    {{0, {"7",   "x",   "",      "",    ""},    {}}, "Invalid velocity factor entered",          VelocityField},
    {{0, {"",    "1.0", "abc",   "20",  ""},    {}}, "Invalid length value entered (1/4 wave)",  FrequencyField},
    {{0, {"",    "1.0", "",      "abc", ""},    {}}, "Invalid length value entered (1/2 wave)",  FrequencyField},
    {{0, {"",    "1.0", "",      "",    "abc"}, {}}, "Invalid length value entered (full wave)", FrequencyField},
    {{0, {"",    "1.0", "0",     "20",  ""},    {}}, "Frequency value missing",                  FrequencyField},
    },
};
// clang-format on

}  // namespace
