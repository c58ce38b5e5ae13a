#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "document/CVexmorDoc.h"
#include "document/GearingFile.h"
#include "framework/CArchive.h"
#include "framework/CArchiveException.h"
#include "framework/CMemFile.h"
#include "support/TempFolder.h"

namespace {

TEST(CVexmorDoc, NewDocumentIsTheDefaultRecord) {
    VehicleSpec old;
    old.m_gear3 = 1.5;
    old.m_vehicleName = "old";
    CVexmorDoc doc;
    doc.SetRecord(old);
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.Record().m_gear3, 0.0);
    EXPECT_TRUE(doc.Record().m_vehicleName.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST(CVexmorDoc, SerializeStoresAndLoadsTheRecord) {
    VehicleSpec record;
    record.m_gear1 = 2.846;
    record.m_tireWidth = 180;
    record.m_vehicleName = "隼";
    CVexmorDoc saved;
    saved.SetRecord(record);
    CMemFile file;
    CArchive store(file, CArchive::store);
    saved.Serialize(store);

    CMemFile input(file.Bytes());
    CArchive load(input, CArchive::load);
    CVexmorDoc loaded;
    loaded.Serialize(load);
    EXPECT_EQ(loaded.Record().m_gear1, 2.846);
    EXPECT_EQ(loaded.Record().m_tireWidth, 180.0);
    EXPECT_EQ(loaded.Record().m_vehicleName, "隼");
}

TEST(CVexmorDoc, LoadEndingInTheNameHasAlreadySetEveryNumber) {
    // The caller resets the document after a failed open because of this.
    std::vector<std::uint8_t> bytes(120, 0x00);
    const double two = 2.0;
    std::memcpy(bytes.data() + 112, &two, 8); // m_driveTeeth, the last number
    bytes.push_back(0x05);                    // a name of five bytes that never arrive
    CMemFile input(bytes);
    CArchive load(input, CArchive::load);
    VehicleSpec kept;
    kept.m_vehicleName = "kept";
    CVexmorDoc doc;
    doc.SetRecord(kept);
    EXPECT_THROW(doc.Serialize(load), CArchiveException);
    EXPECT_EQ(doc.Record().m_driveTeeth, 2.0);
    EXPECT_EQ(doc.Record().m_vehicleName, "kept");
}

BikeExtras RolloutOnly(double mm) {
    BikeExtras extras;
    extras.tyreRolloutMm = mm;
    return extras;
}

// The document's sidecar, as the document manager drives it: open, then the path; save, then
// the path.
class CVexmorDocSidecar : public testing::Test {
protected:
    void SetUp() override {
        const auto bytes = WriteGearingFile(VehicleSpec{});
        std::ofstream(m_bike, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    }
    void WriteSidecar(const std::string& text) {
        std::ofstream(m_bike + ".json", std::ios::binary) << text;
    }
    std::string SidecarText(const std::string& gearingPath) {
        const auto bytes = ReadBytes(gearingPath + ".json");
        return {bytes.begin(), bytes.end()};
    }
    void Open() {
        ASSERT_FALSE(m_doc.OnOpenDocument(m_bike));
        m_doc.SetPathName(m_bike);
    }
    void Save(const std::string& path) {
        ASSERT_FALSE(m_doc.OnSaveDocument(path));
        m_doc.SetPathName(path);
    }

    TempFolder m_folder;
    std::string m_bike = m_folder / "bike.vxm";
    CVexmorDoc m_doc;
};

TEST_F(CVexmorDocSidecar, OpenLoadsTheExtrasAndNewClearsThem) {
    WriteSidecar(R"({"chain": {"links": 112}, "engine": {}})");
    Open();
    ASSERT_TRUE(m_doc.Extras().chain);
    EXPECT_EQ(m_doc.Extras().chain->links, 112);
    EXPECT_TRUE(m_doc.TakeSidecarMessage().empty());
    m_doc.OnNewDocument();
    EXPECT_TRUE(m_doc.Extras().Empty());
}

TEST_F(CVexmorDocSidecar, SaveWritesTheSidecarOnlyOnceExtrasWereEdited) {
    const std::string before = R"({"chain": {"links": 112}})";
    WriteSidecar(before);
    Open();
    Save(m_bike);
    EXPECT_EQ(SidecarText(m_bike), before);

    BikeExtras extras = m_doc.Extras();
    extras.tyreRolloutMm = 1950;
    m_doc.SetModifiedFlag(false);
    m_doc.SetExtras(extras);
    EXPECT_TRUE(m_doc.IsModified());
    Save(m_bike);
    EXPECT_EQ(BikeSidecar::Read(m_bike + ".json").sidecar.Extras(), extras);
}

TEST_F(CVexmorDocSidecar, SaveAsCopiesTheSidecarAlong) {
    WriteSidecar(R"({"chain": {"links": 112}, "engine": {"x": 1}})");
    Open();
    const std::string other = m_folder / "other.vxm";
    Save(other);
    const auto copied = BikeSidecar::Read(other + ".json");
    EXPECT_EQ(copied.sidecar.Extras(), m_doc.Extras());
    EXPECT_EQ(copied.sidecar.Root().at("engine").at("x"), 1);
}

// A ride log kept beside the bike still names the same log from a copy saved elsewhere.
TEST_F(CVexmorDocSidecar, SaveAsElsewhereKeepsTheRideLogTheSame) {
    WriteSidecar(R"({"ride": {"log": "rides/lap.csv"}})");
    Open();
    std::filesystem::create_directory(m_folder / "copies");
    const std::string copy = m_folder / "copies/bike.vxm";
    Save(copy);
    EXPECT_EQ(BikeSidecar::Read(copy + ".json").sidecar.Extras().rideLog,
              m_folder / "rides/lap.csv");
    EXPECT_EQ(m_doc.Extras().rideLog, m_folder / "rides/lap.csv");
    EXPECT_EQ(SidecarText(m_bike), R"({"ride": {"log": "rides/lap.csv"}})") << "left as it was";
}

TEST(RideLogAfterMove, StaysRelativeWhereItCanAndBecomesAbsoluteWhereItCannot) {
    const struct {
        const char* kept;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"rides/lap.csv", "/bikes/mt07.vxm", "/bikes/other.vxm", "rides/lap.csv"},
        {"rides/lap.csv", "/bikes/mt07.vxm", "/bikes/old/mt07.vxm", "/bikes/rides/lap.csv"},
        {"rides/lap.csv", "/bikes/mt07/bike.vxm", "/bikes/bike.vxm", "mt07/rides/lap.csv"},
        {"/logs/lap.csv", "/bikes/mt07.vxm", "/elsewhere/mt07.vxm", "/logs/lap.csv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RideLogAfterMove(c.kept, c.from, c.to), c.expected) << c.to;
}

TEST_F(CVexmorDocSidecar, UnreadableSidecarIsReportedOnceAndNeverWrittenUnlessReplaced) {
    const std::string broken = "{\"chain\": {\"links\": 112,}}";
    WriteSidecar(broken);
    Open();
    EXPECT_TRUE(m_doc.Extras().Empty());
    EXPECT_TRUE(m_doc.SidecarRefused());
    EXPECT_NE(m_doc.TakeSidecarMessage().find(m_bike + ".json"), std::string::npos);
    EXPECT_TRUE(m_doc.TakeSidecarMessage().empty());
    Save(m_bike);
    Save(m_folder / "copy.vxm");
    EXPECT_EQ(SidecarText(m_bike), broken);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "copy.vxm.json"));

    m_doc.SetExtras(RolloutOnly(2000));
    EXPECT_FALSE(m_doc.SidecarRefused());
    Save(m_bike);
    EXPECT_EQ(BikeSidecar::Read(m_bike + ".json").sidecar.Extras().tyreRolloutMm, 2000);
}

TEST_F(CVexmorDocSidecar, AFailedSidecarWriteFailsTheSaveNamingTheSidecar) {
    m_doc.SetExtras(RolloutOnly(2000));
    std::filesystem::create_directory(m_bike + ".json");
    const auto message = m_doc.OnSaveDocument(m_bike);
    ASSERT_TRUE(message);
    EXPECT_NE(message->find(m_bike + ".json"), std::string::npos) << *message;
}

} // namespace
