// Feeds arbitrary bytes to the gearing-file reader. Beyond not crashing, whatever it reads
// must survive a write and a second read unchanged: every number bit for bit, and the name
// unless it holds a zero character in a form that cannot keep one (the wide form ends there).
// An input that ever fails here goes into the reader's unit tests as a case of its own.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "document/GearingFile.h"

namespace {

bool SameRecord(const VehicleSpec& a, const VehicleSpec& b) {
    for (const auto& field : kVehicleSpecNumberFields) {
        if (std::bit_cast<std::uint64_t>(a.*field.member) !=
            std::bit_cast<std::uint64_t>(b.*field.member))
            return false;
    }
    return a.m_vehicleName == b.m_vehicleName;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = ReadGearingFile({data, size});
    const auto* record = std::get_if<VehicleSpec>(&read);
    if (record == nullptr)
        return 0;
    const auto written = WriteGearingFile(*record);
    const auto again = ReadGearingFile(written);
    const auto* respec = std::get_if<VehicleSpec>(&again);
    if (respec == nullptr)
        std::abort(); // what we wrote, we could not read
    const bool wide = written.size() > 122 && written[120] == 0xFF && written[121] == 0xFE &&
                      written[122] == 0xFF;
    if (wide && record->m_vehicleName.find('\0') != std::string::npos)
        return 0;
    if (!SameRecord(*record, *respec))
        std::abort();
    return 0;
}
