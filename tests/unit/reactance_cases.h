// The two reactance pages' controls, unit indexes, worked examples and errors
// (page_tables.h): the unit tests run them on the in-memory page, the
// end-to-end tests in the real window.
#pragma once

#include "page_tables.h"

namespace {

// Supplies the cases for two pages that share one set of controls, so a single list of ids serves
// both tables. PageCases types a row's texts into frequency, component and reactance in that
// order, chooses its unit indexes, computes, and compares the written text, the focus or the
// error. The enumerators repeat names from resonance_cases.h in the same unnamed namespace, so one
// source file cannot include both headers.
enum {
    // Computing the reactance ends with the focus on the component field. The capacitive value is
    // 1/(2πfC): 7 mHz and 100 pf give 1/(6.283 × 7e6 × 1e-10) = 227.3709 Ohms.
    ReactanceButton = IDC_REACTANCE_REACTANCE_BUTTON,
    // Computing the frequency also ends on the component field.
    FrequencyButton = IDC_REACTANCE_FREQUENCY_BUTTON,
    // Computing the component ends on the frequency field instead, as the component field then
    // holds the result.
    ComponentButton = IDC_REACTANCE_COMPONENT_BUTTON,
    FrequencyField = IDC_REACTANCE_FREQUENCY,
    // "mHz" at index 2 means megahertz: 7 there, 7000 at index 1 and 7000000 at index 0 all give
    // 227.370911 Ohms.
    FrequencyUnit = IDC_REACTANCE_FREQUENCY_UNIT,
    ComponentField = IDC_REACTANCE_COMPONENT,
    // What an index means depends on the page: 1 is pf on the capacitive page and uh on the
    // inductive one. The result is scaled to the chosen unit, so 454.741821 pf is written as
    // 0.000455 when uf is chosen.
    ComponentUnit = IDC_REACTANCE_COMPONENT_UNIT,
    // Zero counts as missing here, just like an empty text, whereas a negative value is accepted
    // and carries its sign into the result.
    ReactanceField = IDC_REACTANCE_REACTANCE,
    ReactanceUnit = IDC_REACTANCE_REACTANCE_UNIT,
    // Not a column of the tables; reactance_test.cpp checks its label, which names the component.
    ComponentGroup = IDC_REACTANCE_COMPONENT_GROUP,
};

// Columns: frequency, the component (capacitance or inductance), reactance;
// units by index: frequency Hz kHz mHz, capacitance uf pf, inductance mh uh,
// reactance Ohms kOhms mOhms.
// clang-format off
const PageTables CapacitiveTables = {
    &CapacitiveReactanceDescription,
    {FrequencyField, ComponentField, ReactanceField},
    {FrequencyUnit, ComponentUnit, ReactanceUnit},
    {
    {{ReactanceButton, {"7",       "100",   ""},      {2,        1,        0}},        {{ReactanceField, "227.370911"}},      ComponentField},
    {{ReactanceButton, {"7000",    "100",   ""},      {1,        1,        0}},        {{ReactanceField, "227.370911"}},      ComponentField},
    {{ReactanceButton, {"7000000", "100",   ""},      {0,        1,        0}},        {{ReactanceField, "227.370911"}},      ComponentField},
    {{ReactanceButton, {"7",       "100",   ""},      {2,        1,        1}},        {{ReactanceField, "0.227371"}},        ComponentField},
    {{FrequencyButton, {"",        "100",   "50"},    {2,        1,        0}},        {{FrequencyField, "31.831928"}},       ComponentField},
    {{FrequencyButton, {"",        "100",   "50"},    {0,        1,        0}},        {{FrequencyField, "31831928.000000"}}, ComponentField},
    {{ComponentButton, {"7",       "",      "50"},    {2,        1,        0}},        {{ComponentField, "454.741821"}},      FrequencyField},
    {{ComponentButton, {"7",       "",      "50"},    {2,        0,        0}},        {{ComponentField, "0.000455"}},        FrequencyField},
    {{ReactanceButton, {"1",       "0.001", ""},      {KeepUnit, KeepUnit, KeepUnit}}, {{ReactanceField, "159.159622"}},      ComponentField},
    {{ReactanceButton, {"7",       "100",   ""},      {2,        1,        2}},        {{ReactanceField, "0.000227"}},        ComponentField},
    // negative values pass the checks and give the sign of the formula
    {{ReactanceButton, {"-7",      "100",   ""},      {2,        1,        0}},        {{ReactanceField, "-227.370911"}},     ComponentField},
    // beyond single precision once rounded, and an entered value that reads as infinite
    {{FrequencyButton, {"",        "1e-30", "1e-10"}, {2,        0,        0}},        {{FrequencyField, "inf"}},             ComponentField},
    {{ReactanceButton, {"1e39",    "100",   ""},      {2,        1,        0}},        {{ReactanceField, "0.000000"}},        ComponentField},
    {{ReactanceButton, {"7000",    "100",   ""},      {1,        1,        1}},        {{ReactanceField, "0.227371"}},        ComponentField},
    },
    {
    // all reads come first: reactance, component, frequency
    {{FrequencyButton, {"",    "",      "abc"}, {}}, "Invalid reactance value entered",   ReactanceField},
    {{FrequencyButton, {"",    "x",     "abc"}, {}}, "Invalid reactance value entered",   ReactanceField},
    {{FrequencyButton, {"",    "abc",   ""},    {}}, "Invalid capacitance value entered", ComponentField},
    {{ReactanceButton, {"abc", "",      ""},    {}}, "Invalid frequency value entered",   FrequencyField},
    // then the missing values: component, frequency, reactance
    {{FrequencyButton, {"",    "",      ""},    {}}, "Capacitance value missing",         ComponentField},
    {{ReactanceButton, {"",    "",      ""},    {}}, "Capacitance value missing",         ComponentField},
    {{ComponentButton, {"",    "",      ""},    {}}, "Frequency value missing",           FrequencyField},
    {{FrequencyButton, {"",    "100",   "0"},   {}}, "Reactance value missing",           ReactanceField},
    {{ReactanceButton, {"0",   "100",   ""},    {}}, "Frequency value missing",           FrequencyField},
    {{ReactanceButton, {"7",   "1e-50", ""},    {}}, "Capacitance value missing",         ComponentField},
    },
};

// The reactance is 2πfL with 2π taken as 6.283: 1 mHz and 0.001 mh give 6.283000, where a fuller π
// would show 6.283185. That row uses KeepUnit and so depends on the units set at creation. 500
// Ohms and 0.0005 mOhms give 7957.981934 and 7957.982422, neighbouring floats, because the entry
// is rounded to single precision before scaling. 1e39 reads as infinite, and infinity divided by
// infinity is nan. Error rows leave the unit list empty, so the drop-downs also stay as created.
const PageTables InductiveTables = {
    &InductiveReactanceDescription,
    {FrequencyField, ComponentField, ReactanceField},
    {FrequencyUnit, ComponentUnit, ReactanceUnit},
    {
    {{ReactanceButton, {"7", "10",    ""},       {2,        1,        0}},        {{ReactanceField, "439.809998"}},  ComponentField},
    {{FrequencyButton, {"",  "10",    "500"},    {1,        1,        0}},        {{FrequencyField, "7957.981934"}}, ComponentField},
    {{ComponentButton, {"7", "",      "500"},    {2,        1,        0}},        {{ComponentField, "11.368546"}},   FrequencyField},
    {{ComponentButton, {"7", "",      "500"},    {2,        0,        0}},        {{ComponentField, "0.011369"}},    FrequencyField},
    {{ReactanceButton, {"1", "0.001", ""},       {KeepUnit, KeepUnit, KeepUnit}}, {{ReactanceField, "6.283000"}},    ComponentField},
    {{ReactanceButton, {"7", "0.01",  ""},       {2,        0,        1}},        {{ReactanceField, "0.439810"}},    ComponentField},
    // "mOhms" are megohms; 0.0005 is single precision before its factor
    {{FrequencyButton, {"",  "10",    "0.0005"}, {1,        1,        2}},        {{FrequencyField, "7957.982422"}}, ComponentField},
    {{ComponentButton, {"7", "",      "-500"},   {2,        1,        0}},        {{ComponentField, "-11.368546"}},  FrequencyField},
    {{FrequencyButton, {"",  "1e39",  "1e39"},   {2,        1,        0}},        {{FrequencyField, "nan"}},         ComponentField},
    },
    {
    {{FrequencyButton, {"",    "abc", ""}, {}}, "Invalid inductance value entered", ComponentField},
    {{ComponentButton, {"   ", "",    ""}, {}}, "Invalid frequency value entered",  FrequencyField},
    {{FrequencyButton, {"",    "",    ""}, {}}, "Inductance value missing",         ComponentField},
    {{ReactanceButton, {"",    "10",  ""}, {}}, "Frequency value missing",          FrequencyField},
    {{ComponentButton, {"7",   "",    ""}, {}}, "Reactance value missing",          ReactanceField},
    {{ReactanceButton, {"7",   "-0",  ""}, {}}, "Inductance value missing",         ComponentField},
    {{ReactanceButton, {"7",   "x",   ""}, {}}, "Invalid inductance value entered", ComponentField},
    {{ReactanceButton, {"",    "",    ""}, {}}, "Inductance value missing",         ComponentField},
    {{ComponentButton, {"7",   "",    "0"}, {}}, "Reactance value missing",          ReactanceField},
    },
};
// clang-format on

}  // namespace
