/*
 * Tests application start-up, exit and the application's own commands against a real settings file
 * in a temporary executable folder. ExecutableFolderTest supplies m_exeFolder, the settings path
 * and m_ui, which records messages, opened files and the answers dialogs get. Each test may write
 * settings, then calls InitInstance with a StartupContext naming the executable folder, a separate
 * start folder and the arguments, and then inspects the frame, document, recent list or settings
 * text. ExitInstance writes the settings, so most file checks read them back through CProfile
 * after it. Run does start-up and exit together and returns the process status.
 */
#include <QDir>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <span>
#include <sys/inotify.h>
#include <unistd.h>

#include "app/AppCommands.h"
#include "app/AppTranslator.h"
#include "app/CAboutDlg.h"
#include "app/CVexmorApp.h"
#include "app/LanguageChoice.h"
#include "app/Resource.h"
#include "document/CVexmorDoc.h"
#include "document/GearingFile.h"
#include "framework/CDocManager.h"
#include "support/BikeFiles.h"
#include "support/EnglishTexts.h"
#include "support/ExecutableFolderFixture.h"
#include "support/TempFolder.h"
#include "support/UiTestFixture.h"

namespace {

namespace fs = std::filesystem;

// Start-up as the executable does it, from a folder of its own that is not the executable's.
class VexmorAppTest : public ExecutableFolderTest {
protected:
    std::string m_startFolder;
    // Built with m_ui, so its messages and file choices go to the recorder rather than to real
    // dialogs.
    CVexmorApp m_app{m_ui};

    void SetUp() override {
        ExecutableFolderTest::SetUp();
        m_startFolder = Path(QStringLiteral("start")).toStdString();
        // A folder apart from the executable's, so tests can tell which of the two a relative name
        // is taken from.
        fs::create_directories(m_startFolder);
    }

    // Arguments default to none, which starts with an untitled document.
    StartupContext Context(std::vector<std::string> args = {}) const {
        return StartupContext{m_exeFolder, m_startFolder, std::move(args), {}};
    }
    // Replaces the whole settings file; it must be called before InitInstance for start-up to read
    // it.
    void WriteSettings(const std::string& text) const { std::ofstream(SettingsFile()) << text; }
};

TEST_F(VexmorAppTest, WithoutAFileItShowsANewUntitledDocumentFromTheExecutablesFolder) {
    ASSERT_TRUE(m_app.InitInstance(Context()));
    CMainFrame* frame = m_app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Untitle - Vexmor"));
    // Start-up makes the executable's folder the working folder, so relative names given
    // afterwards resolve there.
    EXPECT_EQ(fs::current_path(), fs::path(m_exeFolder));
    EXPECT_EQ(m_app.GetProfile().GetPath(), SettingsFile());
    EXPECT_NE(frame->GetView(), nullptr);
    EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(VexmorAppTest, ARelativeFileNameIsTakenFromTheFolderItWasStartedIn) {
    const std::string bike = WriteBike(m_startFolder + "/bike.vxm", 11000);
    // The relative name resolves against the start folder even though the working folder becomes
    // the executable's. The opened file is also put first in the recent list.
    ASSERT_TRUE(m_app.InitInstance(Context({"bike.vxm"})));
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), QStringLiteral("bike.vxm - Vexmor"));
    EXPECT_EQ(m_app.GetDocument().GetPathName(), bike);
    EXPECT_EQ(m_app.GetDocument().Record().m_revLimit, 11000.0);
    EXPECT_EQ(m_app.GetRecentFileList()[0], bike);
}

// A file name is bytes: one that is not valid UTF-8 still names its file, and where it is
// shown its undecodable bytes show as replacement characters.
TEST_F(VexmorAppTest, AFileNameThatIsNotUtf8OpensItsFile) {
    const std::string name = "lat\xe9.vxm";
    const std::string bike = WriteBike(m_startFolder + "/" + name, 11000);
    char program[] = "vexmor";
    std::string argument = name;
    char* argv[] = {program, argument.data(), nullptr};
    // With argc 2 the program name is dropped and the argument's bytes are kept exactly as given.
    const StartupContext process = StartupContext::FromProcess(2, argv);
    EXPECT_EQ(process.args, std::vector<std::string>{name});
    ASSERT_TRUE(m_app.InitInstance(Context(process.args)));
    EXPECT_EQ(m_app.GetDocument().GetPathName(), bike);
    EXPECT_EQ(m_app.GetDocument().Record().m_revLimit, 11000.0);
    // Only the display turns the undecodable byte into U+FFFD; the path the document holds keeps
    // the raw bytes.
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), QStringLiteral("lat\uFFFD.vxm - Vexmor"));
}

TEST_F(VexmorAppTest, AFileThatCannotBeOpenedEndsStartUpWithoutAWindow) {
    // The unknown switch does not stop start-up; the missing file does, with a message naming its
    // full path in the start folder.
    EXPECT_FALSE(m_app.InitInstance(Context({"--unknown-switch", "missing.vxm"})));
    EXPECT_EQ(m_ui.messages,
              std::vector<std::string>{m_startFolder + "/missing.vxm が見つかりませんでした。"});
    EXPECT_EQ(m_app.GetMainFrame(), nullptr);
    // No top-level widget may be left on screen after a failed start.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
    }
}

TEST_F(VexmorAppTest, StartUpFailureStillSavesTheSettingsAndGivesStatusOne) {
    WriteSettings("[Recent File List]\nFile1=/a.vxm\n[Settings]\nPreviewPages=3\n");
    // A start-up failure gives status 1, and the recent list read at start still stands in the
    // file afterwards.
    EXPECT_EQ(m_app.Run(Context({m_startFolder + "/missing.vxm"})), 1);
    const CProfile profile(SettingsFile());
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), "/a.vxm");
}

// At exit the recent list is written again from memory: entries keep their slots, so /x/c.vxm read
// as File3 is index 2. The empty File2, File6 and the unknown Extra key are all dropped, while
// PreviewPages=2 is written back.
TEST_F(VexmorAppTest, ExitRewritesTheRecentListAndKeepsPreviewPages) {
    WriteSettings("[Recent File List]\nFile1=/x/a.vxm\nFile2=\nFile3=/x/c.vxm\nFile6=/x/f.vxm\n"
                  "Extra=1\n[Settings]\nPreviewPages=2\n");
    ASSERT_TRUE(m_app.InitInstance(Context()));
    EXPECT_EQ(m_app.GetRecentFileList()[2], "/x/c.vxm");
    m_app.ExitInstance();
    EXPECT_EQ(m_app.GetMainFrame(), nullptr);
    const CProfile profile(SettingsFile());
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), "/x/a.vxm");
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File2", "none"), "none");
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File3"), "/x/c.vxm");
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File6", "none"), "none");
    EXPECT_EQ(profile.GetProfileString("Recent File List", "Extra", "none"), "none");
    EXPECT_EQ(profile.GetProfileInt("Settings", "PreviewPages", 0), 2);
}

// Each write of the settings file at exit is a moment in which a kill leaves it half changed:
// the colours, the recent-file list and the gear-analysis settings go to disk in one write, one
// new file renamed over the old (the safe writer's lock on the old file is no write).
TEST_F(VexmorAppTest, ExitWritesTheSettingsFileOnce) {
    WriteSettings("[Recent File List]\nFile1=/x/a.vxm\nFile2=/x/b.vxm\nFile3=/x/c.vxm\n"
                  "[Settings]\nPreviewPages=2\n[GearAnalysis]\nOpen=1\n");
    const std::string bike = WriteBike(m_startFolder + "/bike.vxm", 11000);
    ASSERT_TRUE(m_app.InitInstance(Context({bike})));
    // Watches for files moved into the executable's folder: a new settings file renamed over the
    // old one arrives as IN_MOVED_TO.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, m_exeFolder.c_str(), IN_MOVED_TO), 0);
    m_app.ExitInstance();
    int writes = 0;
    // Aligned for inotify_event so the reinterpret_cast reads fields at their proper alignment.
    alignas(inotify_event) char buffer[64 * 1024];
    // The descriptor is non-blocking, so read returns -1 once every queued event has been drained
    // and the loop ends.
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // Events inside a watched folder carry the file's name, padded with NULs, so the
            // string stops at the name itself.
            writes += event->len > 0 && std::string(event->name) == "Vexmor.ini";
            // Each record is the fixed header followed by len bytes of name, so this steps to the
            // next record.
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    EXPECT_EQ(writes, 1);
    const CProfile profile(SettingsFile());
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), bike);
    // The opened bike became File1 and pushed the three old entries down one slot each, so
    // /x/c.vxm moves from File3 to File4.
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File4"), "/x/c.vxm");
    EXPECT_EQ(profile.GetProfileInt("Settings", "PreviewPages", 0), 2);
    EXPECT_NE(profile.GetProfileString("Vexmor", "BackColor", "none"), "none");
}

TEST_F(VexmorAppTest, PreviewPagesOfZeroIsNotWritten) {
    WriteSettings("[Settings]\nPreviewPages=0\n");
    ASSERT_TRUE(m_app.InitInstance(Context()));
    // Deleted after start-up so the file is made fresh at exit; PreviewPages read as 0 must not be
    // written back.
    fs::remove(SettingsFile());
    m_app.ExitInstance();
    EXPECT_EQ(CProfile(SettingsFile()).GetProfileString("Settings", "PreviewPages", "none"),
              "none");
}

TEST_F(VexmorAppTest, OpenedFilesJoinTheRecentListThatExitWrites) {
    const std::string bike = WriteBike(m_startFolder + "/bike.vxm", 11000);
    ASSERT_TRUE(m_app.InitInstance(Context({bike})));
    m_app.ExitInstance();
    EXPECT_EQ(CProfile(SettingsFile()).GetProfileString("Recent File List", "File1"), bike);
}

TEST_F(VexmorAppTest, ExitStoresTheViewsColoursBeforeTheRecentList) {
    const std::string bike = WriteBike(m_startFolder + "/bike.vxm", 11000);
    ASSERT_TRUE(m_app.InitInstance(Context({bike})));
    m_app.ExitInstance();
    const std::string text = ReadText(SettingsFile());
    // The colour section must come before the recent list in the written text.
    const auto colours = text.find("[Vexmor]");
    const auto recent = text.find("[Recent File List]");
    ASSERT_NE(colours, std::string::npos) << text;
    ASSERT_NE(recent, std::string::npos) << text;
    EXPECT_LT(colours, recent) << text;
}

TEST_F(VexmorAppTest, TheApplicationServesNewOpenRecentFilesAboutAndExit) {
    ASSERT_TRUE(m_app.InitInstance(Context()));
    const CommandRouter& commands = m_app.GetMainFrame()->Commands();
    // Besides New, Open, About and Exit, the first and fourth recent-file ids must answer as
    // enabled.
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 3,
                   ID_APP_ABOUT, ID_APP_EXIT}) {
        EXPECT_TRUE(commands.Query(id).enabled) << id;
    }
}

// The id tables are the one place a routed command is declared: the frame must reach each of
// their commands, and the build refuses an id that two of them share.
TEST_F(VexmorAppTest, EveryDeclaredCommandReachesItsTarget) {
    ASSERT_TRUE(m_app.InitInstance(Context()));
    const CommandRouter& commands = m_app.GetMainFrame()->Commands();
    // The two id tables are walked as spans so one loop covers both.
    for (const auto& table :
         {std::span<const int>(kViewCommandIds), std::span<const int>(kAppCommandIds)}) {
        for (int id : table) {
            EXPECT_TRUE(commands.Query(id).enabled) << id;
        }
    }
}

TEST_F(VexmorAppTest, NewAfterAnOpenFileGivesUntitledAgain) {
    ASSERT_TRUE(m_app.InitInstance(Context({WriteBike(m_startFolder + "/bike.vxm", 11000)})));
    m_app.GetMainFrame()->Commands().Execute(ID_FILE_NEW);
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), QStringLiteral("Untitle - Vexmor"));
    // New clears the record, so the rev limit opened as 11000 becomes 0.
    EXPECT_EQ(m_app.GetDocument().Record().m_revLimit, 0.0);
}

TEST_F(VexmorAppTest, CtrlOChoosesAFileThroughTheOpenDialog) {
    const std::string bike = WriteBike(m_startFolder + "/bike.vxm", 11000);
    ASSERT_TRUE(m_app.InitInstance(Context()));
    // The next file dialog gets this path as its answer, so ID_FILE_OPEN opens it without a real
    // dialog.
    m_ui.chosenPaths.push_back(bike);
    m_app.GetMainFrame()->Commands().Execute(ID_FILE_OPEN);
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), QStringLiteral("bike.vxm - Vexmor"));
}

TEST_F(VexmorAppTest, ExitClosesTheWindow) {
    ASSERT_TRUE(m_app.InitInstance(Context()));
    m_app.GetMainFrame()->Commands().Execute(ID_APP_EXIT);
    EXPECT_FALSE(m_app.GetMainFrame()->isVisible());
}

TEST_F(VexmorAppTest, AboutOpensAModalBoxOverTheMainWindow) {
    ASSERT_TRUE(m_app.InitInstance(Context()));
    QString title;
    QString link;
    QWidget* owner = nullptr;
    // Replaces running the dialog: it records the title, the owner and the link text and returns
    // Accepted at once.
    m_app.SetModalRunner([&](QDialog& dialog) {
        title = dialog.windowTitle();
        owner = dialog.parentWidget();
        link = static_cast<CAboutDlg&>(dialog).LinkControl()->text();
        return int(QDialog::Accepted);
    });
    m_app.GetMainFrame()->Commands().Execute(ID_APP_ABOUT);
    EXPECT_EQ(title, QStringLiteral("Vexmor のﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(owner, m_app.GetMainFrame());
    EXPECT_TRUE(link.startsWith(QStringLiteral("https://")) ||
                link.startsWith(QStringLiteral("http://")));
}

// The view menu's language entries: the checked one is the language of the next start.
struct LanguageCase {
    const char* what;
    UiLanguage running;
    // An empty setting means the file has no Language line.
    const char* setting;      // the Language line already in the file, or "" for none
    int chosen;               // the entry chosen
    // An empty message means the user must be told nothing.
    const char* message;      // what the user is told, or "" for nothing
    const char* writtenValue; // the key's value afterwards
};

class LanguageEntries : public VexmorAppTest, public testing::WithParamInterface<LanguageCase> {
protected:
    std::optional<bool> Checked(int id) const {
        return m_app.GetMainFrame()->Commands().Query(id).checked;
    }
};

TEST_P(LanguageEntries, WriteTheChoiceAndSayWhenItTakesEffect) {
    const LanguageCase& c = GetParam();
    WriteSettings(std::string("[Recent File List]\nFile1=/a.vxm\n[Vexmor]\nBackColor=255\n") +
                  c.setting);
    m_app.SetLanguage(c.running);
    ASSERT_TRUE(m_app.InitInstance(Context()));
    // The entry checked at start follows the setting if it names "en", else the running language.
    // For "Japanese run back from a chosen English" the setting holds en, so English starts
    // checked although the program runs in Japanese.
    const bool startsEnglish = std::string(c.setting).find("en") != std::string::npos ||
                               (!*c.setting && c.running == UiLanguage::English);
    EXPECT_EQ(Checked(ID_VIEW_LANGUAGE_ENGLISH), startsEnglish) << c.what;
    EXPECT_EQ(Checked(ID_VIEW_LANGUAGE_JAPANESE), !startsEnglish) << c.what;

    m_app.GetMainFrame()->Commands().Execute(c.chosen);
    // The message depends on the running language and the choice, not on the setting: that same
    // case chooses Japanese while running Japanese, so nothing is said even though the file said
    // en.
    EXPECT_EQ(m_ui.messages,
              *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.what;
    const bool english = c.chosen == ID_VIEW_LANGUAGE_ENGLISH;
    EXPECT_EQ(Checked(ID_VIEW_LANGUAGE_ENGLISH), english) << c.what;
    EXPECT_EQ(Checked(ID_VIEW_LANGUAGE_JAPANESE), !english) << c.what;
    const std::string text = ReadText(SettingsFile());
    // The Language line is appended in the colour section and replaces any earlier one; every
    // other line stays exactly as written.
    EXPECT_EQ(text, std::string("[Recent File List]\nFile1=/a.vxm\n[Vexmor]\nBackColor=255\n"
                                "Language=") +
                        c.writtenValue + "\n")
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageEntries,
    testing::Values(LanguageCase{"Japanese run chooses English", UiLanguage::Japanese, "",
                                 ID_VIEW_LANGUAGE_ENGLISH,
                                 "次回の起動から英語 (English) で表示します。\n"
                                 "Vexmor will speak English from the next start.",
                                 "en"},
                    LanguageCase{"Japanese run keeps Japanese", UiLanguage::Japanese, "",
                                 ID_VIEW_LANGUAGE_JAPANESE, "", "ja"},
                    LanguageCase{"Japanese run back from a chosen English", UiLanguage::Japanese,
                                 "Language=en\n", ID_VIEW_LANGUAGE_JAPANESE, "", "ja"},
                    LanguageCase{"English run chooses Japanese", UiLanguage::English, "",
                                 ID_VIEW_LANGUAGE_JAPANESE, "次回の起動から日本語で表示します。",
                                 "ja"},
                    LanguageCase{"English run pins English", UiLanguage::English, "",
                                 ID_VIEW_LANGUAGE_ENGLISH, "", "en"}));

// The rider reads the message in the language the program speaks and in the one chosen.
TEST_F(VexmorAppTest, AnEnglishRunChoosingJapaneseSaysSoInBothLanguages) {
    EnglishTexts english;
    m_app.SetLanguage(UiLanguage::English);
    ASSERT_TRUE(m_app.InitInstance(Context()));
    // Choosing Japanese while running English must give both sentences in one message.
    m_app.GetMainFrame()->Commands().Execute(ID_VIEW_LANGUAGE_JAPANESE);
    EXPECT_EQ(m_ui.messages,
              std::vector<std::string>{"Vexmor will speak Japanese (日本語) from the "
                                       "next start.\n次回の起動から日本語で表示します。"});
}

TEST_F(VexmorAppTest, ALanguageChoiceThatCannotBeWrittenSaysSo) {
    WriteSettings("[Vexmor]\n");
    ASSERT_TRUE(m_app.InitInstance(Context()));
    fs::remove(SettingsFile());
    // A folder in place of the file makes the write fail.
    fs::create_directory(SettingsFile()); // a folder where the file should be
    m_app.GetMainFrame()->Commands().Execute(ID_VIEW_LANGUAGE_ENGLISH);
    EXPECT_EQ(m_ui.messages,
              std::vector<std::string>{"言語の設定を設定ﾌｧｲﾙに保存できませんでした。"});
    // After the failed write the check stays on Japanese, the language the program was running in.
    EXPECT_EQ(m_app.GetMainFrame()->Commands().Query(ID_VIEW_LANGUAGE_JAPANESE).checked, true);
}

} // namespace
