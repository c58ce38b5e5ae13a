#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/CFileException.h"
#include "framework/SafeFileWriter.h"
#include "support/CaseName.h"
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

// What a replaced or rewritten regular file keeps, and where the bytes land. Every caller (the
// gearing file, the settings file, the sidecar, the PNG and CSV exports) gets these from the
// writer. Each case runs in a child process, where it may mount a small file system, give up
// its privileges or change the umask for good: it prepares the folder, writes kNew to the path
// it returns, and reports how the write ended and what the folder holds afterwards.
const std::vector<std::uint8_t> kNew(20000, 'n'); // more than a page, so it needs new room

struct Skipped {
    std::string why;
};

// How the write ended: "written", or the cause it was refused for.
std::string Outcome(const std::function<void()>& write) {
    try {
        write();
        return "written";
    } catch (const CFileException& e) {
        switch (e.GetCause()) {
        case CFileException::accessDenied:
            return "access denied";
        case CFileException::diskFull:
            return "disk full";
        default:
            return "cause " + std::to_string(e.GetCause());
        }
    }
}

std::string ContentsOf(const std::string& path) {
    const auto bytes = ReadBytes(path);
    return bytes == kOld ? "old" : bytes == kNew ? "new" : std::to_string(bytes.size()) + " bytes";
}

// Every entry of `folder`, sorted, each as it matters here: a file as name:mode:contents, a
// link as name->target (a target inside `root` written from "@"), a folder as name/[entries].
std::string Listing(const std::string& folder, const std::string& root) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink()) {
            std::string target = fs::read_symlink(entry.path()).string();
            if (target.starts_with(root + "/"))
                target = "@" + target.substr(root.size());
            entries.push_back(name + "->" + target);
        } else if (entry.is_directory()) {
            entries.push_back(name + "/[" + Listing(entry.path().string(), root) + "]");
        } else {
            const auto mode = static_cast<unsigned>(entry.status().permissions() & fs::perms::mask);
            char octal[8];
            std::snprintf(octal, sizeof octal, "%04o", mode);
            const std::string contents =
                name == "filler" ? "full" : ContentsOf(entry.path().string());
            entries.push_back(name + ":" + octal + ":" + contents);
        }
    }
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& entry : entries)
        text += (text.empty() ? "" : " ") + entry;
    return text;
}

// Makes `folder` a file system of its own with bike.vxm (kOld) and no room left.
void FullFileSystemWithABike(const std::string& folder) {
    if (!MountSmallFileSystem(folder))
        throw Skipped{"this system lets no test mount a small file system"};
    WriteBytes(folder + "/bike.vxm", kOld);
    FillFileSystem(folder);
}

// From here on the folder takes no new file: it is read-only, and the process keeps no
// capability that would let it write there all the same, root included.
void MakeReadOnly(const std::string& folder) {
    ::chmod(folder.c_str(), 0555);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[2] = {};
    if (::syscall(SYS_capset, &header, none) != 0)
        throw std::runtime_error("cannot give up the capabilities");
}

std::string ExistingBike(const std::string& folder) {
    WriteBytes(folder + "/bike.vxm", kOld);
    return folder + "/bike.vxm";
}

struct PromiseCase {
    const char* what;
    std::string (*prepare)(const std::string& folder); // returns the path written
    bool inPlace;                                      // RewriteInPlace instead of Replace
    const char* expected; // outcome | the folder's listing [| owner of the path written]
    bool ownerMatters = false;
};

void PrintTo(const PromiseCase& c, std::ostream* os) {
    *os << c.what;
}

class WriterPromise : public testing::TestWithParam<PromiseCase> {};

TEST_P(WriterPromise, IsKept) {
    TempFolder dir;
    const std::string folder = dir / "folder";
    fs::create_directory(folder);
    const PromiseCase& c = GetParam();
    const std::string out = RunInChild([&] {
        ::umask(022);
        try {
            const std::string path = c.prepare(folder);
            const std::string outcome = Outcome([&] {
                c.inPlace ? SafeFileWriter::RewriteInPlace(path, kNew)
                          : SafeFileWriter::Replace(path, kNew);
            });
            std::string report = outcome + " | " + Listing(folder, folder);
            struct stat st {};
            if (c.ownerMatters && ::stat(path.c_str(), &st) == 0)
                report += " | owner " + std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid);
            return report;
        } catch (const Skipped& skipped) {
            return "skip: " + skipped.why;
        } catch (const std::exception& e) {
            return std::string("could not prepare: ") + e.what();
        }
    });
    if (out.starts_with("skip: "))
        GTEST_SKIP() << out.substr(6);
    EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    SafeFileWriter, WriterPromise,
    testing::Values(PromiseCase{"a chain of links, kept, and the file it ends at replaced",
                                [](const std::string& folder) {
                                    fs::create_directory(folder + "/real");
                                    ExistingBike(folder + "/real");
                                    fs::create_symlink("real/bike.vxm", folder + "/link.vxm");
                                    fs::create_symlink("link.vxm", folder + "/link2.vxm");
                                    return folder + "/link2.vxm";
                                },
                                false,
                                "written | link.vxm->real/bike.vxm link2.vxm->link.vxm "
                                "real/[bike.vxm:0644:new]"},
                    PromiseCase{"a link by its absolute path, kept",
                                [](const std::string& folder) {
                                    fs::create_symlink(ExistingBike(folder), folder + "/link.vxm");
                                    return folder + "/link.vxm";
                                },
                                false, "written | bike.vxm:0644:new link.vxm->@/bike.vxm"},
                    PromiseCase{"a dangling link, written at its target",
                                [](const std::string& folder) {
                                    fs::create_symlink("bike.vxm", folder + "/link.vxm");
                                    return folder + "/link.vxm";
                                },
                                false, "written | bike.vxm:0644:new link.vxm->bike.vxm"},
                    PromiseCase{"the mode of the file replaced",
                                [](const std::string& folder) {
                                    const std::string path = ExistingBike(folder);
                                    ::chmod(path.c_str(), 0640);
                                    return path;
                                },
                                false, "written | bike.vxm:0640:new"},
                    PromiseCase{"the owner of the file replaced",
                                [](const std::string& folder) {
                                    if (::geteuid() != 0)
                                        throw Skipped{"only root may give a file to another owner"};
                                    const std::string path = ExistingBike(folder);
                                    if (::chown(path.c_str(), 65534, 65534) != 0)
                                        throw Skipped{"this system lets root give no file away"};
                                    return path;
                                },
                                false, "written | bike.vxm:0644:new | owner 65534:65534", true},
                    PromiseCase{"a new file under a stricter umask",
                                [](const std::string& folder) {
                                    ::umask(027);
                                    return folder + "/bike.vxm";
                                },
                                false, "written | bike.vxm:0640:new"},
                    PromiseCase{"a full file system, refused with the old file kept",
                                [](const std::string& folder) {
                                    FullFileSystemWithABike(folder);
                                    return folder + "/bike.vxm";
                                },
                                false, "disk full | bike.vxm:0644:old filler:0644:full"},
                    PromiseCase{"a read-only folder, refused with the old file kept",
                                [](const std::string& folder) {
                                    const std::string path = ExistingBike(folder);
                                    MakeReadOnly(folder);
                                    return path;
                                },
                                false, "access denied | bike.vxm:0644:old"},
                    PromiseCase{"a read-only folder, rewritten in place",
                                [](const std::string& folder) {
                                    const std::string path = ExistingBike(folder);
                                    MakeReadOnly(folder);
                                    return path;
                                },
                                true, "written | bike.vxm:0644:new"},
                    PromiseCase{"a full file system, refused in place before a byte changes",
                                [](const std::string& folder) {
                                    FullFileSystemWithABike(folder);
                                    MakeReadOnly(folder);
                                    return folder + "/bike.vxm";
                                },
                                true, "disk full | bike.vxm:0644:old filler:0644:full"}),
    [](const auto& info) { return CaseName(info.param.what); });

} // namespace
