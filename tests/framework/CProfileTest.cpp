/*
 * Checks the settings-file reader and writer against INI text. Reads cover case-insensitive
 * section and key lookup, first match wins, blanks and matched quotes stripped, and integer
 * parsing clamped to int. Write cases compare the whole file before and after, showing that only
 * the written line changes while comments, line endings, a leading byte order mark and lines that
 * cannot be parsed survive. Further tests cover batches, creation of missing folders, refusal of
 * line breaks, odd files at the settings path, the size limit, read-only files and full disks.
 * Tests that mount file systems or change identity run in a child process.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include "framework/CProfile.h"
#include "support/ChildProcess.h"
#include "support/SmallFileSystem.h"
#include "support/TempFolder.h"

namespace {

// Binary mode and the std::string overload write the bytes exactly, including carriage returns and
// embedded zero bytes, and any old content is truncated.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ProfileTest : public testing::Test {
protected:
    TempFolder m_folder;
    std::string m_path = m_folder / "Vexmor.ini";
    // Built before any file exists, and tests write the file afterwards, so the profile must read
    // the file when each call is made.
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

// Each case writes its text and asks for one key with a marker default. A nullptr expectation
// means the lookup must fall back to that marker.
TEST_P(ProfileReadTest, FindsTheValueAsTheProfileFunctionsDo) {
    const ReadCase& c = GetParam();
    WriteText(m_path, c.text);
    EXPECT_EQ(m_profile.GetProfileString(c.section, c.key, "<default>"),
              c.expected ? c.expected : "<default>");
}

// EmptyValueIsNotTheDefault shows that a present key with an empty value returns empty.
// KeyOnlyInSecondCopyOfSection shows that a repeated section is never searched. GarbledLinesAround
// shows that lines with no equals sign, or a header with no closing bracket, are skipped without
// ending the search.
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

// A read on a missing file must not create the file.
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

// Reads an optional sign and then digits. Thus "12abc" gives 12, "abc" gives 0 because a present
// value with no digits counts as zero, an empty value gives the default -99, and numbers beyond
// int clamp to INT_MAX or INT_MIN.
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

// A nullptr key turns the case into a section delete. A nullptr after means the call must still
// succeed without creating a file.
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

// ReplaceKeepsOtherLines shows that the key takes the caller's spelling while the header keeps the
// file's. A new key goes right after its section's last key and before any blank line. A final
// line with no ending, or ending in a lone carriage return, gets a newline before an added line. A
// delete removes the header and every line up to the next header, comments included.
const WriteCase kWriteCases[] = {
    {"NewFile", nullptr, "Vexmor", "BackColor", "0", "[Vexmor]\nBackColor=0\n"},
    {"ReplaceKeepsOtherLines", "; colours\n[Vexmor]\nBackColor=1\nLineColor=2\n", "vexmor",
     "backcolor", "3", "; colours\n[Vexmor]\nbackcolor=3\nLineColor=2\n"},
    {"NewKeyAfterLastKeyOfItsSection", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3",
     "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
    {"NewSectionAtTheEnd", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n"},
    {"CrLfFileStaysCrLf", "[A]\r\nx=1\r\n", "A", "x", "2", "[A]\r\nx=2\r\n"},
    {"StrayCarriageReturnsKept", "[A]\nx=1\r\r\ny=1\r\n", "A", "y", "2", "[A]\nx=1\r\r\ny=2\r\n"},
    {"MixedEndingsKeptLineByLine", "[A]\nx=1\r\n[B]\ny=1\n", "B", "y", "2",
     "[A]\nx=1\r\n[B]\ny=2\n"},
    {"LastLineWithoutEndingKeptAndEndedBeforeANewLine", "[A]\nx=1", "A", "z", "3",
     "[A]\nx=1\nz=3\n"},
    {"LoneCarriageReturnAtTheEndKeptBeforeANewLine", "[A]\nx=1\r", "A", "z", "3",
     "[A]\nx=1\r\nz=3\n"},
    {"LastLineWithoutEndingStaysSo", "[A]\nx=1\ny=1", "A", "x", "2", "[A]\nx=2\ny=1"},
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

// A batch reads the file once and writes it once, whatever it changes in between; reads in
// between see the batch's changes.
TEST_F(ProfileTest, BatchWritesOnceAndReadsItsOwnChanges) {
    // The delete followed by a re-add moves Recent File List after B, as the committed text shows,
    // while y is updated in place.
    WriteText(m_path, "[Recent File List]\nFile1=/a\n[B]\ny=1\n");
    m_profile.BeginBatch();
    EXPECT_TRUE(m_profile.DeleteSection("Recent File List"));
    EXPECT_TRUE(m_profile.WriteProfileString("Recent File List", "File1", "/b"));
    EXPECT_TRUE(m_profile.WriteProfileInt("B", "y", 2));
    EXPECT_EQ(m_profile.GetProfileString("Recent File List", "File1"), "/b");
    // Nothing reaches the disk before the commit, although the read above already sees the batch's
    // change.
    EXPECT_EQ(ReadText(m_path), "[Recent File List]\nFile1=/a\n[B]\ny=1\n");
    EXPECT_TRUE(m_profile.CommitBatch());
    EXPECT_EQ(ReadText(m_path), "[B]\ny=2\n[Recent File List]\nFile1=/b\n");
    // A batch that only deletes in a missing file creates none.
    std::filesystem::remove(m_path);
    m_profile.BeginBatch();
    EXPECT_TRUE(m_profile.DeleteSection("B"));
    EXPECT_TRUE(m_profile.CommitBatch());
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

TEST_F(ProfileTest, WrittenIntegersAreSignedDecimal) {
    // The value is negative to show that writes keep the sign in decimal and that it reads back
    // unchanged.
    m_profile.WriteProfileInt("S", "k", -16777216);
    EXPECT_EQ(ReadText(m_path), "[S]\nk=-16777216\n");
    EXPECT_EQ(m_profile.GetProfileInt("S", "k", 0), -16777216);
}

TEST_F(ProfileTest, FirstWriteCreatesMissingFolders) {
    // Two folder levels are missing, and the write must create both.
    CProfile nested(m_folder / "config/vexmor/Vexmor.ini");
    EXPECT_TRUE(nested.WriteProfileString("S", "k", "v"));
    EXPECT_EQ(nested.GetProfileString("S", "k"), "v");
}

TEST_F(ProfileTest, WriteInAFolderThatTakesNoFileFailsQuietly) {
    // No file can be created in /proc/self, so the write must return false rather than throw.
    CProfile unwritable("/proc/self/Vexmor.ini");
    EXPECT_FALSE(unwritable.WriteProfileString("S", "k", "v"));
}

TEST_F(ProfileTest, AFileThatCannotBeReadIsNeverReplaced) {
    // Opening this directory works but reading it fails. The write must then refuse instead of
    // replacing the directory with a fresh file, and reads give the default.
    std::filesystem::create_directory(m_path); // opens, but reads fail
    EXPECT_FALSE(m_profile.WriteProfileString("S", "k", "v"));
    EXPECT_TRUE(std::filesystem::is_directory(m_path));
    EXPECT_EQ(m_profile.GetProfileString("S", "k", "d"), "d");
}

TEST_F(ProfileTest, ValueWithALineBreakIsRefused) {
    WriteText(m_path, "[S]\nk=1\n");
    // A line break in the value or in the section name would add lines, such as a new [T] header.
    // Both writes are refused and the file keeps its bytes.
    EXPECT_FALSE(m_profile.WriteProfileString("S", "k", "2\n[T]"));
    EXPECT_FALSE(m_profile.WriteProfileString("S\r", "k", "2"));
    EXPECT_EQ(ReadText(m_path), "[S]\nk=1\n");
}

// ---- settings files that are not what they should be

// Whatever stands at the settings file's place, the program starts at once with the
// defaults and writes nothing there.
struct OddFileCase {
    const char* name;
    void (*make)(const std::string& path);
};

class ProfileOddFileTest : public ProfileTest, public testing::WithParamInterface<OddFileCase> {};

// lstat compares inode, type bits and size before and after, so neither a replacement of the file
// or link nor a change to it goes unseen.
TEST_P(ProfileOddFileTest, GivesTheDefaultsAndIsNeverWritten) {
    GetParam().make(m_path);
    struct stat before {};
    ASSERT_EQ(::lstat(m_path.c_str(), &before), 0);
    EXPECT_EQ(m_profile.GetProfileString("S", "k", "d"), "d");
    EXPECT_EQ(m_profile.GetProfileInt("S", "n", 7), 7);
    EXPECT_FALSE(m_profile.WriteProfileString("S", "k", "v"));
    struct stat after {};
    ASSERT_EQ(::lstat(m_path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
}

// Each maker leaves a path whose full read must not happen: opening a fifo for reading waits for a
// writer, /dev/zero never ends, and the last two exceed the size limit, one with real bytes and
// one as a sparse file whose size alone counts.
const OddFileCase kOddFiles[] = {
    {"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"LinkToDevZero",
     [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    {"LargerThanOneMebibyte",
     [](const std::string& p) {
         // The 8-byte header plus kMaxFileBytes semicolons puts the file 8 bytes over the limit.
         WriteText(p, "[S]\nk=v\n" + std::string(CProfile::kMaxFileBytes, ';'));
     }},
    {"SparseFileOfAGigabyte",
     [](const std::string& p) {
         WriteText(p, "[S]\nk=v\n");
         std::filesystem::resize_file(p, 1024 * 1024 * 1024);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileOddFileTest, testing::ValuesIn(kOddFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, FileTooLargeIsReportedOnceOnStandardError) {
    // One byte over the limit. Four calls through two profile objects must produce a single
    // message, so the report is not made once per call or once per profile.
    WriteText(m_path, std::string(CProfile::kMaxFileBytes + 1, ';'));
    testing::internal::CaptureStderr();
    m_profile.GetProfileString("S", "a");
    m_profile.GetProfileInt("S", "b", 0);
    m_profile.WriteProfileString("S", "c", "v");
    const CProfile second(m_path); // the program reads the file through two profiles
    second.GetProfileString("S", "a");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        err,
        "vexmor: 設定ファイル " + m_path +
            " は 1 MiB "
            "を超えているため読みません。既定の設定で動作し、このファイルには書き込みません。\n");
}

TEST_F(ProfileTest, FileOfExactlyTheLimitIsRead) {
    const std::string head = "[S]\nk=v\n";
    // Header plus padding comes to exactly kMaxFileBytes, which is still read, so the limit
    // includes its own value.
    WriteText(m_path, head + std::string(CProfile::kMaxFileBytes - head.size(), ';'));
    EXPECT_EQ(m_profile.GetProfileString("S", "k"), "v");
}

// The 0444 mode must stop the write even when the tests run as root, and the mode itself must stay
// unchanged.
TEST_F(ProfileTest, ReadOnlyFileIsLeftAsItIsEvenByRoot) {
    WriteText(m_path, "[S]\nk=1\n");
    ::chmod(m_path.c_str(), 0444);
    EXPECT_FALSE(m_profile.WriteProfileString("S", "k", "2"));
    EXPECT_EQ(ReadText(m_path), "[S]\nk=1\n");
    struct stat st {};
    ASSERT_EQ(::stat(m_path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

// The second read returns the new value, so nothing is cached between calls.
TEST_F(ProfileTest, ReadsSeeAChangeMadeByAnotherProgram) {
    WriteText(m_path, "[S]\nk=1\n");
    EXPECT_EQ(m_profile.GetProfileString("S", "k"), "1");
    WriteText(m_path, "[S]\nk=22\n");
    EXPECT_EQ(m_profile.GetProfileString("S", "k"), "22");
}

// The README's promise: a damaged settings file gives the defaults, and what cannot be made
// sense of stays in it.
TEST_F(ProfileTest, DamagedFileGivesTheDefaultsAndKeepsItsBytes) {
    static constexpr char kDamaged[] = "\0\xff[Vexmor\nBackColor\n=\x01\n";
    // sizeof minus one keeps the leading zero byte, which a plain C-string constructor would stop
    // at.
    const std::string damaged(kDamaged, sizeof kDamaged - 1);
    WriteText(m_path, damaged);
    EXPECT_EQ(m_profile.GetProfileInt("Vexmor", "BackColor", 42), 42);
    EXPECT_TRUE(m_profile.WriteProfileString("Vexmor", "LineColor", "1"));
    // No valid header exists in the damaged text, so the new section is appended after the damaged
    // bytes, which are left as they were.
    EXPECT_EQ(ReadText(m_path), damaged + "[Vexmor]\nLineColor=1\n");
}

// The settings file is written through the safe writer, whose own tests hold its promises
// (links, mode, owner, umask, full disk, read-only folder): on a full disk a write fails and
// changes no byte, whether the file is replaced or, in a folder that takes no new file,
// rewritten where it lies.
class ProfileOnAFullDisk : public testing::TestWithParam<bool> {};

TEST_P(ProfileOnAFullDisk, WriteFailsAndLeavesTheOldFile) {
    TempFolder dir;
    const std::string folder = dir / "small";
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/Vexmor.ini";
    const bool folderReadOnly = GetParam();
    // The mount and the capability drop happen in a child, so they never reach the test runner.
    // The child returns a short text that the parent compares.
    const std::string out = RunInChild([&] {
        if (!MountSmallFileSystem(folder))
            return std::string("skip");
        const std::string old = "[S]\nk=1\n";
        WriteText(path, old);
        // Fills the small file system so the 20000-byte value below cannot fit.
        FillFileSystem(folder);
        // chmod alone would not stop root. With every capability dropped, the folder takes no new
        // file, and the profile must try to rewrite the file where it lies.
        if (folderReadOnly) {
            ::chmod(folder.c_str(), 0555);
            // Without capabilities even the namespace's root obeys the folder's mode.
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            // Version 3 of the capability interface takes two data structs, and zeroing both
            // clears every set.
            __user_cap_data_struct none[2] = {};
            if (::syscall(SYS_capset, &header, none) != 0)
                return std::string("cannot drop capabilities");
        }
        CProfile profile(path);
        const bool written = profile.WriteProfileString("S", "k", std::string(20000, 'n'));
        // Joins both outcomes, so a mismatch shows whether the write or the old content went
        // wrong.
        return std::string(written ? "written" : "failed") +
               (ReadText(path) == old ? "|old kept" : "|old changed");
    });
    if (out == "skip")
        GTEST_SKIP() << "this system lets no test mount a small file system";
    EXPECT_EQ(out, "failed|old kept");
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileOnAFullDisk, testing::Bool(), [](const auto& info) {
    return info.param ? "ReadOnlyFolder" : "WritableFolder";
});

// The file is world-writable but its folder takes no new file. A child dropped to user and group
// 65534 must still write it by rewriting the file in place.
TEST_F(ProfileTest, WritableFileInAFolderThatTakesNoFileIsRewrittenInPlace) {
    WriteText(m_path, "[S]\nk=1\n");
    ::chmod(m_path.c_str(), 0666);
    std::filesystem::permissions(m_folder.Path(), std::filesystem::perms(0555));
    const std::string out = RunInChild([&] {
        // A failed drop is tolerated only if the child is no longer root, because root ignores
        // folder modes and would hide the in-place path.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
            if (::geteuid() == 0)
                return std::string("cannot drop root");
        }
        CProfile profile(m_path);
        return std::string(profile.WriteProfileString("S", "k", "2") ? "written" : "failed");
    });
    // Restores write permission on the folder, without which no entry could be removed from it
    // again.
    std::filesystem::permissions(m_folder.Path(), std::filesystem::perms(0755));
    EXPECT_EQ(out, "written");
    EXPECT_EQ(ReadText(m_path), "[S]\nk=2\n");
}

} // namespace
