#pragma once

// The distance one turn of a wheel covers, from its outer diameter, in the two ways the
// program needs it.
//
// The main window has always rolled its wheel on π as 3.14: its top speed and its chart are
// fixed figures a rider compares with what earlier versions showed, so that relation stays as
// it is, and so does every figure that must equal the main window's (the gear table, the shift
// chart, the sprocket grid's top speeds, the performance model's gearing). Arithmetic that
// stands on its own - a tyre's size, the speedometer's error, a measured roll-out compared with
// a tyre - uses true π.

// The main window's circumference in km for an outer diameter in mm: π as 3.14.
double MainWindowCircumferenceKm(double outerDiameterMm);

// The outer diameter in mm that the main window's relation rolls `circumferenceMm` per turn
// on, so that a measured roll-out gives exactly that distance in every figure built on it.
double MainWindowDiameterRollingMm(double circumferenceMm);

// The circumference in mm of a wheel of outer diameter `outerDiameterMm`, with true π.
double TrueCircumferenceMm(double outerDiameterMm);
