#include "document/CVexmorDoc.h"

#include <ctime>
#include <utility>

#include "document/GearingFile.h"
#include "document/PairedSave.h"
#include "framework/DocumentFile.h"

namespace {

std::function<void(const std::string&)>& CutSaveReporter() {
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

} // namespace

void CVexmorDoc::SetCutSaveReporter(std::function<void(const std::string&)> reporter) {
    CutSaveReporter() = std::move(reporter);
}

bool CVexmorDoc::OnNewDocument() {
    m_spec = VehicleSpec{};
    ClearSidecar();
    return CDocument::OnNewDocument();
}

void CVexmorDoc::Serialize(CArchive& ar) {
    SerializeVehicleSpec(ar, m_spec);
}

std::optional<std::string> CVexmorDoc::OnOpenDocument(const std::string& path,
                                                      ReadFailure* failure) {
    if (auto message = CDocument::OnOpenDocument(path, failure))
        return message;
    ClearSidecar();
    m_message = PairedSave::FinishCutSave(path);
    if (!m_message.empty() && CutSaveReporter())
        CutSaveReporter()(m_message);
    BikeSidecar::ReadResult read = BikeSidecar::Read(BikeSidecar::PathFor(path));
    m_state = read.state;
    if (!read.message.empty())
        m_message += (m_message.empty() ? "" : "\n\n") + read.message;
    if (m_state == BikeSidecar::ReadState::loaded) {
        m_readText = read.sidecar.Text();
        m_sidecar = std::move(read.sidecar);
    }
    return std::nullopt;
}

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

std::string RideLogAfterMove(const std::string& kept, const std::string& fromGearing,
                             const std::string& toGearing) {
    if (kept.starts_with('/') || FolderOf(fromGearing) == FolderOf(toGearing))
        return kept;
    const std::string absolute = FolderOf(fromGearing) + kept;
    const std::string folder = FolderOf(toGearing);
    if (!folder.empty() && absolute.size() > folder.size() && absolute.starts_with(folder))
        return absolute.substr(folder.size());
    return absolute;
}

// A ride log kept relative to the bike file's folder would name another file, or none, beside
// a copy saved elsewhere: it follows the bike to its new folder.
void CVexmorDoc::KeepRideLogFrom(const std::string& path) {
    const std::optional<std::string>& kept = Extras().rideLog;
    if (!kept || GetPathName().empty())
        return;
    const std::string moved = RideLogAfterMove(*kept, GetPathName(), path);
    if (moved == *kept)
        return;
    BikeExtras extras = Extras();
    extras.rideLog = moved;
    m_sidecar.SetExtras(extras);
    m_extrasEdited = true;
}

std::optional<std::string> CVexmorDoc::OnSaveDocument(const std::string& path) {
    KeepRideLogFrom(path);
    const bool withSidecar =
        m_extrasEdited || (m_state == BikeSidecar::ReadState::loaded && path != GetPathName());
    auto message = withSidecar ? SaveWithSidecar(path) : CDocument::OnSaveDocument(path);
    if (!message)
        PairedSave::RemoveStaleTemporaries(path, std::time(nullptr));
    return message;
}

std::optional<std::string> CVexmorDoc::SaveWithSidecar(const std::string& gearingPath) {
    auto bytes = DocumentBytes(*this);
    if (auto* message = std::get_if<std::string>(&bytes))
        return *message;
    const std::string text = m_extrasEdited ? m_sidecar.Text() : m_readText;
    if (auto message = PairedSave::Write(gearingPath, std::get<0>(bytes), text))
        return message;
    m_state = BikeSidecar::ReadState::loaded;
    m_readText = text;
    m_extrasEdited = false;
    return std::nullopt;
}

void CVexmorDoc::SetExtras(const BikeExtras& extras) {
    if (m_state == BikeSidecar::ReadState::refused) {
        // The rider chose to replace the file that could not be read: nothing of it is kept.
        m_sidecar = BikeSidecar();
        m_state = BikeSidecar::ReadState::missing;
    }
    m_sidecar.SetExtras(extras);
    m_extrasEdited = true;
    SetModifiedFlag(true);
}

std::string CVexmorDoc::TakeSidecarMessage() {
    return std::exchange(m_message, std::string());
}

void CVexmorDoc::ClearSidecar() {
    m_sidecar = BikeSidecar();
    m_state = BikeSidecar::ReadState::missing;
    m_readText.clear();
    m_message.clear();
    m_extrasEdited = false;
}
