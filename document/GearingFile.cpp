#include "document/GearingFile.h"

#include "framework/CArchive.h"
#include "framework/CArchiveException.h"
#include "framework/CMemFile.h"

void SerializeVehicleSpec(CArchive& ar, VehicleSpec& spec) {
    if (ar.IsStoring()) {
        for (const auto& field : kVehicleSpecNumberFields)
            ar << spec.*field.member;
        ar << spec.m_vehicleName;
    } else {
        for (const auto& field : kVehicleSpecNumberFields)
            ar >> spec.*field.member;
        ar >> spec.m_vehicleName;
    }
}

std::vector<std::uint8_t> WriteGearingFile(const VehicleSpec& spec) {
    CMemFile file;
    CArchive ar(file, CArchive::store);
    VehicleSpec copy = spec;
    SerializeVehicleSpec(ar, copy);
    const auto bytes = file.Bytes();
    return {bytes.begin(), bytes.end()};
}

std::variant<VehicleSpec, GearingFileError> ReadGearingFile(std::span<const std::uint8_t> bytes) {
    CMemFile file(bytes);
    CArchive ar(file, CArchive::load);
    VehicleSpec spec;
    try {
        SerializeVehicleSpec(ar, spec);
    } catch (const CArchiveException& e) {
        return e.GetCause() == CArchiveException::endOfFile ? GearingFileError::unexpectedEnd
                                                            : GearingFileError::badFormat;
    }
    return spec;
}
