#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/VehicleSpec.h"

class CArchive;

// The gearing file: the fifteen numbers of a VehicleSpec in record order, eight bytes each,
// then the name as a counted string. No header, version or trailer; bytes after the name are
// never read.

// Writes or reads one record through the archive, in the archive's direction. Reading sets
// each field as soon as its bytes are read, so a failure part-way leaves the earlier fields
// changed. Throws what the archive throws.
void SerializeVehicleSpec(CArchive& ar, VehicleSpec& record);

// The file's bytes for `record`.
std::vector<std::uint8_t> WriteGearingFile(const VehicleSpec& record);

// Why plain bytes could not be read as a gearing file.
enum class GearingFileError {
    unexpectedEnd, // the bytes end inside a number, a length prefix or the name
    badFormat,     // a counted string that no writer produces
};

// The record held by `bytes`, or why there is none.
std::variant<VehicleSpec, GearingFileError> ReadGearingFile(std::span<const std::uint8_t> bytes);
