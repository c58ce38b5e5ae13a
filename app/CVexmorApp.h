#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CMainFrame.h"
#include "app/LanguageCommands.h"
#include "framework/CProfile.h"
#include "framework/CRecentFileList.h"
#include "framework/CommandTable.h"

class CAboutDlg;
class GearAnalysisLink;
class CDocManager;
class CVexmorDoc;
class CVexmorView;
class QDialog;
class QWidget;
class UserInterface;

// What start-up needs to know about the process.
struct StartupContext {
    std::string exeFolder;         // the executable's folder
    std::string startFolder;       // the working folder the process was started in
    std::vector<std::string> args; // the arguments after the program's name
    std::string settingsPath;      // empty: beside the executable, else the user's config

    // This process's: its folders and the arguments Qt left in `argv` once the QApplication
    // took its own. The arguments are kept as the bytes they were given, so a file name that
    // is not valid UTF-8 still names its file.
    static StartupContext FromProcess(int argc, char** argv);
};

// The application: starts the program from its folder with its settings file, keeps the
// recent-file list, creates the document, the frame and its view, acts on the command line
// and, at exit, writes the recent-file list back. It serves the application's commands:
// new, open, the recent files, the about box and exit, and the document's save and save as;
// the window closes only after the document manager's save-changes question allows it.
class CVexmorApp : public QObject {
    Q_OBJECT
    // The application's command table names the handlers, which stay private.
    friend struct AppCommands;

public:
    explicit CVexmorApp(UserInterface& ui);
    ~CVexmorApp() override;

    // False when the command line named a file that could not be opened (the user has
    // seen why) or no document could be made; no window is shown then.
    bool InitInstance(const StartupContext& context);

    // Destroys the window (its view saves its settings first), then saves the recent-file
    // list and the preview page count, then the gear-analysis window's own section.
    void ExitInstance();

    // InitInstance, the event loop, ExitInstance: the process's exit status (1 when start-up
    // failed).
    int Run(const StartupContext& context);

    CMainFrame* GetMainFrame() const { return m_frame; }
    CDocManager& GetDocManager() const { return *m_docManager; }
    CVexmorDoc& GetDocument() const { return *m_doc; }
    CRecentFileList& GetRecentFileList() { return m_recentFiles; }
    GearAnalysisLink& GetGearAnalysis() const { return *m_analysis; }
    const CProfile& GetProfile() const { return *m_profile; }

    // The language this run speaks, which the view menu's language entries start from.
    void SetLanguage(UiLanguage language) { m_languageCommands.SetRunningLanguage(language); }

    // How modal dialogs run: exec() unless replaced (tests look at the dialog instead).
    void SetModalRunner(std::function<int(QDialog&)> runModal) { m_runModal = std::move(runModal); }

private:
    void RegisterCommands();
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();
    CVexmorView* CreateView();
    bool ProcessShellCommand(const StartupContext& context);

    void OnFileOpen();
    void OnDocumentReplaced();
    void OnAppAbout();
    void OnAppExit();

    UserInterface& m_ui;
    std::unique_ptr<CProfile> m_profile;
    CRecentFileList m_recentFiles;
    int m_previewPages = 0;
    std::unique_ptr<CVexmorDoc> m_doc;
    std::unique_ptr<CDocManager> m_docManager;
    QPointer<CMainFrame> m_frame;
    std::unique_ptr<GearAnalysisLink> m_analysis;
    CommandTable m_commands;
    LanguageCommands m_languageCommands;
    std::function<int(QDialog&)> m_runModal;
};
