#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "framework/CProfile.h"
#include "support/TempFolder.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ProfileTest : public testing::Test {
protected:
    TempFolder m_folder;
    std::string m_path = m_folder / "Vexmor.ini";
    CProfile m_profile{m_path};
};

struct ReadCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    const char* expected; // nullptr: the default
};

class ProfileReadTest : public ProfileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReadTest, FindsTheValueAsTheProfileFunctionsDo) {
    const ReadCase& c = GetParam();
    WriteText(m_path, c.text);
    EXPECT_EQ(m_profile.GetProfileString(c.section, c.key, "<default>"),
              c.expected ? c.expected : "<default>");
}

const ReadCase kReadCases[] = {
    {"Plain", "[Vexmor]\nBackColor=255\n", "Vexmor", "BackColor", "255"},
    {"SectionAndKeyIgnoreCase", "[VEXMOR]\nbackcolor=1\n", "Vexmor", "BackColor", "1"},
    {"BlanksAroundNamesAndValue", "  [ Vexmor ]  \n  BackColor  =  7  \n", "Vexmor", "BackColor",
     "7"},
    {"SectionNameWithBlanks", "[Recent File List]\nFile1=/a/b.vxm\n", "Recent File List", "File1",
     "/a/b.vxm"},
    {"QuotesStripped", "[S]\nk=\"a b \"\n", "S", "k", "a b "},
    {"UnmatchedQuoteKept", "[S]\nk=\"a\n", "S", "k", "\"a"},
    {"EqualsInValue", "[S]\nk=a=b\n", "S", "k", "a=b"},
    {"EmptyValueIsNotTheDefault", "[S]\nk=\n", "S", "k", ""},
    {"FirstKeyWins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
    {"FirstSectionWins", "[S]\nk=1\n[S]\nk=2\n", "S", "k", "1"},
    {"KeyOnlyInSecondCopyOfSection", "[S]\na=1\n[S]\nk=2\n", "S", "k", nullptr},
    {"CrLfLines", "[S]\r\nk=v\r\n", "S", "k", "v"},
    {"ByteOrderMarkBeforeFirstSection", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
    {"KeyInOtherSection", "[T]\nk=v\n[S]\n", "S", "k", nullptr},
    {"KeyBeforeAnySection", "k=v\n[S]\n", "S", "k", nullptr},
    {"CommentIsNoKey", "[S]\n;k=v\n", "S", "k", nullptr},
    {"MissingSection", "[T]\nk=v\n", "S", "k", nullptr},
    {"GarbledLinesAround", "\x01\x02\xff junk\n[S\nno equals here\n[S]\n\x7fzz\nk=v\n", "S", "k",
     "v"},
    {"Utf8ValuePassesThrough", "[S]\nk=/home/ユーザー/バイク.vxm\n", "S", "k",
     "/home/ユーザー/バイク.vxm"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileReadTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, MissingFileGivesDefaults) {
    EXPECT_EQ(m_profile.GetProfileString("S", "k", "d"), "d");
    EXPECT_EQ(m_profile.GetProfileInt("S", "k", 42), 42);
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

struct IntCase {
    const char* value;
    int expected;
};

class ProfileIntTest : public ProfileTest, public testing::WithParamInterface<IntCase> {};

TEST_P(ProfileIntTest, ReadsTheLeadingDecimalNumber) {
    WriteText(m_path, std::string("[S]\nk=") + GetParam().value + "\n");
    EXPECT_EQ(m_profile.GetProfileInt("S", "k", -99), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileIntTest,
                         testing::Values(IntCase{"16711680", 16711680}, IntCase{"-5", -5},
                                         IntCase{"+3", 3}, IntCase{"12abc", 12}, IntCase{"abc", 0},
                                         IntCase{"", -99}, IntCase{"99999999999", INT_MAX},
                                         IntCase{"-99999999999", INT_MIN}));

struct WriteCase {
    const char* name;
    const char* before; // nullptr: no file
    const char* section;
    const char* key; // nullptr: delete the section
    const char* value;
    const char* after; // nullptr: still no file
};

class ProfileWriteTest : public ProfileTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(ProfileWriteTest, ChangesOnlyWhatItWrites) {
    const WriteCase& c = GetParam();
    if (c.before) {
        WriteText(m_path, c.before);
    }
    const bool ok = c.key ? m_profile.WriteProfileString(c.section, c.key, c.value)
                          : m_profile.DeleteSection(c.section);
    EXPECT_TRUE(ok);
    if (c.after) {
        EXPECT_EQ(ReadText(m_path), c.after);
    } else {
        EXPECT_FALSE(std::filesystem::exists(m_path));
    }
}

const WriteCase kWriteCases[] = {
    {"NewFile", nullptr, "Vexmor", "BackColor", "0", "[Vexmor]\nBackColor=0\n"},
    {"ReplaceKeepsOtherLines", "; colours\n[Vexmor]\nBackColor=1\nLineColor=2\n", "vexmor",
     "backcolor", "3", "; colours\n[Vexmor]\nbackcolor=3\nLineColor=2\n"},
    {"NewKeyAfterLastKeyOfItsSection", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3",
     "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
    {"NewSectionAtTheEnd", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n"},
    {"CrLfFileStaysCrLf", "[A]\r\nx=1\r\n", "A", "x", "2", "[A]\r\nx=2\r\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2", "\xEF\xBB\xBF[A]\nx=2\n"},
    {"GarbledLinesKept", "\x01\xfe junk\n[A\nno equals\n[A]\nx=1\n", "A", "x", "2",
     "\x01\xfe junk\n[A\nno equals\n[A]\nx=2\n"},
    {"DeleteSectionWithItsComments",
     "[A]\nx=1\n[Recent File List]\n; old\nFile1=/a\nFile9=/b\n[B]\n", "recent file list", nullptr,
     nullptr, "[A]\nx=1\n[B]\n"},
    {"DeleteMissingSection", "[A]\nx=1\n", "B", nullptr, nullptr, "[A]\nx=1\n"},
    {"DeleteInMissingFileCreatesNothing", nullptr, "A", nullptr, nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteTest, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, WrittenIntegersAreSignedDecimal) {
    m_profile.WriteProfileInt("S", "k", -16777216);
    EXPECT_EQ(ReadText(m_path), "[S]\nk=-16777216\n");
    EXPECT_EQ(m_profile.GetProfileInt("S", "k", 0), -16777216);
}

TEST_F(ProfileTest, FirstWriteCreatesMissingFolders) {
    CProfile nested(m_folder / "config/vexmor/Vexmor.ini");
    EXPECT_TRUE(nested.WriteProfileString("S", "k", "v"));
    EXPECT_EQ(nested.GetProfileString("S", "k"), "v");
}

TEST_F(ProfileTest, WriteInAFolderThatTakesNoFileFailsQuietly) {
    CProfile unwritable("/proc/self/Vexmor.ini");
    EXPECT_FALSE(unwritable.WriteProfileString("S", "k", "v"));
}

TEST_F(ProfileTest, AFileThatCannotBeReadIsNeverReplaced) {
    std::filesystem::create_directory(m_path); // opens, but reads fail
    EXPECT_FALSE(m_profile.WriteProfileString("S", "k", "v"));
    EXPECT_TRUE(std::filesystem::is_directory(m_path));
    EXPECT_EQ(m_profile.GetProfileString("S", "k", "d"), "d");
}

TEST_F(ProfileTest, WriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
    const std::string target = m_folder / "real.ini";
    WriteText(target, "[S]\nk=1\n");
    std::filesystem::create_symlink(target, m_path);
    EXPECT_TRUE(m_profile.WriteProfileString("S", "k", "2"));
    EXPECT_TRUE(std::filesystem::is_symlink(m_path));
    EXPECT_EQ(ReadText(target), "[S]\nk=2\n");
}

TEST_F(ProfileTest, WriteKeepsTheFilesPermissionsAndLeavesNoTemporaryFile) {
    WriteText(m_path, "[S]\nk=1\n");
    ::chmod(m_path.c_str(), 0640);
    EXPECT_TRUE(m_profile.WriteProfileString("S", "k", "2"));
    struct stat st {};
    ASSERT_EQ(::stat(m_path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(m_folder.Names(), std::vector<std::string>{"Vexmor.ini"});
}

} // namespace
