// Opens and saves a gearing file with its sidecar the way the window does, for
// tests/app/save-kill.sh, which kills it at random moments of its saves:
//
//   vexmor_save_driver FILE save   one edit saved: the name "gen N" and N chain links, where N
//                                  is one more than the links the sidecar held
//   vexmor_save_driver FILE loop   the same edit over and over until killed; each save waits
//                                  up to 2 ms between its two renames, so kills land there too
//   vexmor_save_driver FILE show   prints the name in the gearing file and the sidecar's links
//                                  as they are on disk ("-" for none), without opening
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "document/BikeSidecar.h"
#include "document/CVexmorDoc.h"
#include "document/GearingFile.h"
#include "document/PairedSave.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Show(const std::string& file) {
    const auto read = ReadGearingFile(ReadBytes(file));
    const auto sidecar = BikeSidecar::Read(BikeSidecar::PathFor(file));
    const auto& chain = sidecar.sidecar.Extras().chain;
    std::cout << (std::holds_alternative<VehicleSpec>(read)
                      ? std::get<VehicleSpec>(read).m_vehicleName
                      : std::string("(unreadable)"))
              << ' ' << (chain && chain->links ? std::to_string(*chain->links) : "-") << '\n';
    return 0;
}

int SaveOnce(const std::string& file) {
    CVexmorDoc doc;
    if (const auto error = doc.OnOpenDocument(file)) {
        std::cerr << *error << '\n';
        return 1;
    }
    doc.SetPathName(file);
    BikeExtras extras = doc.Extras();
    if (!extras.chain)
        extras.chain = ChainExtras{};
    const int n = extras.chain->links.value_or(0) + 1;
    extras.chain->links = n;
    VehicleSpec record = doc.Record();
    record.m_vehicleName = "gen" + std::to_string(n);
    doc.SetRecord(record);
    doc.SetExtras(extras);
    if (const auto error = doc.OnSaveDocument(file)) {
        std::cerr << *error << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vexmor_save_driver FILE save|loop|show\n";
        return 2;
    }
    const std::string file = argv[1];
    const std::string mode = argv[2];
    if (mode == "show")
        return Show(file);
    if (mode == "save")
        return SaveOnce(file);
    std::mt19937 random(std::random_device{}());
    PairedSave::SetBetweenRenamesHook(
        [&random] { std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000)); });
    for (;;) {
        if (const int status = SaveOnce(file))
            return status;
    }
}
