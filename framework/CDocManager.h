#pragma once

#include <functional>
#include <string>

#include "framework/DocTemplateStrings.h"

class CDocument;
class CRecentFileList;
class UserInterface;
struct FileDialogRequest;

// The document side of the single-document template: it replaces the one document by a new
// one or by a file's contents, saves it, asks whether to save changes before they would be
// lost, keeps the recent-file list and builds the title-bar text. It tells the window side
// through three hooks: the view's initial update after every New and every successful open,
// the title text whenever the title is rebuilt, and the copy of the form into the document
// before every save, so that a save always writes what the user sees. It knows no widget;
// every question and message goes through UserInterface.
//
// A save that did not happen (cancelled, failed, or the form held no number) leaves the
// document modified, and whatever asked for it (New, Open, a recent file, the close) stops.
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
    // Brings the user's edits into the document before a save; false when they cannot be
    // taken (the user has been told why), which stops the save.
    void SetFormToDocument(std::function<bool()> copyForm);
    // Told after every New, every successful open and every successful save: the document's
    // file, or what that file holds, may be different now.
    void SetDocumentStored(std::function<void()> stored);

    CDocument& GetDocument() const { return m_doc; }
    const DocTemplateStrings& GetStrings() const { return m_strings; }

    // A new, untitled document.
    bool OnFileNew();

    // The open dialog, then OpenDocumentFile with the chosen file.
    OpenResult OnFileOpen();

    // Reads `path` (resolved against the working folder) into the document. On failure the
    // message is shown. A file that could not be opened leaves the document as it was, its
    // modified flag included; a read that stopped part-way resets it as a new one, since it
    // may be half overwritten.
    OpenResult OpenDocumentFile(const std::string& path);

    // Opens a recent-file entry; an entry whose open does not end with the file loaded (or
    // already open) leaves the list.
    OpenResult OnOpenRecentFile(int index);

    // Writes the document to its own file; a document without one, or whose file is missing
    // or read-only, goes through the save dialog instead. True when the file was written.
    bool OnFileSave();
    // The save dialog, then the chosen file. True when the file was written.
    bool OnFileSaveAs();

    // The question whether to save a modified document before it is replaced or closed.
    // True when the caller may go on: not modified, No, or Yes and the save succeeded.
    bool SaveModified();

    // "<document title> - <window title>", or the window title alone for an empty title.
    std::string GetFrameTitle() const;
    void UpdateFrameTitle() const;

private:
    bool CopyFormToDocument() const;
    // Writes to `path`, or to a file chosen in the save dialog when `path` is empty.
    bool DoSave(const std::string& path);
    bool WriteTo(const std::string& path);
    std::string ProposedSaveName() const;
    FileDialogRequest DialogRequest(const char* caption) const;
    void ResetAsNew();
    void TellStored() const;

    CDocument& m_doc;
    UserInterface& m_ui;
    CRecentFileList& m_recentFiles;
    DocTemplateStrings m_strings;
    std::function<void()> m_initialUpdate;
    std::function<void(const std::string&)> m_setTitle;
    std::function<bool()> m_copyForm;
    std::function<void()> m_stored;
};
