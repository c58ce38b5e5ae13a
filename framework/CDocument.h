#pragma once

#include <optional>
#include <string>

#include "framework/DocumentFile.h"

class CArchive;

// The document of the document/view pattern: a title, a path, a modified flag, and
// file reading and writing through the derived class's Serialize. It knows nothing of
// windows; whoever drives it (the document manager) shows the failure messages it returns.
class CDocument {
public:
    virtual ~CDocument() = default;

    // Writes (storing archive) or reads (loading archive) the document's data.
    virtual void Serialize(CArchive& ar) = 0;

    // Empties the document for a new, untitled one: DeleteContents, modified flag cleared,
    // path cleared. The title is set by the caller (the template's document name).
    virtual bool OnNewDocument();

    // Reads `path` through Serialize, after DeleteContents once the file is open. On failure
    // returns the message to show (a file error with the full path, or the format message)
    // and, through `failure`, whether the document was left untouched (the file could not be
    // opened) or may hold part of the file (the caller resets it then). A file of length 0
    // reads nothing and succeeds.
    virtual std::optional<std::string> OnOpenDocument(const std::string& path,
                                                      ReadFailure* failure = nullptr);

    // Writes the document to `path` through Serialize, replacing the file only once the whole
    // new file is written. On failure returns the message to show and leaves the old file.
    virtual std::optional<std::string> OnSaveDocument(const std::string& path);

    virtual void DeleteContents() {}

    virtual bool IsModified() const { return m_modified; }
    virtual void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }

    // Empty for a document that was never loaded or saved.
    const std::string& GetPathName() const { return m_pathName; }
    // Sets the full path and makes the title the file's name.
    void SetPathName(const std::string& path);

private:
    std::string m_title;
    std::string m_pathName;
    bool m_modified = false;
};
