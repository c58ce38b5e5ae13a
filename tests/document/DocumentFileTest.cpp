/*
 * Checks how ReadDocumentFile and WriteDocumentFile report failures as message strings, and what
 * they leave on disk. Each parameterized case prepares a TempFolder, may hold a flock on the
 * target through HeldLock, and returns a path. The test then reads or saves, compares the result
 * with a template whose %1 is replaced by that path, and checks that the file bytes and the folder
 * listing did not change. Cases that depend on permission bits go through Unprivileged. The
 * fixture tests cover exact codec bytes on disk, whole replacement, empty files, readers sharing a
 * lock, relative paths and a full file system.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <optional>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/CVexmorDoc.h"
#include "document/GearingFile.h"
#include "framework/DocumentFile.h"
#include "support/CaseName.h"
#include "support/ChildProcess.h"
#include "support/SmallFileSystem.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Replaces only the first "%1". A template without one, such as kBadFormat, comes back unchanged.
std::string Expand(std::string text, const std::string& path) {
    const auto at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, path);
    return text;
}

// Expected message templates, compared byte for byte with what the document functions return. The
// case tables below pair each one with the situation that must produce it.
const std::string kNotFound = "%1 が見つかりませんでした。";
const std::string kBadPath = "%1 には無効なﾊﾟｽが含まれています。";
const std::string kDenied = "%1 へのｱｸｾｽは拒否されました。";
const std::string kSharing = "%1 へのｱｸｾｽ中に共有違反が発生しました。";
const std::string kDiskFull = "%1 へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。";
const std::string kBadFormat = "予期しないﾌｧｲﾙ形式です。";

// Sets three numbers and the name and leaves every other field at VehicleSpec's defaults. The
// default name mixes ASCII with a kanji so that a round trip of a non-ASCII name is checked.
VehicleSpec SampleSpec(const std::string& name = "CBR 隼") {
    VehicleSpec record;
    record.m_gear1 = 2.846;
    record.m_primaryRatio = 1.596;
    record.m_revLimit = 11500;
    record.m_vehicleName = name;
    return record;
}

// Saves through a fresh CVexmorDoc. The result is std::nullopt on success and the message
// otherwise.
std::optional<std::string> Save(const std::string& path, const VehicleSpec& record) {
    CVexmorDoc doc;
    doc.SetRecord(record);
    return WriteDocumentFile(path, doc);
}

// Root ignores permission bits, so checks of denied access run as "nobody" in a child
// process when the tests run as root.
std::optional<std::string> Unprivileged(const std::function<std::optional<std::string>()>& f) {
    // Without root the permission bits already apply, so the check runs in this process.
    if (::geteuid() != 0)
        return f();
    // The child drops supplementary groups, then the group, then the user. This order matters
    // because once setuid gives up root, setgid would no longer be allowed.
    const std::string out = RunInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            return std::string("cannot drop root");
        const auto message = f();
        // The result crosses the process boundary as one string. The "message:" tag tells a
        // failure message apart from "success" and from the drop failure.
        return message ? "message:" + *message : std::string("success");
    });
    // 8 is the length of "message:".
    if (out.starts_with("message:"))
        return out.substr(8);
    if (out == "success")
        return std::nullopt;
    // Any other output, including "cannot drop root", becomes a string that matches no expected
    // template. The case then fails and shows the reason.
    return "unexpected: " + out;
}

// A second open file description on `path` that holds a flock lock, as another program
// would, until the test ends.
class HeldLock {
public:
    // A separate open gives a separate open file description, so this flock conflicts with the one
    // the code under test takes. LOCK_NB makes setup throw at once instead of blocking when the
    // lock cannot be had.
    HeldLock(const std::string& path, int operation) : m_fd(::open(path.c_str(), O_RDONLY)) {
        if (m_fd < 0 || ::flock(m_fd, operation | LOCK_NB) != 0)
            throw std::runtime_error("cannot lock " + path);
    }
    // Closing the descriptor releases the lock. A constructor that threw never reaches this
    // destructor, so a negative descriptor is never closed.
    ~HeldLock() { ::close(m_fd); }

private:
    int m_fd;
};

// One row of a failure table. The lock is passed by reference so that a lock emplaced by setup
// lives in the test body and is held while the read or save runs.
struct FileCase {
    const char* what;
    // Prepares the folder and returns the path to open or save.
    std::function<std::string(TempFolder&, std::optional<HeldLock>&)> setup;
    std::string message; // %1 stands for the full path
    bool unprivileged = false;
};

// Writes a valid gearing file named "old", giving cases a real file to lock, chmod or find
// unchanged afterwards.
std::string Existing(TempFolder& dir, const std::string& name) {
    const std::string path = dir / name;
    WriteBytes(path, WriteGearingFile(SampleSpec("old")));
    return path;
}

class ReadFailure : public testing::TestWithParam<FileCase> {};

TEST_P(ReadFailure, GivesTheMessageOfItsCause) {
    TempFolder dir;
    // Declared before the path so that a lock taken by setup stays held through the read and is
    // released only when the test ends.
    std::optional<HeldLock> lock;
    const std::string path = GetParam().setup(dir, lock);
    // Only an existing regular file is snapshotted. For missing paths and folders the vector stays
    // empty, and the unchanged check below is skipped.
    const auto before = fs::exists(path) && fs::is_regular_file(path) ? ReadBytes(path)
                                                                      : std::vector<std::uint8_t>{};
    const auto read = [&] {
        CVexmorDoc doc;
        return ReadDocumentFile(path, doc);
    };
    // The read runs inside the lambda so that, in unprivileged cases, it executes in the child
    // after root has been dropped.
    const auto message = GetParam().unprivileged ? Unprivileged(read) : read();
    EXPECT_EQ(message, Expand(GetParam().message, path));
    if (!before.empty()) {
        EXPECT_EQ(ReadBytes(path), before) << "reading changed the file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    DocumentFile, ReadFailure,
    testing::Values(
        FileCase{"missing file", [](TempFolder& d, auto&) { return d / "none.vxm"; }, kNotFound},
        FileCase{"missing folder", [](TempFolder& d, auto&) { return d / "none/a.vxm"; }, kBadPath},
        FileCase{"a file used as a folder",
                 [](TempFolder& d, auto&) { return Existing(d, "a.vxm") + "/b.vxm"; }, kBadPath},
        FileCase{"a folder",
                 [](TempFolder& d, auto&) {
                     // For a folder named like a document, the expected message is access denied,
                     // not not-found.
                     fs::create_directory(d / "sub.vxm");
                     return d / "sub.vxm";
                 },
                 kDenied},
        FileCase{"no read permission",
                 [](TempFolder& d, auto&) {
                     const auto p = Existing(d, "a.vxm");
                     fs::permissions(p, fs::perms::none);
                     return p;
                 },
                 kDenied, true},
        FileCase{"another program is writing it",
                 [](TempFolder& d, auto& lock) {
                     const auto p = Existing(d, "a.vxm");
                     // An exclusive lock on another description makes the reader's own lock fail,
                     // and that failure must give the sharing message.
                     lock.emplace(p, LOCK_EX);
                     return p;
                 },
                 kSharing},
        FileCase{"ends inside the name",
                 [](TempFolder& d, auto&) {
                     auto bytes = WriteGearingFile(SampleSpec("ABC"));
                     // Dropping the last byte leaves a length of 3 followed by only 2 name bytes,
                     // so the reader reaches the end inside the name.
                     bytes.pop_back();
                     WriteBytes(d / "a.vxm", bytes);
                     return d / "a.vxm";
                 },
                 kBadFormat},
        FileCase{"announces a 4 GB name in 130 bytes",
                 [](TempFolder& d, auto&) {
                     // The 120 zero bytes are the numbers. Then 0xFF, 0xFFFF and 0xFFFFFFFF
                     // announce a 32-bit name length of about 4 GB, followed by just 3 bytes (130
                     // bytes in all), and the expected result is the format message.
                     auto bytes = std::vector<std::uint8_t>(120, 0);
                     bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3});
                     WriteBytes(d / "a.vxm", bytes);
                     return d / "a.vxm";
                 },
                 kBadFormat}),
    [](const auto& info) { return CaseName(info.param.what); });

class SaveFailure : public testing::TestWithParam<FileCase> {};

TEST_P(SaveFailure, GivesTheMessageOfItsCauseAndLeavesTheFolderAsItWas) {
    TempFolder dir;
    std::optional<HeldLock> lock;
    const std::string path = GetParam().setup(dir, lock);
    // Existence, content and the folder listing are recorded before the save, so the checks below
    // can show that a failed save left all three as they were.
    const bool existed = fs::is_regular_file(path);
    const auto before = existed ? ReadBytes(path) : std::vector<std::uint8_t>{};
    const std::string folder = fs::path(path).parent_path().string();
    const bool folderExists = fs::is_directory(folder);
    // Names is called only on a folder that exists. The missing-folder case has no listing to
    // compare.
    const auto names = folderExists ? dir.Names(folder) : std::vector<std::string>{};

    const auto save = [&] { return Save(path, SampleSpec("new")); };
    const auto message = GetParam().unprivileged ? Unprivileged(save) : save();

    EXPECT_EQ(message, Expand(GetParam().message, path));
    if (existed) {
        EXPECT_EQ(ReadBytes(path), before);
    }
    if (folderExists) {
        EXPECT_EQ(dir.Names(folder), names) << "a file was left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(
    DocumentFile, SaveFailure,
    testing::Values(FileCase{"missing folder",
                             [](TempFolder& d, auto&) { return d / "none/a.vxm"; }, kBadPath},
                    FileCase{"read-only folder",
                             [](TempFolder& d, auto&) {
                                 // Mode 0555 lets the folder be listed and entered but not
                                 // written, so no file can be created in it.
                                 fs::create_directory(d / "ro");
                                 fs::permissions(d / "ro", fs::perms(0555));
                                 return d / "ro/a.vxm";
                             },
                             kDenied, true},
                    FileCase{"read-only file",
                             [](TempFolder& d, auto&) {
                                 const auto p = Existing(d, "a.vxm");
                                 // The folder stays writable and only the file is read-only. The
                                 // save must still report denied access and keep the old bytes.
                                 fs::permissions(p, fs::perms(0444));
                                 return p;
                             },
                             kDenied, true},
                    FileCase{"another program is reading it",
                             [](TempFolder& d, auto& lock) {
                                 const auto p = Existing(d, "a.vxm");
                                 // The expected sharing message means a shared lock held by
                                 // another program must stop the save.
                                 lock.emplace(p, LOCK_SH);
                                 return p;
                             },
                             kSharing},
                    FileCase{"a folder",
                             [](TempFolder& d, auto&) {
                                 fs::create_directory(d / "sub.vxm");
                                 return d / "sub.vxm";
                             },
                             kDenied}),
    [](const auto& info) { return CaseName(info.param.what); });

class DocumentFileTest : public testing::Test {
protected:
    TempFolder m_dir;
};

TEST_F(DocumentFileTest, SavedFileReadsBackAndHasExactlyTheCodecBytes) {
    const std::string path = m_dir / "bike.vxm";
    // Asserted so that a failed save stops the test before it reads a file that may not exist.
    ASSERT_EQ(Save(path, SampleSpec()), std::nullopt);
    EXPECT_EQ(ReadBytes(path), WriteGearingFile(SampleSpec()));
    CVexmorDoc doc;
    ASSERT_EQ(ReadDocumentFile(path, doc), std::nullopt);
    EXPECT_EQ(doc.Record().m_gear1, 2.846);
    EXPECT_EQ(doc.Record().m_vehicleName, "CBR 隼");
    // Only the document remains: the save left no temporary or other file beside it.
    EXPECT_EQ(m_dir.Names(), std::vector<std::string>{"bike.vxm"});
}

TEST_F(DocumentFileTest, SaveReplacesALongerFileWhole) {
    const std::string path = m_dir / "bike.vxm";
    // A 1000-character name makes the first file much longer. If the second save only overwrote
    // the start, the old tail would remain and the byte comparison would fail.
    ASSERT_EQ(Save(path, SampleSpec(std::string(1000, 'x'))), std::nullopt);
    ASSERT_EQ(Save(path, SampleSpec("ABC")), std::nullopt);
    EXPECT_EQ(ReadBytes(path), WriteGearingFile(SampleSpec("ABC")));
}

TEST_F(DocumentFileTest, EmptyFileOpensWithoutReadingAnything) {
    // A document whose Serialize fails shows whether the reader called it at all.
    struct NeverSerialized : CDocument {
        // Throwing from Serialize turns any call into a failure, so success shows that the
        // zero-length file was accepted without deserializing.
        void Serialize(CArchive&) override { throw std::logic_error("called"); }
    } doc;
    WriteBytes(m_dir / "empty.vxm", {});
    EXPECT_EQ(ReadDocumentFile(m_dir / "empty.vxm", doc), std::nullopt);
}

TEST_F(DocumentFileTest, AnOpenFailureInsideSerializeGivesTheGenericOpenMessage) {
    struct Failing : CDocument {
        // A bad_alloc from Serialize is none of the file errors above. Both the read and the save
        // are expected to give their generic message.
        void Serialize(CArchive&) override { throw std::bad_alloc(); }
    } doc;
    WriteBytes(m_dir / "a.vxm", WriteGearingFile(SampleSpec()));
    EXPECT_EQ(ReadDocumentFile(m_dir / "a.vxm", doc), "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。");
    EXPECT_EQ(WriteDocumentFile(m_dir / "b.vxm", doc), "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。");
    // The failed save of b.vxm leaves nothing behind in the folder.
    EXPECT_EQ(m_dir.Names(), std::vector<std::string>{"a.vxm"});
}

TEST_F(DocumentFileTest, OthersMayReadWhileWeRead) {
    const std::string path = Existing(m_dir, "a.vxm");
    // A shared lock held on another description does not stop the read.
    HeldLock reader(path, LOCK_SH);
    CVexmorDoc doc;
    EXPECT_EQ(ReadDocumentFile(path, doc), std::nullopt);
    EXPECT_EQ(doc.Record().m_vehicleName, "old");
}

TEST_F(DocumentFileTest, RelativePathIsShownInFull) {
    const fs::path previous = fs::current_path();
    // The working directory belongs to the whole process. It is restored before any expectation so
    // that later tests never run inside a folder TempFolder removes.
    fs::current_path(m_dir.Path());
    CVexmorDoc doc;
    const auto message = ReadDocumentFile("./none.vxm", doc);
    fs::current_path(previous);
    // The expected message holds the absolute path, without the "./" that was passed in.
    EXPECT_EQ(message, Expand(kNotFound, m_dir / "none.vxm"));
}

// The save goes through the safe writer, whose own tests hold its promises (links, mode, owner,
// umask, full disk, read-only folder); this shows the document's save is one of its callers,
// and that a full disk reaches the rider as its own message.
TEST_F(DocumentFileTest, SaveOnAFullFileSystemKeepsTheOldFile) {
    const std::string folder = m_dir / "small";
    fs::create_directory(folder);
    const std::string path = folder + "/bike.vxm";
    // The child reports the message (or "saved"), whether the old bytes survived, and the folder's
    // entry count, all joined into one string.
    const std::string out = RunInChild([&] {
        // When the small file system cannot be mounted, the test is skipped rather than failed.
        if (!MountSmallFileSystem(folder))
            return std::string("skip");
        const auto old = WriteGearingFile(SampleSpec("old"));
        WriteBytes(path, old);
        FillFileSystem(folder); // so the new file cannot be written
        // A 20000-character name makes the new file far larger than the old one, so it cannot fit
        // once the file system is full.
        const auto message = Save(path, SampleSpec(std::string(20000, 'n')));
        const bool oldKept = ReadBytes(path) == old;
        // The count is compared with a fixed 2 below, so an extra entry left by the failed save
        // would change it.
        const auto names = m_dir.Names(folder);
        return message.value_or("saved") + (oldKept ? "|old kept|" : "|old changed|") +
               std::to_string(names.size());
    });
    if (out == "skip")
        GTEST_SKIP() << "this system lets no test mount a small file system";
    // Both the disk-full template with the full path and the unchanged old bytes are required.
    EXPECT_EQ(out, Expand(kDiskFull, path) + "|old kept|2");
}

} // namespace
