#pragma once

#include <functional>
#include <string>

#include "framework/DocTemplateStrings.h"

class CDocument;
class CRecentFileList;
class UserInterface;

// The document side of the single-document template: it replaces the one document by a new
// one or by a file's contents, keeps the recent-file list and builds the title-bar text, and
// tells the window side through two hooks: the view's initial update after every New and
// every successful open, and the title text whenever the title is rebuilt. It knows no
// widget; every question and message goes through UserInterface.
class CDocManager {
public:
    enum class OpenResult {
        Loaded,      // the file's contents are the document now
        AlreadyOpen, // the file is the document's own: nothing was read
        Cancelled,   // the user stopped it
        Failed,      // the user was shown why
    };

    CDocManager(CDocument& doc, UserInterface& ui, CRecentFileList& recentFiles,
                DocTemplateStrings strings);

    void SetInitialUpdate(std::function<void()> initialUpdate);
    void SetTitleSink(std::function<void(const std::string&)> setTitle);

    CDocument& GetDocument() const { return m_doc; }
    const DocTemplateStrings& GetStrings() const { return m_strings; }

    // A new, untitled document.
    bool OnFileNew();

    // The open dialog, then OpenDocumentFile with the chosen file.
    OpenResult OnFileOpen();

    // Reads `path` (resolved against the working folder) into the document. On failure the
    // message is shown and the document is reset as a new one, since a read that stopped
    // part-way leaves it half overwritten.
    OpenResult OpenDocumentFile(const std::string& path);

    // Opens a recent-file entry; an entry whose open does not end with the file loaded (or
    // already open) leaves the list.
    OpenResult OnOpenRecentFile(int index);

    // "<document title> - <window title>", or the window title alone for an empty title.
    std::string GetFrameTitle() const;
    void UpdateFrameTitle() const;

private:
    // The question whether to save a changed document before it is replaced. It arrives
    // with the save commands; until then nothing stops a replacement.
    bool SaveModified() { return true; }
    void ResetAsNew();

    CDocument& m_doc;
    UserInterface& m_ui;
    CRecentFileList& m_recentFiles;
    DocTemplateStrings m_strings;
    std::function<void()> m_initialUpdate;
    std::function<void(const std::string&)> m_setTitle;
};
