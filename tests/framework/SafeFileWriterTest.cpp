#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/CFileException.h"
#include "framework/SafeFileWriter.h"
#include "support/ChildProcess.h"
#include "support/FifoReader.h"
#include "support/SmallFileSystem.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kOld = {'o', 'l', 'd'};

// A target that exists and is no regular file is written into as it is: the FIFO or device
// is still there afterwards, and a reader at the other end gets the bytes.
struct StreamCase {
    const char* what;
    bool throughLink;
};

class WrittenIntoAsItIs : public testing::TestWithParam<StreamCase> {
protected:
    TempFolder m_dir;
};

TEST_P(WrittenIntoAsItIs, FifoGetsTheBytesAndStaysAFifo) {
    const std::string fifo = m_dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string target = fifo;
    if (GetParam().throughLink) {
        target = m_dir / "link";
        fs::create_symlink(fifo, target);
    }
    const FifoReader reader(fifo);
    ASSERT_TRUE(reader.IsOpen());
    SafeFileWriter::Replace(target, std::vector<std::uint8_t>{'p', 'n', 'g'});
    EXPECT_EQ(reader.Drain(), "png");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(fs::is_symlink(target), GetParam().throughLink);
}

INSTANTIATE_TEST_SUITE_P(SafeFileWriter, WrittenIntoAsItIs,
                         testing::Values(StreamCase{"the FIFO itself", false},
                                         StreamCase{"a link to the FIFO", true}),
                         [](const auto& info) { return info.param.throughLink ? "Link" : "Fifo"; });

TEST(SafeFileWriter, DeviceIsWrittenIntoAndStaysADevice) {
    SafeFileWriter::Replace("/dev/null", kOld);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(SafeFileWriter, FifoThatNobodyReadsIsReportedAsNotFoundAtOnce) {
    TempFolder dir;
    const std::string fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        SafeFileWriter::Replace(fifo, kOld);
        ADD_FAILURE() << "a FIFO without a reader took the bytes";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.GetCause(), CFileException::fileNotFound);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(SafeFileWriter, StandardOutputTakesTheBytesAsTheyAre) {
    const std::string out = RunInChild([&] {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0 || ::dup2(pipeFds[1], STDOUT_FILENO) < 0)
            return std::string("no pipe");
        ::close(pipeFds[1]);
        SafeFileWriter::WriteTo(STDOUT_FILENO, std::vector<std::uint8_t>{'a', 'b'});
        ::close(STDOUT_FILENO);
        char buffer[8] = {};
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    });
    EXPECT_EQ(out, "ab");
}

// A save killed in the middle of its write leaves no file behind, and the old contents stay.
// The limit on file size makes the kernel kill the writer (SIGXFSZ) at a known point: while
// it writes the new contents.
class KilledSave : public testing::TestWithParam<bool> {};

TEST_P(KilledSave, LeavesNothingBesideTheTarget) {
    TempFolder dir;
    const std::string target = dir / "bike.vxm";
    const bool existed = GetParam();
    if (existed)
        WriteBytes(target, kOld);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            SafeFileWriter::Replace(target, std::vector<std::uint8_t>(64 * 1024, 'n'));
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    EXPECT_EQ(dir.Names(),
              existed ? std::vector<std::string>{"bike.vxm"} : std::vector<std::string>{});
    if (existed) {
        EXPECT_EQ(ReadBytes(target), kOld);
    }
}

INSTANTIATE_TEST_SUITE_P(SafeFileWriter, KilledSave, testing::Bool(),
                         [](const auto& info) { return info.param ? "OverAFile" : "NewFile"; });

// What a replaced regular file keeps, and where the bytes land: each case prepares the folder
// and names the path to write, writes kNew there, and checks what it promised. Every caller
// (the gearing file, the settings file, the PNG and CSV exports) gets these from the writer.
const std::vector<std::uint8_t> kNew = {'n', 'e', 'w'};

struct KeptCase {
    const char* name;
    std::function<std::string(TempFolder&)> prepare; // returns the path given to Replace
    std::function<void(TempFolder&)> check;
};

class WhatAReplaceKeeps : public testing::TestWithParam<KeptCase> {};

TEST_P(WhatAReplaceKeeps, AsPromised) {
    TempFolder dir;
    const std::string path = GetParam().prepare(dir);
    SafeFileWriter::Replace(path, kNew);
    GetParam().check(dir);
}

INSTANTIATE_TEST_SUITE_P(
    SafeFileWriter, WhatAReplaceKeeps,
    testing::Values(KeptCase{"AChainOfLinksAndTheFileItEndsAt",
                             [](TempFolder& dir) {
                                 fs::create_directory(dir / "real");
                                 WriteBytes(dir / "real/bike.vxm", kOld);
                                 fs::create_symlink("real/bike.vxm", dir / "link.vxm");
                                 fs::create_symlink("link.vxm", dir / "link2.vxm");
                                 return dir / "link2.vxm";
                             },
                             [](TempFolder& dir) {
                                 EXPECT_TRUE(fs::is_symlink(dir / "link.vxm"));
                                 EXPECT_TRUE(fs::is_symlink(dir / "link2.vxm"));
                                 EXPECT_EQ(ReadBytes(dir / "real/bike.vxm"), kNew);
                                 EXPECT_EQ(dir.Names(dir / "real"),
                                           std::vector<std::string>{"bike.vxm"});
                             }},
                    KeptCase{"ADanglingLinkWrittenAtItsTarget",
                             [](TempFolder& dir) {
                                 fs::create_symlink("bike.vxm", dir / "link.vxm");
                                 return dir / "link.vxm";
                             },
                             [](TempFolder& dir) {
                                 EXPECT_TRUE(fs::is_symlink(dir / "link.vxm"));
                                 EXPECT_EQ(ReadBytes(dir / "bike.vxm"), kNew);
                             }},
                    KeptCase{"ThePermissionBitsOfTheFileReplaced",
                             [](TempFolder& dir) {
                                 WriteBytes(dir / "bike.vxm", kOld);
                                 fs::permissions(dir / "bike.vxm", fs::perms(0640));
                                 return dir / "bike.vxm";
                             },
                             [](TempFolder& dir) {
                                 EXPECT_EQ(fs::status(dir / "bike.vxm").permissions() &
                                               fs::perms::mask,
                                           fs::perms(0640));
                                 EXPECT_EQ(dir.Names(), std::vector<std::string>{"bike.vxm"});
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeFileWriter, NewFileTakesAStricterUmask) {
    TempFolder dir;
    const mode_t previous = ::umask(027);
    SafeFileWriter::Replace(dir / "bike.vxm", kNew);
    ::umask(previous);
    EXPECT_EQ(fs::status(dir / "bike.vxm").permissions() & fs::perms::mask, fs::perms(0640));
}

TEST(SafeFileWriter, OnAFullFileSystemFailsAndKeepsTheOldFileAlone) {
    TempFolder dir;
    const std::string folder = dir / "small";
    fs::create_directory(folder);
    const std::string out = RunInChild([&] {
        if (!MountSmallFileSystem(folder))
            return std::string("skip");
        WriteBytes(folder + "/bike.vxm", kOld);
        FillFileSystem(folder);
        std::string result = "replaced";
        try {
            SafeFileWriter::Replace(folder + "/bike.vxm", std::vector<std::uint8_t>(20000, 'n'));
        } catch (const CFileException&) {
            result = "refused";
        }
        return result + (ReadBytes(folder + "/bike.vxm") == kOld ? "|old kept|" : "|old changed|") +
               std::to_string(dir.Names(folder).size());
    });
    if (out == "skip")
        GTEST_SKIP() << "this system lets no test mount a small file system";
    EXPECT_EQ(out, "refused|old kept|2"); // the file and the filler, nothing else
}

} // namespace
