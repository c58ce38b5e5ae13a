#include "framework/PreparedFile.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/CDiskFile.h"
#include "framework/CFileException.h"
#include "framework/FilePath.h"
#include "framework/SafeFileWriter.h"

namespace {

// As many links as the kernel follows before it reports ELOOP.
constexpr int kMaxLinks = 40;
// The target's name is cut to this in a temporary name, less the tag, so that the result
// stays within the file-name limit of 255 bytes.
constexpr std::size_t kNameRoom = 200;
constexpr std::size_t kRandomDigits = 12;
constexpr std::time_t kStaleAfterSeconds = 24 * 60 * 60;

// The folder of `path`; "." (the working folder) for a bare name.
std::string FolderOrWorking(const std::string& path) {
    const std::string folder = FolderOf(path);
    return folder.empty() ? "." : folder;
}

std::string NamePrefix(const std::string& target, const std::string& tag) {
    const std::size_t room = tag.empty() ? kNameRoom : kNameRoom - tag.size() - 1;
    return "." + FileNameOf(target).substr(0, room) + ".";
}

// A hidden name beside the target that no other save picks at the same time.
std::string TemporaryNameFor(const std::string& target, const std::string& tag,
                             std::mt19937_64& random) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits;
    for (std::uint64_t bits = random(), i = 0; i < kRandomDigits; ++i, bits >>= 4)
        digits += kDigits[bits & 0xF];
    return FolderOrWorking(target) + "/" + NamePrefix(target, tag) + digits +
           (tag.empty() ? "" : "." + tag) + ".tmp";
}

// A free hidden name beside the target, taken by `take` (false: the name is in use).
template <typename Take>
std::string PickName(const std::string& target, const std::string& tag, Take take) {
    std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryNameFor(target, tag, random);
        if (take(name))
            return name;
    }
    throw CFileException::FromErrno(EEXIST, target);
}

bool AllOf(const std::string& text, const char* allowed) {
    return !text.empty() && text.find_first_not_of(allowed) == std::string::npos;
}

// The tag of `name` when it is one of our temporary names for `target` ("" when untagged),
// else nothing.
std::optional<std::string> TagOfTemporaryName(const std::string& name, const std::string& target) {
    if (!name.ends_with(".tmp"))
        return std::nullopt;
    const std::string stem = name.substr(0, name.size() - 4);
    const std::string untagged = NamePrefix(target, {});
    if (stem.starts_with(untagged) && stem.size() == untagged.size() + kRandomDigits &&
        AllOf(stem.substr(untagged.size()), "0123456789abcdef"))
        return std::string();
    const auto dot = stem.rfind('.');
    if (dot == std::string::npos)
        return std::nullopt;
    const std::string tag = stem.substr(dot + 1);
    if (!AllOf(tag, "0123456789abcdef-") || tag.size() + 1 >= kNameRoom)
        return std::nullopt;
    const std::string tagged = NamePrefix(target, tag);
    if (stem.size() != tagged.size() + kRandomDigits + 1 + tag.size() ||
        !stem.starts_with(tagged) ||
        !AllOf(stem.substr(tagged.size(), kRandomDigits), "0123456789abcdef"))
        return std::nullopt;
    return tag;
}

void CopyOwnerAndMode(int fd, const struct stat& from) {
    // The owner only changes when we may change it (as root, or a group we belong to); a
    // save by another user who may write the file keeps working without it.
    if (::fchown(fd, from.st_uid, from.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), from.st_gid);
    if (::fchmod(fd, from.st_mode & 07777) != 0)
        throw CFileException::FromErrno(errno, "");
}

void SyncFolder(const std::string& folder) {
    // A rename is durable once the folder is on the device. Failing that is no reason to
    // report a save that has happened as failed, so errors are ignored.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

void WriteIntoExisting(const std::string& path, std::span<const std::uint8_t> bytes) {
    // Without O_NONBLOCK, opening a FIFO nobody reads would wait forever; with it the open
    // fails at once (ENXIO). The writes themselves may wait for the reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw CFileException::FromErrno(errno, path);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    try {
        SafeFileWriter::WriteTo(fd, bytes);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0 && errno != EINTR)
        throw CFileException::FromErrno(errno, path);
}

bool IsWrittenIntoAsItIs(const struct stat& st) {
    return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode);
}

} // namespace

struct PreparedFile::State {
    ~State() {
        if (!name.empty())
            ::unlink(name.c_str());
        if (lockKeeper >= 0)
            ::close(lockKeeper);
    }

    std::string target;
    bool exists = false;
    bool writtenInto = false;
    std::vector<std::uint8_t> bytes; // kept only for a target written into at Commit
    CDiskFile existing;              // open (and locked when links are followed) until the end
    CDiskFile file;
    std::string name; // the new file's name while it holds one that is not the target's
    // A second descriptor of the new file, so that its lock outlives the closing that
    // reports its last errors.
    int lockKeeper = -1;
};

PreparedFile::PreparedFile(std::unique_ptr<State> state) : m_state(std::move(state)) {}
PreparedFile::PreparedFile(PreparedFile&&) noexcept = default;
PreparedFile& PreparedFile::operator=(PreparedFile&&) noexcept = default;
PreparedFile::~PreparedFile() = default;

const std::string& PreparedFile::Target() const {
    return m_state->target;
}

const std::string& PreparedFile::TemporaryPath() const {
    return m_state->name;
}

PreparedFile PreparedFile::Prepare(const std::string& path, std::span<const std::uint8_t> bytes,
                                   Links links, const std::string& tag) {
    auto s = std::make_unique<State>();
    struct stat st {};
    const bool present =
        links == Links::follow ? ::stat(path.c_str(), &st) == 0 : ::lstat(path.c_str(), &st) == 0;
    if (present && IsWrittenIntoAsItIs(st)) {
        s->target = path;
        s->writtenInto = true;
        s->bytes.assign(bytes.begin(), bytes.end());
        return PreparedFile(std::move(s));
    }
    s->target = links == Links::follow ? FollowLinks(path) : path;
    s->exists = present && !S_ISLNK(st.st_mode);
    if (s->exists) {
        s->existing.OpenExisting(s->target);
        // A file of its own may be another name of a file this process has locked already
        // (a sidecar linked to its gearing file): its lock would fail against our own.
        if (links == Links::follow)
            s->existing.LockExclusive();
    }

    CDiskFile& file = s->file;
    const std::string folder = FolderOrWorking(s->target);
    if (!file.CreateUnnamed(folder, s->target)) {
        s->name = PickName(s->target, {},
                           [&file](const std::string& name) { return file.CreateNew(name); });
    }
    file.LockExclusive();
    if (s->exists)
        CopyOwnerAndMode(file.Descriptor(), st);
    file.Write(bytes.data(), bytes.size());
    file.Flush();
    if (!tag.empty()) {
        // The tagged name is given only now that the contents are whole and on the device.
        const std::string untagged = s->name;
        s->name = PickName(s->target, tag, [&](const std::string& name) {
            if (untagged.empty())
                return file.LinkAs(name);
            if (::link(untagged.c_str(), name.c_str()) == 0)
                return true;
            if (errno == EEXIST)
                return false;
            throw CFileException::FromErrno(errno, s->target);
        });
        if (!untagged.empty())
            ::unlink(untagged.c_str());
        SyncFolder(folder);
    }
    return PreparedFile(std::move(s));
}

void PreparedFile::Commit() {
    State& s = *m_state;
    if (s.writtenInto) {
        WriteIntoExisting(s.target, s.bytes);
        return;
    }
    s.lockKeeper = ::dup(s.file.Descriptor());
    if (s.name.empty()) {
        if (!s.exists && s.file.LinkAs(s.target)) {
            s.file.Close();
            SyncFolder(FolderOrWorking(s.target));
            return;
        }
        s.name =
            PickName(s.target, {}, [&s](const std::string& name) { return s.file.LinkAs(name); });
    }
    s.file.Close();
    if (::rename(s.name.c_str(), s.target.c_str()) != 0)
        throw CFileException::FromErrno(errno, s.target);
    s.name.clear();
    SyncFolder(FolderOrWorking(s.target));
}

std::string PreparedFile::FollowLinks(std::string path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            throw CFileException::FromErrno(errno, path);
        target.resize(static_cast<std::size_t>(n));
        path = target.starts_with('/') ? target : FolderOrWorking(path) + "/" + target;
    }
    throw CFileException::FromErrno(ELOOP, path);
}

std::vector<PreparedFile::Temporary> PreparedFile::TemporariesOf(const std::string& path,
                                                                 Links links) {
    std::vector<Temporary> found;
    std::string target = path;
    try {
        if (links == Links::follow)
            target = FollowLinks(path);
    } catch (const CFileException&) {
        return found;
    }
    const std::string folder = FolderOrWorking(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const auto tag = TagOfTemporaryName(name, target);
        struct stat st {};
        const std::string full = folder + "/" + name;
        if (tag && ::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            found.push_back({full, *tag, st.st_mtime,
                             NamePrefix(target, *tag).size() == FileNameOf(target).size() + 2});
    }
    ::closedir(dir);
    return found;
}

void PreparedFile::RemoveStaleTemporaries(const std::string& path, Links links, std::time_t now) {
    for (const Temporary& temporary : TemporariesOf(path, links)) {
        if (now - temporary.modified > kStaleAfterSeconds)
            (void)::unlink(temporary.path.c_str());
    }
}
