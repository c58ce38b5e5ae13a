#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "framework/CProfile.h"
#include "framework/CRecentFileList.h"
#include "support/TempFolder.h"

namespace {

std::vector<std::string> Entries(const CRecentFileList& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetSize(); ++i) {
        entries.push_back(list[i]);
    }
    return entries;
}

CRecentFileList ListOf(const std::vector<std::string>& addedOldestFirst) {
    CRecentFileList list;
    for (const std::string& path : addedOldestFirst) {
        list.Add(path);
    }
    return list;
}

using Paths = std::vector<std::string>;

TEST(RecentFileListTest, StartsEmpty) {
    CRecentFileList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(Entries(list), (Paths{"", "", "", ""}));
}

TEST(RecentFileListTest, NewestComesFirstAndTheFifthPushesTheOldestOut) {
    const auto list = ListOf({"/1", "/2", "/3", "/4", "/5"});
    EXPECT_EQ(Entries(list), (Paths{"/5", "/4", "/3", "/2"}));
}

TEST(RecentFileListTest, AddingAnEntryAgainMovesItUpWithoutLosingAny) {
    auto list = ListOf({"/1", "/2", "/3", "/4"});
    list.Add("/2");
    EXPECT_EQ(Entries(list), (Paths{"/2", "/4", "/3", "/1"}));
    list.Add("/2");
    EXPECT_EQ(Entries(list), (Paths{"/2", "/4", "/3", "/1"}));
}

TEST(RecentFileListTest, PathsDifferingOnlyInCaseAreTwoFiles) {
    const auto list = ListOf({"/a/Bike.vxm", "/a/bike.vxm"});
    EXPECT_EQ(Entries(list), (Paths{"/a/bike.vxm", "/a/Bike.vxm", "", ""}));
}

TEST(RecentFileListTest, RemovingMovesTheLaterEntriesUp) {
    auto list = ListOf({"/1", "/2", "/3"});
    list.Remove(1);
    EXPECT_EQ(Entries(list), (Paths{"/3", "/1", "", ""}));
    list.Remove(0);
    list.Remove(0);
    EXPECT_TRUE(list.IsEmpty());
}

struct DisplayCase {
    const char* name;
    const char* path;
    const char* currentFolder;
    const char* expected;
};

class RecentFileDisplayNameTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(RecentFileDisplayNameTest, ShowsAShortNameForTheMenu) {
    const DisplayCase& c = GetParam();
    const auto list = ListOf({c.path});
    EXPECT_EQ(list.GetDisplayName(0, c.currentFolder), c.expected);
}

const DisplayCase kDisplayCases[] = {
    {"InTheWorkingFolderTheNameAlone", "/opt/vexmor/bike.vxm", "/opt/vexmor", "bike.vxm"},
    {"InASubfolderTheWholePath", "/opt/vexmor/data/bike.vxm", "/opt/vexmor",
     "/opt/vexmor/data/bike.vxm"},
    {"ThirtyCharactersFitWhole", "/home/rider/bikes/abcdefgh.vxm", "/",
     "/home/rider/bikes/abcdefgh.vxm"},
    {"LeadingFoldersGiveWayToDots", "/home/rider/bikes/abcdefghi.vxm", "/",
     "/.../rider/bikes/abcdefghi.vxm"},
    {"AsManyTrailingFoldersAsFit", "/home/rider/some/deep/folder/bike.vxm", "/",
     "/.../some/deep/folder/bike.vxm"},
    {"LongNameAloneNeverCut", "/home/rider/a-very-long-file-name-for-a-bike.vxm", "/",
     "a-very-long-file-name-for-a-bike.vxm"},
    {"CharactersNotBytesAreCounted", "/home/ライダー/バイク/ギア比の設定/ホンダ.vxm", "/",
     "/home/ライダー/バイク/ギア比の設定/ホンダ.vxm"},
    {"AmpersandDoubled", "/tmp/R&D/a&b.vxm", "/", "/tmp/R&&D/a&&b.vxm"},
    {"AmpersandDoubledInTheNameAlone", "/opt/vexmor/a&b.vxm", "/opt/vexmor", "a&&b.vxm"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RecentFileDisplayNameTest, testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RecentFileProfileTest : public testing::Test {
protected:
    TempFolder m_folder;
    std::string m_path = m_folder / "Vexmor.ini";
    CProfile m_profile{m_path};

    void WriteText(const std::string& text) { std::ofstream(m_path) << text; }
};

TEST_F(RecentFileProfileTest, ReadsFileOneToFourAndMissingKeysGiveEmptyEntries) {
    WriteText("[Recent File List]\nfile3=/c\nFile1=/a\nFile5=/e\n");
    CRecentFileList list;
    list.ReadList(m_profile);
    EXPECT_EQ(Entries(list), (Paths{"/a", "", "/c", ""}));
}

TEST_F(RecentFileProfileTest, WriteRebuildsTheSectionDroppingForeignKeysAndEmptyEntries) {
    WriteText("[Recent File List]\nFile1=/old\nFile7=/x\nOther=1\n[Settings]\nPreviewPages=2\n");
    const auto list = ListOf({"/b", "/a"});
    list.WriteList(m_profile);
    EXPECT_EQ(ReadText(m_path),
              "[Settings]\nPreviewPages=2\n[Recent File List]\nFile1=/a\nFile2=/b\n");
}

// A name with a line break would write lines of its own (here a stray section) that every
// later write keeps; such a file is not remembered at all.
TEST_F(RecentFileProfileTest, NameWithALineBreakIsNotRemembered) {
    const auto list = ListOf({"/a", "/tmp/x\n[Vexmor]\nBackColor=1.vxm", "/b\r.vxm", "/c\r\n.vxm"});
    EXPECT_EQ(Entries(list), (Paths{"/a", "", "", ""}));
    list.WriteList(m_profile);
    EXPECT_EQ(ReadText(m_path), "[Recent File List]\nFile1=/a\n");
}

// The settings file's values lose their surrounding blanks: "bike.vxm " would come back as
// "bike.vxm", another file.
TEST_F(RecentFileProfileTest, NameWithABlankAtEitherEndIsNotRemembered) {
    const auto list = ListOf({"/a", "/x/bike.vxm ", "/x/bike.vxm\t", " /x/bike.vxm", "/x/b c.vxm"});
    list.WriteList(m_profile);
    EXPECT_EQ(ReadText(m_path), "[Recent File List]\nFile1=/x/b c.vxm\nFile2=/a\n");
}

TEST_F(RecentFileProfileTest, AnEmptyListWritesNoFile) {
    CRecentFileList().WriteList(m_profile);
    EXPECT_EQ(m_folder.Names(), std::vector<std::string>{});
}

TEST_F(RecentFileProfileTest, RoundTripKeepsOrder) {
    ListOf({"/4", "/3", "/2", "/1"}).WriteList(m_profile);
    CRecentFileList list;
    list.ReadList(m_profile);
    EXPECT_EQ(Entries(list), (Paths{"/1", "/2", "/3", "/4"}));
}

} // namespace
