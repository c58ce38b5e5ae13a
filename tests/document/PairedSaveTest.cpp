/*
 * Tests the paired save of a gearing file and its JSON sidecar, which is named by appending .json.
 * A save puts the new gearing file in place before the sidecar. A child killed between the two
 * renames leaves the new gearing file, the old sidecar and one .tmp. The next OnOpenDocument
 * either completes that save or reports it through TakeSidecarMessage and the cut-save reporter.
 * Other tests cover failure before any rename, sidecars linked to the gearing file, removal of
 * stale temporaries, and the tag that ties a temporary to gearing file bytes.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/time.h>
#include <unistd.h>

#include "document/BikeSidecar.h"
#include "document/CVexmorDoc.h"
#include "document/GearingFile.h"
#include "document/PairedSave.h"
#include "support/CaseName.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

VehicleSpec Named(const std::string& name) {
    VehicleSpec record;
    record.m_vehicleName = name;
    return record;
}

// Extras whose only chain value is links. Tests compare these with what open and save produce.
BikeExtras WithLinks(int links) {
    BikeExtras extras;
    extras.chain = ChainExtras{};
    extras.chain->links = links;
    return extras;
}

void SetAge(const std::string& path, std::time_t seconds) {
    // Sets both access and modification times to that many seconds ago. The ASSERT returns only
    // from this helper, and the calling test carries on.
    const timeval then{std::time(nullptr) - seconds, 0};
    const timeval times[2] = {then, then};
    ASSERT_EQ(::utimes(path.c_str(), times), 0) << path;
}

// A bike named "old" whose sidecar holds 112 links; the edit renames it "new" and sets 114.
class PairedSaveTest : public testing::Test {
protected:
    void SetUp() override {
        const auto bytes = WriteGearingFile(Named("old"));
        std::ofstream(m_bike, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        WriteText(m_sidecar, R"({"chain": {"links": 112}})");
    }
    std::string NameOnDisk() const {
        const auto read = ReadGearingFile(ReadBytes(m_bike));
        // An unreadable file gives a marker string, so a failing comparison shows a readable
        // value.
        return std::holds_alternative<VehicleSpec>(read) ? std::get<VehicleSpec>(read).m_vehicleName
                                                         : "(unreadable)";
    }
    std::optional<int> LinksOnDisk() const {
        const auto read = BikeSidecar::Read(m_sidecar);
        const auto& chain = read.sidecar.Extras().chain;
        // Empty when the sidecar has no chain.
        return chain ? chain->links : std::nullopt;
    }
    // The edit saved in a child process that dies between the two renames.
    void SaveDyingBetweenRenames() {
        // A child process is needed because the hook ends the process with _exit, which skips
        // destructors and leaves the disk exactly as the cut left it.
        const std::string out = RunInChild([this] {
            CVexmorDoc doc;
            // OnOpenDocument and OnSaveDocument return a message when they fail, so a non-empty
            // result here means the open failed.
            if (doc.OnOpenDocument(m_bike))
                return std::string("open failed");
            doc.SetPathName(m_bike);
            doc.SetRecord(Named("new"));
            doc.SetExtras(WithLinks(114));
            // The hook ends the child between the two renames. "the save was not cut" is returned
            // only if the hook never runs.
            PairedSave::SetBetweenRenamesHook([] { ::_exit(0); });
            (void)doc.OnSaveDocument(m_bike);
            return std::string("the save was not cut");
        });
        // An empty result shows the child ended inside the hook without returning a string.
        ASSERT_EQ(out, "");
        ASSERT_EQ(NameOnDisk(), "new");
        ASSERT_EQ(LinksOnDisk(), 112); // the mix that the next open must not leave
    }
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        for (const auto& name : m_folder.Names()) {
            if (name.ends_with(".tmp"))
                names.push_back(name);
        }
        return names;
    }

    // Declared first because the members below are built from it and must be initialized after it.
    TempFolder m_folder;
    std::string m_bike = m_folder / "bike.vxm";
    std::string m_sidecar = m_bike + ".json";
};

TEST_F(PairedSaveTest, SaveCutBetweenItsRenamesIsFinishedByTheNextOpen) {
    SaveDyingBetweenRenames();
    ASSERT_EQ(Temporaries().size(), 1u);
    CVexmorDoc doc;
    // The open returns no message and completes the cut save, turning the temporary into the
    // sidecar.
    ASSERT_FALSE(doc.OnOpenDocument(m_bike));
    EXPECT_EQ(doc.TakeSidecarMessage(), "");
    EXPECT_EQ(doc.Extras(), WithLinks(114));
    EXPECT_EQ(LinksOnDisk(), 114);
    EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{"bike.vxm", "bike.vxm.json"}));
}

TEST_F(PairedSaveTest, CutSaveThatCannotBeFinishedSaysTheExtrasAreOlder) {
    SaveDyingBetweenRenames();
    ASSERT_EQ(Temporaries().size(), 1u);
    // Truncated JSON makes the temporary unusable, so the open cannot complete the rename.
    WriteText(m_folder / Temporaries()[0], "{\"chain\": {\"links\": 1"); // no longer whole
    std::vector<std::string> reported;
    CVexmorDoc::SetCutSaveReporter([&](const std::string& m) { reported.push_back(m); });
    CVexmorDoc doc;
    ASSERT_FALSE(doc.OnOpenDocument(m_bike));
    // Reset before the checks, so no later test calls a reporter that captures this test's local
    // vector.
    CVexmorDoc::SetCutSaveReporter({});
    const std::string message = doc.TakeSidecarMessage();
    EXPECT_NE(message.find(m_sidecar + " はギア比ファイルより古い"), std::string::npos) << message;
    // The reporter receives that same message exactly once.
    EXPECT_EQ(reported, std::vector<std::string>{message});
    EXPECT_EQ(doc.Extras(), WithLinks(112));
    EXPECT_EQ(LinksOnDisk(), 112);
}

TEST_F(PairedSaveTest, SidecarOfASaveThatNeverReachedItsGearingFileIsRemovedAtOpen) {
    const std::vector<std::uint8_t> other = WriteGearingFile(Named("never saved"));
    // A temporary whose tag belongs to bytes other than the bike's current file. The open removes
    // it without any message.
    const std::string dead =
        m_folder / (".bike.vxm.json.0123456789ab." + PairedSave::TagFor(other) + ".tmp");
    WriteText(dead, R"({"chain": {"links": 999}})");
    const std::string foreign = m_folder / ".bike.vxm.json.swp";
    // A name outside the temporary pattern, which the open must leave alone.
    WriteText(foreign, "x");
    CVexmorDoc doc;
    ASSERT_FALSE(doc.OnOpenDocument(m_bike));
    EXPECT_EQ(doc.TakeSidecarMessage(), "");
    EXPECT_EQ(doc.Extras(), WithLinks(112));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(foreign));
}

TEST_F(PairedSaveTest, FailureBeforeEitherRenameLeavesBothFilesAsTheyWere) {
    fs::remove(m_sidecar);
    // A folder in place of the sidecar makes writing it fail before either rename.
    fs::create_directory(m_sidecar);
    const auto before = ReadBytes(m_bike);
    CVexmorDoc doc;
    doc.SetRecord(Named("new"));
    doc.SetExtras(WithLinks(114));
    const auto message = doc.OnSaveDocument(m_bike);
    ASSERT_TRUE(message);
    EXPECT_NE(message->find(m_sidecar), std::string::npos) << *message;
    EXPECT_EQ(ReadBytes(m_bike), before);
    EXPECT_TRUE(Temporaries().empty());
}

// The sidecar's name may stand for the gearing file itself: however it does, the extras get
// a file of their own and the bike stays whole.
struct LinkCase {
    const char* what;
    void (*link)(const std::string& bike, const std::string& sidecar);
};

class SidecarLinkedToTheGearingFile : public PairedSaveTest,
                                      public testing::WithParamInterface<LinkCase> {};

TEST_P(SidecarLinkedToTheGearingFile, IsReplacedByAFileOfItsOwnNeverWrittenThrough) {
    fs::remove(m_sidecar);
    GetParam().link(m_bike, m_sidecar);
    CVexmorDoc doc;
    ASSERT_FALSE(doc.OnOpenDocument(m_bike));
    EXPECT_TRUE(doc.SidecarRefused());
    doc.SetExtras(WithLinks(114)); // the rider said Yes to replacing the unreadable extras
    ASSERT_FALSE(doc.OnSaveDocument(m_bike));
    EXPECT_EQ(NameOnDisk(), "old");
    // symlink_status looks at the link itself, so this passes only if the name now holds a regular
    // file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_sidecar)));
    // A count of 1 shows the hard link is gone, so the bike's bytes are no longer reachable
    // through the sidecar's name.
    EXPECT_EQ(fs::hard_link_count(m_bike), 1u);
    EXPECT_EQ(LinksOnDisk(), 114);
}

INSTANTIATE_TEST_SUITE_P(PairedSave, SidecarLinkedToTheGearingFile,
                         testing::Values(LinkCase{"a symbolic link",
                                                  [](const std::string& b, const std::string& s) {
                                                      // The target is relative to the link's folder, so it
                                                      // resolves to the bike beside it.
                                                      fs::create_symlink("bike.vxm", s);
                                                      (void)b;
                                                  }},
                                         LinkCase{"a hard link",
                                                  [](const std::string& b, const std::string& s) {
                                                      fs::create_hard_link(b, s);
                                                  }}),
                         [](const auto& info) { return CaseName(info.param.what); });

// Every save removes what killed saves of either file left more than a day ago, and nothing
// younger or of another program.
struct SaveKind {
    const char* what;
    bool withExtras;
};

class StaleTemporariesBesideASave : public PairedSaveTest,
                                    public testing::WithParamInterface<SaveKind> {};

TEST_P(StaleTemporariesBesideASave, AreRemovedAndOthersLeft) {
    // All three match the temporary patterns of one file or the other, and all are aged two days.
    const std::vector<std::string> stale = {".bike.vxm.0123456789ab.tmp",
                                            ".bike.vxm.json.0123456789ab.tmp",
                                            ".bike.vxm.json.0123456789ab.5-00ff.tmp"};
    // The first is a temporary left young. The second is aged but does not follow the temporary
    // pattern.
    const std::vector<std::string> kept = {".bike.vxm.json.ba9876543210.tmp", ".bike.vxm.swp"};
    for (const auto& name : stale) {
        WriteText(m_folder / name, "x");
        SetAge(m_folder / name, 2 * 24 * 3600);
    }
    for (const auto& name : kept)
        WriteText(m_folder / name, "x");
    // Only the .swp file is aged, so the young temporary is kept because of its age and the other
    // because of its name.
    SetAge(m_folder / kept[1], 2 * 24 * 3600);
    CVexmorDoc doc;
    doc.SetRecord(Named("new"));
    if (GetParam().withExtras)
        doc.SetExtras(WithLinks(114));
    ASSERT_FALSE(doc.OnSaveDocument(m_bike));
    for (const auto& name : stale)
        EXPECT_FALSE(fs::exists(m_folder / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(m_folder / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(PairedSave, StaleTemporariesBesideASave,
                         testing::Values(SaveKind{"the gearing file alone", false},
                                         SaveKind{"with the sidecar", true}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(PairedSave, TagNamesTheSizeAndTheFnv1aHashOfTheBytes) {
    // FNV-1a 64 of "a" is af63dc4c8601ec8c, of nothing its offset basis.
    const std::vector<std::uint8_t> a = {'a'};
    // The tag is the byte count, a dash, and the 64-bit hash as sixteen lower-case hex digits.
    EXPECT_EQ(PairedSave::TagFor(a), "1-af63dc4c8601ec8c");
    EXPECT_EQ(PairedSave::TagFor({}), "0-cbf29ce484222325");
}

} // namespace
