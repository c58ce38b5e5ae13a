/*
 * Starts the program and shuts it down. Run calls InitInstance, which sets the working folder and
 * opens the settings profile. It then creates the document, document manager, frame and view, ties
 * them together with callbacks, and acts on the command line. The event loop follows, and
 * ExitInstance writes all exit-time settings in one batch.
 */
#include "app/CVexmorApp.h"

#include <QFile>

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <filesystem>

#include "app/AppCommands.h"
#include "app/AppTranslator.h"
#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/GearAnalysisLink.h"
#include "app/Resource.h"
#include "app/StringTable.h"
#include "document/CVexmorDoc.h"
#include "form/CVexmorView.h"
#include "framework/CDocManager.h"
#include "framework/FilePath.h"
#include "framework/SettingsLocation.h"
#include "framework/UserInterface.h"

#ifndef VEXMOR_HOME_PAGE
#define VEXMOR_HOME_PAGE "https://vexmor.example/"
#endif

namespace {

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kPreviewPagesKey = "PreviewPages";

// The first argument that is no switch. Only "-" starts a switch: "/" starts a path here.
const std::string* FileArgument(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        // Empty arguments are skipped as well; for example, {"-x", "", "gear"} yields "gear".
        if (!arg.empty() && arg.front() != '-') {
            return &arg;
        }
    }
    return nullptr;
}

} // namespace

StartupContext StartupContext::FromProcess(int argc, char** argv) {
    StartupContext context;
    std::error_code ec;
    // If the current folder cannot be read, the error code is set and startFolder is left empty
    // instead of throwing.
    context.startFolder = std::filesystem::current_path(ec).string();
    // encodeName gives the folder in the local 8-bit encoding, the same byte form as the argv
    // entries.
    context.exeFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    for (int i = 1; i < argc; ++i) {
        context.args.emplace_back(argv[i]);
    }
    return context;
}

CVexmorApp::CVexmorApp(UserInterface& ui)
    : m_ui(ui), m_languageCommands(ui), m_runModal([](QDialog& dialog) { return dialog.exec(); }) {
    RegisterCommands();
}

CVexmorApp::~CVexmorApp() {
    delete m_frame;
}

void CVexmorApp::RegisterCommands() {
    FillCommandTable<CVexmorApp>(m_commands, *this, AppCommands::kEntries);
}

bool CVexmorApp::InitInstance(const StartupContext& context) {
    // Relative names (the read-me file) are looked for beside the executable.
    std::error_code ignored;
    // A failure to change the folder is ignored, and relative names then resolve against the
    // starting folder.
    std::filesystem::current_path(context.exeFolder, ignored);
    m_profile = std::make_unique<CProfile>(
        context.settingsPath.empty() ? SettingsFilePath(context.exeFolder) : context.settingsPath);
    LoadStdProfileSettings();
    m_languageCommands.SetSettings(m_profile.get());
    m_languageCommands.SetTextIn([](UiLanguage language, const char* textContext,
                                    const char* source) {
        // English is looked up for a Japanese source text; EnglishText returns an empty string
        // when there is no translation.
        return language == UiLanguage::Japanese ? std::string(source)
                                                : AppTranslator::EnglishText(textContext, source);
    });

    m_doc = std::make_unique<CVexmorDoc>();
    m_docManager = std::make_unique<CDocManager>(
        *m_doc, m_ui, m_recentFiles, DocTemplateStrings::Parse(LoadResString(IDR_MAINFRAME)));

    m_frame = new CMainFrame;
    m_frame->SetRecentFileList(&m_recentFiles);
    m_frame->Commands().AddTarget(&m_commands);
    CVexmorView* view = CreateView();
    // SetView puts the view's table in front of the application's table, which was added just
    // above.
    m_frame->SetView(view, &view->Commands());
    m_frame->AddMenuItems(AddedMenuItems());
    m_analysis = std::make_unique<GearAnalysisLink>(m_ui, m_profile.get(), *m_frame, *view, *m_doc);
    CMainFrame* frame = m_frame;
    m_docManager->SetTitleSink([frame](const std::string& title) { frame->SetFrameTitle(title); });
    CDocManager* docManager = m_docManager.get();
    m_frame->SetCloseQuery([docManager] { return docManager->SaveModified(); });
    GearAnalysisLink* analysis = m_analysis.get();
    m_docManager->SetDocumentStored([analysis] { analysis->DocumentStored(); });

    if (!ProcessShellCommand(context)) {
        // m_frame is a QPointer, so after this delete it reads null. Run's ExitInstance then skips
        // CaptureSettings, and its own delete does nothing.
        delete m_frame;
        return false;
    }
    m_frame->show();
    // Restored only after the frame is shown.
    m_analysis->RestoreFromSettings();
    return true;
}

CVexmorView* CVexmorApp::CreateView() {
    auto* view = new CVexmorView(m_ui, m_profile.get());
    view->AttachDocument(*m_doc, *m_docManager);
    m_docManager->SetInitialUpdate([this, view] {
        view->OnInitialUpdate();
        OnDocumentReplaced();
    });
    m_docManager->SetFormToDocument([view] { return view->CopyFormToDocument(); });
    return view;
}

bool CVexmorApp::ProcessShellCommand(const StartupContext& context) {
    if (const std::string* file = FileArgument(context.args)) {
        const std::string path = FullPath(*file, context.startFolder);
        // Only a Loaded result counts; any other open result fails start-up.
        return m_docManager->OpenDocumentFile(path) == CDocManager::OpenResult::Loaded;
    }
    return m_docManager->OnFileNew();
}

void CVexmorApp::LoadStdProfileSettings() {
    m_recentFiles.ReadList(*m_profile);
    m_previewPages = m_profile->GetProfileInt(kSettingsSection, kPreviewPagesKey, 0);
}

void CVexmorApp::SaveStdProfileSettings() {
    m_recentFiles.WriteList(*m_profile);
    // A zero count is never written, so a key that was never set stays absent.
    if (m_previewPages != 0) {
        m_profile->WriteProfileInt(kSettingsSection, kPreviewPagesKey, m_previewPages);
    }
}

void CVexmorApp::ExitInstance() {
    // Everything exit changes in the settings file reaches it in one write.
    if (m_profile) {
        // The order matters. Start the batch, capture the analysis window while the frame still
        // exists, delete the frame so the view saves its settings, save the recent list, then save
        // the analysis section, and finally commit everything at once.
        m_profile->BeginBatch();
    }
    if (m_analysis && m_frame) {
        m_analysis->CaptureSettings();
    }
    delete m_frame;
    if (m_profile) {
        SaveStdProfileSettings();
    }
    if (m_analysis) {
        m_analysis->SaveSettings();
    }
    m_analysis.reset();
    if (m_profile) {
        m_profile->CommitBatch();
    }
}

int CVexmorApp::Run(const StartupContext& context) {
    if (!InitInstance(context)) {
        ExitInstance();
        return 1;
    }
    const int status = QApplication::exec();
    ExitInstance();
    return status;
}

void CVexmorApp::OnFileOpen() {
    if (m_docManager->OnFileOpen() == CDocManager::OpenResult::AlreadyOpen) {
        // A file that is already open brings the frame forward instead of reopening it.
        m_frame->activateWindow();
        m_frame->raise();
    }
}

// After New and every open: the analysis window takes the document's extras, and a sidecar
// that could not be read is reported once the form shows the file.
void CVexmorApp::OnDocumentReplaced() {
    if (m_analysis)
        m_analysis->ExtrasReplaced();
    // A sidecar message is shown only when it is non-empty.
    if (const std::string message = m_doc->TakeSidecarMessage(); !message.empty())
        m_ui.ShowMessage(message);
}

void CVexmorApp::OnAppAbout() {
    CAboutDlg dialog(m_ui, VEXMOR_HOME_PAGE, m_frame);
    m_runModal(dialog);
}

void CVexmorApp::OnAppExit() {
    // Closing goes through closeEvent, so the save-changes question can cancel the exit.
    m_frame->close();
}
