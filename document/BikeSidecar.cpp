#include "document/BikeSidecar.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <span>
#include <sys/stat.h>

#include "core/TextTranslation.h"
#include "core/VisibleText.h"
#include "document/BikeExtrasJson.h"
#include "document/PerformanceSection.h"
#include "document/SidecarJson.h"
#include "framework/CDiskFile.h"
#include "framework/CFileException.h"
#include "framework/FileErrorMessages.h"
#include "framework/FilePath.h"
#include "framework/PreparedFile.h"

using nlohmann::json;

namespace {

std::size_t LineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
}

std::string Unreadable(const std::string& path, const std::string& reason) {
    return FillArguments(Translate("BikeSidecar",
                                   "追加データのファイル %1 を読めません: %2\n"
                                   "チェーン、スピードメーター、タイヤの追加データは空のまま"
                                   "で、このファイルは書き換えません。"),
                         {path, reason});
}

std::string AtLine(std::size_t line, const char* what) {
    return FillArguments(Translate("BikeSidecar", "%1 行目: %2"),
                         {std::to_string(line), Translate("BikeSidecar", what)});
}

std::string FaultText(std::string_view text, const SidecarJson::Fault& fault) {
    const std::size_t line = LineAt(text, fault.offset);
    switch (fault.kind) {
    case SidecarJson::FaultKind::tooDeep:
        return AtLine(line, VX_TRANSLATE_NOOP("BikeSidecar", "入れ子が深すぎます。"));
    case SidecarJson::FaultKind::numberTooLarge:
        return AtLine(line, VX_TRANSLATE_NOOP("BikeSidecar", "数値が大きすぎます。"));
    case SidecarJson::FaultKind::duplicateKey:
        return FillArguments(
            Translate("BikeSidecar", "%1 行目: キー \"%2\" が同じオブジェクトに2回あります。"),
            {std::to_string(line), fault.key});
    case SidecarJson::FaultKind::syntax:
        break;
    }
    return AtLine(line, VX_TRANSLATE_NOOP("BikeSidecar", "JSON として読めません。"));
}

// The root object, or why the text holds none.
std::variant<json, std::string> ParseRoot(std::string_view text) {
    auto parsed = SidecarJson::Parse(text, BikeSidecar::kMaxDepth);
    if (const auto* fault = std::get_if<SidecarJson::Fault>(&parsed))
        return FaultText(text, *fault);
    json& root = std::get<json>(parsed);
    if (!root.is_object())
        return Translate("BikeSidecar", "JSON のオブジェクト ({…}) ではありません。");
    return std::move(root);
}

BikeSidecar::ReadResult Refused(const std::string& path, const std::string& reason) {
    BikeSidecar::ReadResult result;
    result.state = BikeSidecar::ReadState::refused;
    result.message = Unreadable(path, reason);
    result.line =
        FillArguments(Translate("BikeSidecar", "追加データのファイル %1 を読めません: %2"),
                      {VisibleText(path), VisibleText(reason)});
    return result;
}

// The file's bytes, or the message when it is refused.
std::variant<std::string, std::string> ReadBytes(const std::string& path) {
    try {
        CDiskFile file;
        file.OpenForReading(path);
        if (file.GetLength() > BikeSidecar::kMaxFileBytes)
            return std::variant<std::string, std::string>(std::in_place_index<1>, "");
        std::string text(static_cast<std::size_t>(file.GetLength()), '\0');
        text.resize(file.Read(text.data(), text.size()));
        return std::variant<std::string, std::string>(std::in_place_index<0>, std::move(text));
    } catch (const CFileException& e) {
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      FileErrorMessage(e.GetCause(), path));
    }
}

const json* Find(const json& root, const char* key) {
    const auto at = root.find(key);
    return at == root.end() ? nullptr : &*at;
}

} // namespace

std::string BikeSidecar::PathFor(const std::string& gearingPath) {
    return gearingPath + ".json";
}

bool BikeSidecar::IsSidecarOf(const std::string& gearingPath, const std::string& out) {
    // The command line names the sidecar after the gearing file's name as typed, the window
    // after its full path; either may be the one on disk.
    const std::string working = WorkingFolder();
    const std::string asTyped = PathFor(gearingPath);
    const std::string full = PathFor(FullPath(gearingPath, working));
    const std::string outFull = FullPath(out, working);
    return outFull == FullPath(asTyped, working) || outFull == FullPath(full, working) ||
           NamesTheSameFile(asTyped, out) || NamesTheSameFile(full, out);
}

std::variant<BikeSidecar, std::string> BikeSidecar::Parse(std::string_view text,
                                                          const std::string& path) {
    auto parsed = ParseOrWhy(text);
    if (auto* reason = std::get_if<std::string>(&parsed))
        return Unreadable(path, *reason);
    return std::move(std::get<BikeSidecar>(parsed));
}

std::variant<BikeSidecar, std::string> BikeSidecar::ParseOrWhy(std::string_view text) {
    auto root = ParseRoot(text);
    if (auto* reason = std::get_if<std::string>(&root))
        return *reason;
    ExtrasProblem problem;
    auto extras = ExtrasFromJson(std::get<json>(root), problem);
    if (!extras)
        return FillArguments(Translate("BikeSidecar", "%1 は%2でなければなりません。"),
                             {problem.key, problem.expected});
    const json& object = std::get<json>(root);
    if (object.contains("engine") || object.contains("rider")) {
        auto performance = PerformanceSection::Read(Find(object, "engine"), Find(object, "rider"));
        if (auto* reason = std::get_if<std::string>(&performance))
            return *reason;
        extras->performance = std::get<PerformanceInputs>(std::move(performance));
    }
    BikeSidecar sidecar;
    sidecar.m_root = std::move(std::get<json>(root));
    sidecar.m_extras = std::move(*extras);
    return sidecar;
}

BikeSidecar::ReadResult BikeSidecar::Read(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return Refused(path, Translate("BikeSidecar", "通常のファイルではありません。"));
    auto bytes = ReadBytes(path);
    if (bytes.index() == 1) {
        const std::string& why = std::get<1>(bytes);
        return Refused(path,
                       why.empty() ? Translate("BikeSidecar", "1 MiB を超えています。") : why);
    }
    auto parsed = ParseOrWhy(std::get<0>(bytes));
    if (auto* reason = std::get_if<std::string>(&parsed))
        return Refused(path, *reason);
    ReadResult result;
    result.state = ReadState::loaded;
    result.sidecar = std::move(std::get<BikeSidecar>(parsed));
    return result;
}

std::string BikeSidecar::Text() const {
    return SidecarJson::Dump(m_root) + "\n";
}

void BikeSidecar::Write(const std::string& path) const {
    const std::string text = Text();
    PreparedFile::Prepare(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        PreparedFile::Links::ownFile)
        .Commit();
}

void BikeSidecar::SetExtras(const BikeExtras& extras) {
    // The engine and rider sections are written only when their inputs changed, so a rewrite
    // for another edit keeps them as the rider wrote them (without defaults filled in).
    const bool performanceChanged =
        extras.performance && extras.performance != m_extras.performance;
    m_extras = extras;
    m_root["vexmor"] = 1;
    MergeExtrasIntoJson(extras, m_root);
    if (performanceChanged)
        PerformanceSection::Write(*extras.performance, m_root["engine"], m_root["rider"]);
    // The extras are what the file now says, so that what is saved reads back equal: a section
    // left as it was, or one with nothing known in it, reads back the way the file has it.
    auto reread = Parse(Text(), {});
    if (auto* sidecar = std::get_if<BikeSidecar>(&reread))
        m_extras = std::move(sidecar->m_extras);
}

const json* BikeSidecar::Section(const std::string& key) const {
    const auto at = m_root.find(key);
    return at == m_root.end() ? nullptr : &*at;
}

void BikeSidecar::SetSection(const std::string& key, json value) {
    m_root[key] = std::move(value);
}

void BikeSidecar::RemoveSection(const std::string& key) {
    m_root.erase(key);
}
