#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/time.h>

#include "framework/CFileException.h"
#include "framework/PreparedFile.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kOld = {'o', 'l', 'd'};
const std::vector<std::uint8_t> kNew = {'n', 'e', 'w', '!'};

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

void SetAge(const std::string& path, std::time_t seconds) {
    const timeval then{std::time(nullptr) - seconds, 0};
    const timeval times[2] = {then, then};
    ASSERT_EQ(::lutimes(path.c_str(), times), 0) << path;
}

TEST(PreparedFile, TwoFilesChangeOnlyAtCommitAndAnUncommittedOneLeavesNothing) {
    TempFolder dir;
    WriteFile(dir / "a", kOld);
    WriteFile(dir / "b", kOld);
    {
        PreparedFile a = PreparedFile::Prepare(dir / "a", kNew);
        std::optional<PreparedFile> b = PreparedFile::Prepare(dir / "b", kNew);
        EXPECT_EQ(ReadBytes(dir / "a"), kOld);
        EXPECT_EQ(ReadBytes(dir / "b"), kOld);
        a.Commit();
        EXPECT_EQ(ReadBytes(dir / "a"), kNew);
        b.reset();
    }
    EXPECT_EQ(ReadBytes(dir / "b"), kOld);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "b"}));
}

TEST(PreparedFile, TaggedFileIsWholeUnderItsTaggedNameOnceReturned) {
    TempFolder dir;
    WriteFile(dir / "side.json", kOld);
    PreparedFile prepared =
        PreparedFile::Prepare(dir / "side.json", kNew, PreparedFile::Links::ownFile, "4-00ff");
    const std::string temporary = prepared.TemporaryPath();
    EXPECT_TRUE(temporary.ends_with(".4-00ff.tmp")) << temporary;
    EXPECT_EQ(ReadBytes(temporary), kNew);
    const auto found = PreparedFile::TemporariesOf(dir / "side.json", PreparedFile::Links::ownFile);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, temporary);
    EXPECT_EQ(found[0].tag, "4-00ff");
    prepared.Commit();
    EXPECT_EQ(ReadBytes(dir / "side.json"), kNew);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"side.json"});
}

// A file of its own never writes through whatever stands at its name: the link is replaced,
// and what it pointed to keeps its bytes.
struct OwnFileCase {
    const char* what;
    void (*place)(const std::string& other, const std::string& name);
};

class OwnFile : public testing::TestWithParam<OwnFileCase> {};

TEST_P(OwnFile, ReplacesTheNameAndLeavesWhatItLinkedTo) {
    TempFolder dir;
    const std::string other = dir / "bike.vxm";
    const std::string name = dir / "bike.vxm.json";
    WriteFile(other, kOld);
    GetParam().place(other, name);
    PreparedFile::Prepare(name, kNew, PreparedFile::Links::ownFile).Commit();
    EXPECT_EQ(ReadBytes(other), kOld);
    EXPECT_EQ(ReadBytes(name), kNew);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
    EXPECT_EQ(fs::hard_link_count(other), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    PreparedFile, OwnFile,
    testing::Values(OwnFileCase{"a symbolic link",
                                [](const std::string& o, const std::string& n) {
                                    fs::create_symlink(fs::path(o).filename(), n);
                                }},
                    OwnFileCase{"a hard link",
                                [](const std::string& o, const std::string& n) {
                                    fs::create_hard_link(o, n);
                                }}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(PreparedFile, FollowedLinkIsKeptAndItsFileReplaced) {
    TempFolder dir;
    WriteFile(dir / "bike.vxm", kOld);
    fs::create_symlink("bike.vxm", dir / "link.vxm");
    PreparedFile::Prepare(dir / "link.vxm", kNew).Commit();
    EXPECT_TRUE(fs::is_symlink(dir / "link.vxm"));
    EXPECT_EQ(ReadBytes(dir / "bike.vxm"), kNew);
}

TEST(PreparedFile, FolderInTheTargetsPlaceFailsBeforeAnythingIsWritten) {
    TempFolder dir;
    fs::create_directory(dir / "side.json");
    EXPECT_THROW(
        PreparedFile::Prepare(dir / "side.json", kNew, PreparedFile::Links::ownFile, "1-2"),
        CFileException);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"side.json"});
}

// Only this program's own temporary files, by their exact name, and only when a day old.
struct StaleCase {
    const char* name;
    std::time_t age;
    bool removed;
};

class StaleTemporaries : public testing::TestWithParam<StaleCase> {};

TEST_P(StaleTemporaries, AreRemovedByNameAndAgeOnly) {
    TempFolder dir;
    WriteFile(dir / "bike.vxm", kOld);
    const std::string path = dir / GetParam().name;
    WriteFile(path, kOld);
    SetAge(path, GetParam().age);
    PreparedFile::RemoveStaleTemporaries(dir / "bike.vxm", PreparedFile::Links::follow,
                                         std::time(nullptr));
    EXPECT_EQ(fs::exists(path), !GetParam().removed);
}

constexpr std::time_t kTwoDays = 2 * 24 * 3600;
constexpr std::time_t kAnHour = 3600;

INSTANTIATE_TEST_SUITE_P(
    PreparedFile, StaleTemporaries,
    testing::Values(StaleCase{".bike.vxm.0123456789ab.tmp", kTwoDays, true},
                    StaleCase{".bike.vxm.0123456789ab.1234-00ff.tmp", kTwoDays, true},
                    StaleCase{".bike.vxm.0123456789ab.tmp", kAnHour, false},
                    StaleCase{".bike.vxm.0123456789AB.tmp", kTwoDays, false},
                    StaleCase{".bike.vxm.012345.tmp", kTwoDays, false},
                    StaleCase{".bike.vxm.swp", kTwoDays, false},
                    StaleCase{"bike.vxm.0123456789ab.tmp", kTwoDays, false},
                    StaleCase{".bike.vxm.0123456789ab.tmp.bak", kTwoDays, false},
                    StaleCase{".bike.vxm.json.0123456789ab.tmp", kTwoDays, false},
                    StaleCase{".other.vxm.0123456789ab.tmp", kTwoDays, false}),
    [](const auto& info) {
        // Names that differ only in their dots are told apart by their place in the list.
        return CaseName(std::string(info.param.name) + (info.param.age > kAnHour ? "Old" : "New")) +
               std::to_string(info.index);
    });

TEST(PreparedFile, StaleTemporaryThatIsNoRegularFileIsLeft) {
    TempFolder dir;
    WriteFile(dir / "bike.vxm", kOld);
    const std::string folder = dir / ".bike.vxm.0123456789ab.tmp";
    fs::create_directory(folder);
    SetAge(folder, kTwoDays);
    const std::string link = dir / ".bike.vxm.ba9876543210.tmp";
    fs::create_symlink("bike.vxm", link);
    SetAge(link, kTwoDays);
    PreparedFile::RemoveStaleTemporaries(dir / "bike.vxm", PreparedFile::Links::follow,
                                         std::time(nullptr));
    EXPECT_TRUE(fs::exists(folder));
    EXPECT_TRUE(fs::is_symlink(link));
}

} // namespace
