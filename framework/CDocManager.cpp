/*
 * Drives the one document through New, Open, Save and Save As. Each path that would replace the
 * document first asks SaveModified, and each save first copies the form in through the hook. The
 * modified flag, path, recent-file list and title bar change only after a step succeeds. After
 * each success TellStored signals the window side. Paths typed or chosen are stripped of one pair
 * of quotes and resolved against the working folder.
 */
#include "framework/CDocManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include "framework/CDocument.h"
#include "framework/CRecentFileList.h"
#include "framework/FilePath.h"
#include "framework/FrameworkStrings.h"
#include "framework/UserInterface.h"

namespace {

// Only a matching pair at both ends is removed: a name that is just a quote (`"`) stays as it is.
std::string Unquoted(const std::string& name) {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        return name.substr(1, name.size() - 2);
    }
    return name;
}

// Whether a save may write to `path` in place: the file exists and is not read-only. A file
// with no write permission bit at all counts as read-only even for a user whom the bits do
// not stop (root), as a read-only attribute would.
bool IsWritableFile(const std::string& path) {
    struct stat st {};
    // A missing file, or a path that cannot be checked (the empty path of an unsaved document), is
    // not writable, so the save goes through the dialog.
    if (::stat(path.c_str(), &st) != 0) {
        return false;
    }
    // Example: mode 0444 gives 0444 & 0222 == 0, so the file counts as read-only even when access
    // would allow root to write it.
    return (st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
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

void CDocManager::SetFormToDocument(std::function<bool()> copyForm) {
    m_copyForm = std::move(copyForm);
}

void CDocManager::SetDocumentStored(std::function<void()> stored) {
    m_stored = std::move(stored);
}

void CDocManager::TellStored() const {
    if (m_stored) {
        m_stored();
    }
}

bool CDocManager::OnFileNew() {
    if (!SaveModified()) {
        return false;
    }
    // The title is set first because OnNewDocument clears the path but leaves the title alone.
    m_doc.SetTitle(m_strings.docName);
    if (!m_doc.OnNewDocument()) {
        m_ui.ShowMessage(FrameworkStrings::Text(FrameworkStrings::kCreateEmptyDocFailed));
        return false;
    }
    if (m_initialUpdate) {
        m_initialUpdate();
    }
    UpdateFrameTitle();
    TellStored();
    return true;
}

CDocManager::OpenResult CDocManager::OnFileOpen() {
    const auto chosen = m_ui.ChooseFileToOpen(DialogRequest(FrameworkStrings::kOpenFileCaption));
    if (!chosen) {
        return OpenResult::Cancelled;
    }
    return OpenDocumentFile(*chosen);
}

CDocManager::OpenResult CDocManager::OpenDocumentFile(const std::string& path) {
    const std::string fullPath = FullPath(Unquoted(path), WorkingFolder());
    // An unsaved document has an empty path, which never matches, so any file may be opened over
    // it.
    if (!m_doc.GetPathName().empty() && fullPath == m_doc.GetPathName()) {
        return OpenResult::AlreadyOpen;
    }
    if (!SaveModified()) {
        return OpenResult::Cancelled;
    }
    // The flag is cleared for the read and restored only when the file could not be opened, so an
    // untouched document keeps its state.
    const bool wasModified = m_doc.IsModified();
    m_doc.SetModifiedFlag(false);
    // If OnOpenDocument fails without setting `failure`, the document is treated as untouched and
    // is not reset.
    ReadFailure failure = ReadFailure::CouldNotOpen;
    if (const auto message = m_doc.OnOpenDocument(fullPath, &failure)) {
        m_ui.ShowMessage(*message);
        if (failure == ReadFailure::CouldNotOpen) {
            m_doc.SetModifiedFlag(wasModified);
        } else {
            ResetAsNew();
        }
        return OpenResult::Failed;
    }
    // Cleared again, because reading may have marked the document modified.
    m_doc.SetModifiedFlag(false);
    // SetPathName also makes the title the file's name, so the frame title follows.
    m_doc.SetPathName(fullPath);
    m_recentFiles.Add(fullPath);
    if (m_initialUpdate) {
        m_initialUpdate();
    }
    UpdateFrameTitle();
    TellStored();
    return OpenResult::Loaded;
}

CDocManager::OpenResult CDocManager::OnOpenRecentFile(int index) {
    // The path is copied before opening, because a failed open removes the entry at `index`.
    const std::string path = m_recentFiles[index];
    const OpenResult result = OpenDocumentFile(path);
    if (result != OpenResult::Loaded && result != OpenResult::AlreadyOpen) {
        // A cancelled open also removes the entry.
        m_recentFiles.Remove(index);
    }
    return result;
}

bool CDocManager::OnFileSave() {
    if (!CopyFormToDocument()) {
        return false;
    }
    const std::string& path = m_doc.GetPathName();
    // An empty path sends DoSave to the dialog.
    return DoSave(IsWritableFile(path) ? path : std::string());
}

bool CDocManager::OnFileSaveAs() {
    return CopyFormToDocument() && DoSave(std::string());
}

bool CDocManager::SaveModified() {
    if (!m_doc.IsModified()) {
        return true;
    }
    std::string name =
        m_doc.GetPathName().empty() ? m_doc.GetTitle() : FileNameOf(m_doc.GetPathName());
    if (name.empty()) {
        name = FrameworkStrings::Text(FrameworkStrings::kUntitled);
    }
    switch (m_ui.AskYesNoCancel(
        WithArgument(FrameworkStrings::Text(FrameworkStrings::kSaveChangesQuestion), name))) {
    case MessageAnswer::Yes:
        // Yes goes through OnFileSave, so the form is copied and the dialog shown when needed; a
        // failed or cancelled save returns false and stops the caller.
        return OnFileSave();
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Cancel:
        break;
    }
    return false;
}

bool CDocManager::CopyFormToDocument() const {
    return !m_copyForm || m_copyForm();
}

bool CDocManager::DoSave(const std::string& path) {
    if (!path.empty()) {
        return WriteTo(path);
    }
    FileDialogRequest request = DialogRequest(FrameworkStrings::kSaveAsCaption);
    request.proposedPath = ProposedSaveName();
    const auto chosen = m_ui.ChooseFileToSave(request);
    if (!chosen) {
        return false;
    }
    return WriteTo(FullPath(Unquoted(*chosen), WorkingFolder()));
}

bool CDocManager::WriteTo(const std::string& path) {
    // A failed write leaves the flag, path and recent list unchanged, so the document stays
    // modified.
    if (const auto message = m_doc.OnSaveDocument(path)) {
        m_ui.ShowMessage(*message);
        return false;
    }
    m_doc.SetModifiedFlag(false);
    m_doc.SetPathName(path);
    m_recentFiles.Add(path);
    UpdateFrameTitle();
    TellStored();
    return true;
}

// The document's own path, else its title cut at the first character that cannot stand in a
// file name there, with the filter's extension unless the title already ends in it.
std::string CDocManager::ProposedSaveName() const {
    if (!m_doc.GetPathName().empty()) {
        return m_doc.GetPathName();
    }
    std::string name = m_doc.GetTitle();
    // When no cut character occurs, find_first_of gives npos and the whole title stays. Example:
    // "Report #2" becomes "Report" before the extension is appended.
    name = name.substr(0, name.find_first_of(" #%;/\\"));
    const std::string& extension = m_strings.filterExtension;
    // An empty extension always matches ends_with, so nothing is appended.
    if (!name.ends_with(extension)) {
        name += extension;
    }
    return name;
}

FileDialogRequest CDocManager::DialogRequest(const char* caption) const {
    FileDialogRequest request;
    request.caption = FrameworkStrings::Text(caption);
    request.filterName = m_strings.filterName;
    request.filterExtension = m_strings.filterExtension;
    return request;
}

void CDocManager::ResetAsNew() {
    m_doc.SetTitle(m_strings.docName);
    // The result is not checked: the document is reset regardless, since it may hold part of a
    // failed read.
    m_doc.OnNewDocument();
    UpdateFrameTitle();
    TellStored();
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
