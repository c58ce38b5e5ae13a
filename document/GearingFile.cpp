#include "document/GearingFile.h"

#include "framework/CArchive.h"
#include "framework/CArchiveException.h"
#include "framework/CMemFile.h"

void SerializeVehicleSpec(CArchive& ar, VehicleSpec& record) {
    if (ar.IsStoring()) {
        for (const auto& field : kVehicleSpecNumberFields)
            ar << record.*field.member;
        ar << record.m_vehicleName;
    } else {
        for (const auto& field : kVehicleSpecNumberFields)
            ar >> record.*field.member;
        ar >> record.m_vehicleName;
    }
}

std::vector<std::uint8_t> WriteGearingFile(const VehicleSpec& record) {
    CMemFile file;
    CArchive ar(file, CArchive::store);
    VehicleSpec copy = record;
    SerializeVehicleSpec(ar, copy);
    const auto bytes = file.Bytes();
    return {bytes.begin(), bytes.end()};
}

std::variant<VehicleSpec, GearingFileError> ReadGearingFile(std::span<const std::uint8_t> bytes) {
    CMemFile file(bytes);
    CArchive ar(file, CArchive::load);
    VehicleSpec record;
    try {
        SerializeVehicleSpec(ar, record);
    } catch (const CArchiveException& e) {
        return e.GetCause() == CArchiveException::endOfFile ? GearingFileError::unexpectedEnd
                                                            : GearingFileError::badFormat;
    }
    return record;
}
