#include "document/CVexmorDoc.h"

#include <cstdint>
#include <span>
#include <utility>

#include "document/GearingFile.h"
#include "framework/CFileException.h"
#include "framework/FileErrorMessages.h"
#include "framework/SafeFileWriter.h"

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
    BikeSidecar::ReadResult read = BikeSidecar::Read(BikeSidecar::PathFor(path));
    m_state = read.state;
    m_message = std::move(read.message);
    if (m_state == BikeSidecar::ReadState::loaded) {
        m_readText = read.sidecar.Text();
        m_sidecar = std::move(read.sidecar);
    }
    return std::nullopt;
}

std::optional<std::string> CVexmorDoc::OnSaveDocument(const std::string& path) {
    const std::string oldPath = GetPathName();
    if (auto message = CDocument::OnSaveDocument(path))
        return message;
    if (m_extrasEdited || (m_state == BikeSidecar::ReadState::loaded && path != oldPath))
        return WriteSidecar(path);
    return std::nullopt;
}

std::optional<std::string> CVexmorDoc::WriteSidecar(const std::string& gearingPath) {
    const std::string target = BikeSidecar::PathFor(gearingPath);
    const std::string text = m_extrasEdited ? m_sidecar.Text() : m_readText;
    try {
        SafeFileWriter::Replace(
            target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const CFileException& e) {
        return FileErrorMessage(e.GetCause(), target);
    }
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
