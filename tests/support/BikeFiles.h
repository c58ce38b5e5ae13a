#pragma once

#include <string>
#include <variant>

#include "document/GearingFile.h"
#include "support/TempFolder.h"

// Writes a gearing file at `path` whose record has `revLimit` and the name "CB"; returns
// `path`. The rev limit tells the files of a test apart.
inline std::string WriteBike(const std::string& path, double revLimit) {
    VehicleSpec record;
    record.m_revLimit = revLimit;
    record.m_vehicleName = "CB";
    WriteBytes(path, WriteGearingFile(record));
    return path;
}

// The rev limit a gearing file holds, or -1 when it holds no record.
inline double RevLimitIn(const std::string& path) {
    const auto read = ReadGearingFile(ReadBytes(path));
    return std::holds_alternative<VehicleSpec>(read) ? std::get<VehicleSpec>(read).m_revLimit : -1;
}
