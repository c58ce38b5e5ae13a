#include <QDir>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "app/CAboutDlg.h"
#include "app/CVexmorApp.h"
#include "app/Resource.h"
#include "document/CVexmorDoc.h"
#include "document/GearingFile.h"
#include "framework/CDocManager.h"
#include "support/BikeFiles.h"
#include "support/UiTestFixture.h"

namespace {

namespace fs = std::filesystem;

// Start-up as the executable does it: an "exe" folder that holds the settings file and a
// separate folder the process was started from. The test's working folder is restored.
class VexmorAppTest : public UiTest {
protected:
    fs::path m_oldWorkingFolder = fs::current_path();
    std::string m_exeFolder;
    std::string m_startFolder;
    CVexmorApp m_app{m_ui};

    void SetUp() override {
        UiTest::SetUp();
        m_exeFolder = Path(QStringLiteral("exe")).toStdString();
        m_startFolder = Path(QStringLiteral("start")).toStdString();
        fs::create_directories(m_exeFolder);
        fs::create_directories(m_startFolder);
    }
    void TearDown() override {
        fs::current_path(m_oldWorkingFolder);
        UiTest::TearDown();
    }

    StartupContext Context(std::vector<std::string> args = {}) const {
        return StartupContext{m_exeFolder, m_startFolder, std::move(args), {}};
    }
    std::string SettingsFile() const { return m_exeFolder + "/Vexmor.ini"; }
    void WriteSettings(const std::string& text) const { std::ofstream(SettingsFile()) << text; }
};

TEST_F(VexmorAppTest, WithoutAFileItShowsANewUntitledDocumentFromTheExecutablesFolder) {
    ASSERT_TRUE(m_app.InitInstance(Context()));
    CMainFrame* frame = m_app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Untitle - Vexmor"));
    EXPECT_EQ(fs::current_path(), fs::path(m_exeFolder));
    EXPECT_EQ(m_app.GetProfile().GetPath(), SettingsFile());
    EXPECT_NE(frame->GetView(), nullptr);
    EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(VexmorAppTest, ARelativeFileNameIsTakenFromTheFolderItWasStartedIn) {
    const std::string bike = WriteBike(m_startFolder + "/bike.vxm", 11000);
    ASSERT_TRUE(m_app.InitInstance(Context({"bike.vxm"})));
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), QStringLiteral("bike.vxm - Vexmor"));
    EXPECT_EQ(m_app.GetDocument().GetPathName(), bike);
    EXPECT_EQ(m_app.GetDocument().m_spec.m_revLimit, 11000.0);
    EXPECT_EQ(m_app.GetRecentFileList()[0], bike);
}

TEST_F(VexmorAppTest, AFileThatCannotBeOpenedEndsStartUpWithoutAWindow) {
    EXPECT_FALSE(m_app.InitInstance(Context({"--unknown-switch", "missing.vxm"})));
    EXPECT_EQ(m_ui.messages,
              std::vector<std::string>{m_startFolder + "/missing.vxm が見つかりませんでした。"});
    EXPECT_EQ(m_app.GetMainFrame(), nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
    }
}

TEST_F(VexmorAppTest, StartUpFailureStillSavesTheSettingsAndGivesStatusOne) {
    WriteSettings("[Recent File List]\nFile1=/a.vxm\n[Settings]\nPreviewPages=3\n");
    EXPECT_EQ(m_app.Run(Context({m_startFolder + "/missing.vxm"})), 1);
    const CProfile profile(SettingsFile());
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), "/a.vxm");
}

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

TEST_F(VexmorAppTest, PreviewPagesOfZeroIsNotWritten) {
    WriteSettings("[Settings]\nPreviewPages=0\n");
    ASSERT_TRUE(m_app.InitInstance(Context()));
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
    std::ifstream in(SettingsFile());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto colours = text.find("[Vexmor]");
    const auto recent = text.find("[Recent File List]");
    ASSERT_NE(colours, std::string::npos) << text;
    ASSERT_NE(recent, std::string::npos) << text;
    EXPECT_LT(colours, recent) << text;
}

TEST_F(VexmorAppTest, TheApplicationServesNewOpenRecentFilesAboutAndExit) {
    ASSERT_TRUE(m_app.InitInstance(Context()));
    const CommandRouter& commands = m_app.GetMainFrame()->Commands();
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 3,
                   ID_APP_ABOUT, ID_APP_EXIT}) {
        EXPECT_TRUE(commands.Query(id).enabled) << id;
    }
}

TEST_F(VexmorAppTest, NewAfterAnOpenFileGivesUntitledAgain) {
    ASSERT_TRUE(m_app.InitInstance(Context({WriteBike(m_startFolder + "/bike.vxm", 11000)})));
    m_app.GetMainFrame()->Commands().Execute(ID_FILE_NEW);
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), QStringLiteral("Untitle - Vexmor"));
    EXPECT_EQ(m_app.GetDocument().m_spec.m_revLimit, 0.0);
}

TEST_F(VexmorAppTest, CtrlOChoosesAFileThroughTheOpenDialog) {
    const std::string bike = WriteBike(m_startFolder + "/bike.vxm", 11000);
    ASSERT_TRUE(m_app.InitInstance(Context()));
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

} // namespace
