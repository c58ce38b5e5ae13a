#pragma once

#include <string_view>
#include <vector>

#include "core/TorqueFileReader.h"

// The units a header line (or one column's header) of a torque file names for its values,
// each once: N·m ("Nm", "N·m", "N.m"), lb·ft ("lb·ft", "ft·lb", "lbf·ft", "ft-lbs"), kgf·m
// ("kgf·m", "kg·m", "kgm", as Japanese catalogues give it), kW, PS ("PS", "CV") or
// hp ("hp", "bhp", "whp"), as whole words in any case. Words that name no unit ("Power",
// "rpm", "Torque") name nothing.
std::vector<TorqueColumn> UnitsNamedIn(std::string_view headerLine);

// True when the text calls its values torque ("Torque", "トルク") whether or not it names a
// unit: a torque column without a unit is read as N·m.
bool NamesTorque(std::string_view header);

// True when the text calls its values power ("Power", "Leistung", "出力", "馬力") or names a unit
// of power: a power column without a unit is read only in a unit the rider chooses.
bool NamesPower(std::string_view header);

// True when the text names an engine speed ("rpm", "U/min", "回転").
bool NamesEngineSpeed(std::string_view header);

// Where a header says the curve was measured ("Measured at: rear wheel", "測定位置: 後輪"), or
// Unknown when no line says.
TorqueMeasuredAt MeasuredAtNamedIn(std::string_view headerLine);

// True for the units of torque (N·m, lb·ft, kgf·m), false for those of power.
bool IsTorqueUnit(TorqueColumn unit);
