#include "document/PairedSave.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/TextTranslation.h"
#include "document/BikeSidecar.h"
#include "framework/CDiskFile.h"
#include "framework/CFileException.h"
#include "framework/FileErrorMessages.h"
#include "framework/FilePath.h"
#include "framework/PreparedFile.h"

namespace {

std::function<void()>& BetweenRenames() {
    static std::function<void()> hook;
    return hook;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string OlderExtrasMessage(const std::string& sidecarPath) {
    return FillArguments(Translate("PairedSave",
                                   "追加データのファイル %1 はギア比ファイルより古いままです。"
                                   "前回の保存が途中で止まり、そのとき保存した追加データを"
                                   "置けませんでした。"),
                         {sidecarPath});
}

// The gearing file's bytes under a shared lock that `file` keeps; nothing when it cannot be
// read or a writer holds it.
std::optional<std::vector<std::uint8_t>> ReadLocked(CDiskFile& file, const std::string& path) {
    try {
        file.OpenForReading(path);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.GetLength()));
        bytes.resize(file.Read(bytes.data(), bytes.size()));
        return bytes;
    } catch (const CFileException&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// Puts the finished temporary sidecar in place; false when it cannot be read or renamed.
bool PutInPlace(const std::string& temporary, const std::string& sidecarPath) {
    if (BikeSidecar::Read(temporary).state != BikeSidecar::ReadState::loaded)
        return false;
    if (::rename(temporary.c_str(), sidecarPath.c_str()) != 0)
        return false;
    const std::string folder = FolderOf(sidecarPath);
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
    return true;
}

} // namespace

std::optional<std::string> PairedSave::Write(const std::string& gearingPath,
                                             std::span<const std::uint8_t> gearing,
                                             std::string_view sidecarText) {
    const std::string sidecarPath = BikeSidecar::PathFor(gearingPath);
    std::optional<PreparedFile> gearingFile;
    try {
        gearingFile.emplace(PreparedFile::Prepare(gearingPath, gearing));
    } catch (const CFileException& e) {
        return FileErrorMessage(e.GetCause(), AbsolutePath(gearingPath));
    }
    std::optional<PreparedFile> sidecarFile;
    try {
        sidecarFile.emplace(PreparedFile::Prepare(sidecarPath, BytesOf(sidecarText),
                                                  PreparedFile::Links::ownFile, TagFor(gearing)));
    } catch (const CFileException& e) {
        return FileErrorMessage(e.GetCause(), AbsolutePath(sidecarPath));
    }
    try {
        gearingFile->Commit();
    } catch (const CFileException& e) {
        return FileErrorMessage(e.GetCause(), AbsolutePath(gearingPath));
    }
    if (BetweenRenames())
        BetweenRenames()();
    try {
        sidecarFile->Commit();
    } catch (const CFileException& e) {
        return FileErrorMessage(e.GetCause(), AbsolutePath(sidecarPath));
    }
    return std::nullopt;
}

std::string PairedSave::FinishCutSave(const std::string& gearingPath) {
    const std::string sidecarPath = BikeSidecar::PathFor(gearingPath);
    const auto tagged = [&sidecarPath] {
        auto found = PreparedFile::TemporariesOf(sidecarPath, PreparedFile::Links::ownFile);
        std::erase_if(found, [](const PreparedFile::Temporary& t) { return t.tag.empty(); });
        return found;
    };
    if (tagged().empty())
        return {};
    CDiskFile file; // its shared lock keeps every save of the pair out until we are done
    const auto bytes = ReadLocked(file, gearingPath);
    if (!bytes)
        return {};
    // Listed again under the lock: a save that was under way a moment ago has finished.
    auto found = tagged();
    const std::string tag = TagFor(*bytes);
    // The newest sidecar written with these very bytes is the one whose save was cut.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.modified > b.modified; });
    const auto cut =
        std::find_if(found.begin(), found.end(), [&tag](const auto& t) { return t.tag == tag; });
    std::string message;
    if (cut != found.end() && !PutInPlace(cut->path, sidecarPath))
        message = OlderExtrasMessage(sidecarPath);
    // The others belong to saves that died before their gearing file was renamed: the pair on
    // disk is the old one, whole. A cut name might be another file's, so those are left.
    for (const auto& t : found) {
        if (t.tag != tag && t.wholeName)
            (void)::unlink(t.path.c_str());
    }
    return message;
}

void PairedSave::RemoveStaleTemporaries(const std::string& gearingPath, std::time_t now) {
    PreparedFile::RemoveStaleTemporaries(gearingPath, PreparedFile::Links::follow, now);
    PreparedFile::RemoveStaleTemporaries(BikeSidecar::PathFor(gearingPath),
                                         PreparedFile::Links::ownFile, now);
}

std::string PairedSave::TagFor(std::span<const std::uint8_t> gearing) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint8_t byte : gearing) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::to_string(gearing.size()) + "-" + hex;
}

void PairedSave::SetBetweenRenamesHook(std::function<void()> hook) {
    BetweenRenames() = std::move(hook);
}
