/*
 * Base document behaviour. Reading and writing are handed to ReadDocumentFile and
 * WriteDocumentFile along with the document itself, while path and title are kept in step.
 */
#include "framework/CDocument.h"

#include "framework/DocumentFile.h"
#include "framework/FilePath.h"

bool CDocument::OnNewDocument() {
    DeleteContents();
    // The path is cleared but the title is not; callers set it.
    m_pathName.clear();
    SetModifiedFlag(false);
    return true;
}

std::optional<std::string> CDocument::OnOpenDocument(const std::string& path,
                                                     ReadFailure* failure) {
    return ReadDocumentFile(path, *this, failure);
}

std::optional<std::string> CDocument::OnSaveDocument(const std::string& path) {
    return WriteDocumentFile(path, *this);
}

void CDocument::SetPathName(const std::string& path) {
    m_pathName = path;
    m_title = FileNameOf(path);
}
