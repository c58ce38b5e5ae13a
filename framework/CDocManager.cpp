#include "framework/CDocManager.h"

#include <filesystem>

#include "framework/CDocument.h"
#include "framework/CRecentFileList.h"
#include "framework/FilePath.h"
#include "framework/FrameworkStrings.h"
#include "framework/UserInterface.h"

namespace {

std::string WorkingFolder() {
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}

std::string Unquoted(const std::string& name) {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        return name.substr(1, name.size() - 2);
    }
    return name;
}

} // namespace

CDocManager::CDocManager(CDocument& doc, UserInterface& ui, CRecentFileList& recentFiles,
                         DocTemplateStrings strings)
    : m_doc(doc), m_ui(ui), m_recentFiles(recentFiles), m_strings(std::move(strings)) {}

void CDocManager::SetInitialUpdate(std::function<void()> initialUpdate) {
    m_initialUpdate = std::move(initialUpdate);
}

void CDocManager::SetTitleSink(std::function<void(const std::string&)> setTitle) {
    m_setTitle = std::move(setTitle);
}

bool CDocManager::OnFileNew() {
    if (!SaveModified()) {
        return false;
    }
    m_doc.SetTitle(m_strings.docName);
    if (!m_doc.OnNewDocument()) {
        m_ui.ShowMessage(FrameworkStrings::kCreateEmptyDocFailed);
        return false;
    }
    if (m_initialUpdate) {
        m_initialUpdate();
    }
    UpdateFrameTitle();
    return true;
}

CDocManager::OpenResult CDocManager::OnFileOpen() {
    FileDialogRequest request;
    request.caption = FrameworkStrings::kOpenFileCaption;
    request.filterName = m_strings.filterName;
    request.filterExtension = m_strings.filterExtension;
    const auto chosen = m_ui.ChooseFileToOpen(request);
    if (!chosen) {
        return OpenResult::Cancelled;
    }
    return OpenDocumentFile(*chosen);
}

CDocManager::OpenResult CDocManager::OpenDocumentFile(const std::string& path) {
    const std::string fullPath = FullPath(Unquoted(path), WorkingFolder());
    if (!m_doc.GetPathName().empty() && fullPath == m_doc.GetPathName()) {
        return OpenResult::AlreadyOpen;
    }
    if (!SaveModified()) {
        return OpenResult::Cancelled;
    }
    m_doc.SetModifiedFlag(false);
    if (const auto message = m_doc.OnOpenDocument(fullPath)) {
        m_ui.ShowMessage(*message);
        ResetAsNew();
        return OpenResult::Failed;
    }
    m_doc.SetModifiedFlag(false);
    m_doc.SetPathName(fullPath);
    m_recentFiles.Add(fullPath);
    if (m_initialUpdate) {
        m_initialUpdate();
    }
    UpdateFrameTitle();
    return OpenResult::Loaded;
}

CDocManager::OpenResult CDocManager::OnOpenRecentFile(int index) {
    const std::string path = m_recentFiles[index];
    const OpenResult result = OpenDocumentFile(path);
    if (result != OpenResult::Loaded && result != OpenResult::AlreadyOpen) {
        m_recentFiles.Remove(index);
    }
    return result;
}

void CDocManager::ResetAsNew() {
    m_doc.SetTitle(m_strings.docName);
    m_doc.OnNewDocument();
    UpdateFrameTitle();
}

std::string CDocManager::GetFrameTitle() const {
    if (m_doc.GetTitle().empty()) {
        return m_strings.windowTitle;
    }
    return m_doc.GetTitle() + " - " + m_strings.windowTitle;
}

void CDocManager::UpdateFrameTitle() const {
    if (m_setTitle) {
        m_setTitle(GetFrameTitle());
    }
}
