// The control ids of the calculator pages, read by the resource script and by
// every program and test that names a control. Pages reuse numbers, so an id
// means something only on its own page.
#pragma once

// clang-format off

// Resonance
#define IDC_RESONANCE_FREQUENCY_BUTTON      1001
#define IDC_RESONANCE_INDUCTANCE_BUTTON     1002
#define IDC_RESONANCE_CAPACITANCE_BUTTON    1003
#define IDC_RESONANCE_FREQUENCY             1004
#define IDC_RESONANCE_FREQUENCY_UNIT        1005
#define IDC_RESONANCE_INDUCTANCE            1006
#define IDC_RESONANCE_INDUCTANCE_UNIT       1007
#define IDC_RESONANCE_CAPACITANCE           1008
#define IDC_RESONANCE_CAPACITANCE_UNIT      1009

// Capacitive and Inductive Reactance, one template: the component is the
// capacitor or the inductor, and its controls are relabelled at creation.
#define IDC_REACTANCE_REACTANCE_BUTTON      1006
#define IDC_REACTANCE_FREQUENCY_BUTTON      1007
#define IDC_REACTANCE_COMPONENT_BUTTON      1008
#define IDC_REACTANCE_FREQUENCY             1009
#define IDC_REACTANCE_FREQUENCY_UNIT        1010
#define IDC_REACTANCE_COMPONENT             1011
#define IDC_REACTANCE_COMPONENT_UNIT        1012
#define IDC_REACTANCE_REACTANCE             1013
#define IDC_REACTANCE_REACTANCE_UNIT        1014
#define IDC_REACTANCE_COMPONENT_GROUP       1015

// Wavelength: one length unit for the three wavelengths
#define IDC_WAVELENGTH_QUARTER              1019
#define IDC_WAVELENGTH_LENGTH_UNIT          1020
#define IDC_WAVELENGTH_VELOCITY             1023
#define IDC_WAVELENGTH_FREQUENCY            1024
#define IDC_WAVELENGTH_FREQUENCY_UNIT       1025
#define IDC_WAVELENGTH_HALF                 1026
#define IDC_WAVELENGTH_FULL                 1027

// Inductors (Air)
#define IDC_INDUCTOR_LENGTH_BUTTON          1024
#define IDC_INDUCTOR_TURNS_BUTTON           1025
#define IDC_INDUCTOR_INDUCTANCE_BUTTON      1026
#define IDC_INDUCTOR_DIAMETER               1027
#define IDC_INDUCTOR_DIAMETER_UNIT          1028
#define IDC_INDUCTOR_TURNS                  1029
#define IDC_INDUCTOR_LENGTH                 1030
#define IDC_INDUCTOR_LENGTH_UNIT            1031
#define IDC_INDUCTOR_INDUCTANCE             1032
#define IDC_INDUCTOR_INDUCTANCE_UNIT        1033

// Toroids
#define IDC_TOROID_TURNS_BUTTON             1025
#define IDC_TOROID_INDUCTANCE_BUTTON        1026
#define IDC_TOROID_AL_BUTTON                1027
#define IDC_TOROID_TURNS                    1029
#define IDC_TOROID_INDUCTANCE               1032
#define IDC_TOROID_INDUCTANCE_UNIT          1033
#define IDC_TOROID_AL                       1034

// Thermistors
#define IDC_THERMISTOR_TEMPERATURE_BUTTON   1035
#define IDC_THERMISTOR_RESISTANCE_BUTTON    1036
#define IDC_THERMISTOR_BETA_BUTTON          1037
#define IDC_THERMISTOR_BETA                 1038
#define IDC_THERMISTOR_RESISTANCE           1039
#define IDC_THERMISTOR_TEMPERATURE          1041
#define IDC_THERMISTOR_R25                  1043

// clang-format on
