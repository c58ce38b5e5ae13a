#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <variant>

#include "app/CVexmorApp.h"
#include "app/Resource.h"
#include "document/CVexmorDoc.h"
#include "document/GearingFile.h"
#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "framework/CDocManager.h"
#include "support/BikeFiles.h"
#include "support/ExecutableFolderFixture.h"
#include "support/TempFolder.h"
#include "support/UiTestFixture.h"
#include "widgets/CDataExchange.h"

namespace {

namespace fs = std::filesystem;

// The whole program on the scripted user interface: the application with its frame, view,
// document and manager, started without a file in a temporary folder. The file commands are
// driven as the user drives them: Ctrl+N, Ctrl+O and Ctrl+S send the framework's commands,
// the File menu sends the form's own, typing goes into the boxes, and the close box closes.
class FileCommands : public ExecutableFolderTest {
public:
    using UiTest::m_ui; // the table rows below script it
    std::string m_folder;
    CVexmorApp m_app{m_ui};
    CVexmorView* m_view = nullptr;

    void SetUp() override {
        ExecutableFolderTest::SetUp();
        m_folder = m_exeFolder;
        ASSERT_TRUE(m_app.InitInstance(StartupContext{m_folder, m_folder, {}, {}}));
        m_view = qobject_cast<CVexmorView*>(Frame()->GetView());
        ASSERT_NE(m_view, nullptr);
    }
    void TearDown() override {
        m_app.ExitInstance();
        ExecutableFolderTest::TearDown();
    }

    CMainFrame* Frame() const { return m_app.GetMainFrame(); }
    CVexmorDoc& Doc() const { return m_app.GetDocument(); }
    QLineEdit* Box(int id) const { return m_view->GetEdit(id); }
    std::string Title() const { return Frame()->windowTitle().toStdString(); }
    std::string File(const std::string& name) const { return m_folder + "/" + name; }
    void Command(int id) { Frame()->Commands().Execute(id); }

    // Replaces a box's text key by key, as the user types it.
    void Type(int id, const QString& text) {
        Box(id)->selectAll();
        QTest::keyClick(Box(id), Qt::Key_Delete);
        QTest::keyClicks(Box(id), text);
    }
    std::string RevLimitBox() const { return Box(IDC_REV_LIMIT)->text().toStdString(); }

    std::string WriteBike(const std::string& name, double revLimit) const {
        return ::WriteBike(File(name), revLimit);
    }

    // Opens `name` through Ctrl+O and types a new rev limit, so the document is modified.
    std::string OpenAndEdit(const std::string& name, double revLimit, const QString& typed) {
        const std::string path = WriteBike(name, revLimit);
        m_ui.chosenPaths.push_back(path);
        Command(ID_FILE_OPEN);
        Type(IDC_REV_LIMIT, typed);
        return path;
    }
};

TEST_F(FileCommands, TheFirstEditAppendsOneMarkerAndFurtherEditsNoMore) {
    EXPECT_EQ(Title(), "Untitle - Vexmor");
    EXPECT_FALSE(Doc().IsModified());
    QTest::keyClick(Box(IDC_REV_LIMIT), Qt::Key_1);
    EXPECT_EQ(Title(), "Untitle - Vexmor *");
    EXPECT_TRUE(Doc().IsModified());
    QTest::keyClicks(Box(IDC_REV_LIMIT), QStringLiteral("2000"));
    Type(IDC_VEHICLE_NAME, QStringLiteral("CB"));
    EXPECT_EQ(Title(), "Untitle - Vexmor *");
    EXPECT_EQ(Doc().Record().m_revLimit, 0.0); // only a save copies the form
}

TEST_F(FileCommands, NewEmptiesTheDocumentAndTheFormAfterTheQuestion) {
    OpenAndEdit("bike.vxm", 9000, QStringLiteral("9100"));
    m_ui.answers.push_back(MessageAnswer::No);
    Command(ID_FILE_NEW);
    EXPECT_EQ(m_ui.messages, std::vector<std::string>{"bike.vxm への変更を保存しますか?"});
    EXPECT_EQ(Doc().Record().m_revLimit, 0.0);
    EXPECT_EQ(Doc().Record().m_vehicleName, "");
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_EQ(Title(), "Untitle - Vexmor");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(RevLimitBox(), "0");
    EXPECT_EQ(Box(IDC_VEHICLE_NAME)->text(), QString());
    EXPECT_EQ(RevLimitIn(File("bike.vxm")), 9000.0);
}

TEST_F(FileCommands, ASuccessfulOpenShowsTheFileUnderItsName) {
    Type(IDC_REV_LIMIT, QStringLiteral("5"));
    const std::string path = WriteBike("bike.vxm", 12000);
    m_ui.chosenPaths.push_back(path);
    m_ui.answers.push_back(MessageAnswer::No);
    Command(ID_FILE_OPEN);
    // The question comes only once a file has been chosen.
    EXPECT_EQ(m_ui.transcript, (std::vector<std::string>{
                                   "dialog: 開く", "question: Untitle への変更を保存しますか?"}));
    EXPECT_EQ(Doc().Record().m_revLimit, 12000.0);
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(Title(), "bike.vxm - Vexmor");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(RevLimitBox(), "12000");
    EXPECT_EQ(Box(IDC_VEHICLE_NAME)->text(), QStringLiteral("CB"));
    EXPECT_EQ(m_app.GetRecentFileList()[0], path);
}

struct UnchangedCase {
    const char* name;
    void (*act)(FileCommands& test, const std::string& openPath);
};

class FileCommandsUnchanged : public FileCommands,
                              public testing::WithParamInterface<UnchangedCase> {};

// An open that ends at its dialog, at its question, or because the file is the open one, and
// a New stopped at its question: the document, the title, the form and the edits stay.
TEST_P(FileCommandsUnchanged, LeavesDocumentTitleAndFormAsTheyWere) {
    const std::string path = OpenAndEdit("bike.vxm", 9000, QStringLiteral("9100"));
    VehicleSpec copied = Doc().Record();
    copied.m_gear1 = 3; // as last copied from the form: nothing may overwrite it
    Doc().SetRecord(copied);
    GetParam().act(*this, path);
    EXPECT_EQ(Doc().Record().m_gear1, 3.0);
    EXPECT_EQ(Doc().Record().m_revLimit, 9000.0);
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(Title(), "bike.vxm - Vexmor *");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(RevLimitBox(), "9100");
    EXPECT_EQ(RevLimitIn(path), 9000.0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FileCommandsUnchanged,
    testing::Values(UnchangedCase{"OpenDialogCancelled",
                                  [](FileCommands& t, const std::string&) {
                                      t.m_ui.chosenPaths.push_back(std::nullopt);
                                      t.Command(ID_FILE_OPEN);
                                  }},
                    UnchangedCase{"QuestionCancelled",
                                  [](FileCommands& t, const std::string&) {
                                      t.m_ui.chosenPaths.push_back(t.WriteBike("other.vxm", 1));
                                      t.m_ui.answers.push_back(MessageAnswer::Cancel);
                                      t.Command(ID_FILE_OPEN);
                                  }},
                    UnchangedCase{"TheOpenFileThroughCtrlO",
                                  [](FileCommands& t, const std::string& path) {
                                      t.m_ui.chosenPaths.push_back(path);
                                      t.Command(ID_FILE_OPEN);
                                      EXPECT_TRUE(t.m_ui.messages.empty());
                                  }},
                    UnchangedCase{"NewCancelled",
                                  [](FileCommands& t, const std::string&) {
                                      t.m_ui.answers.push_back(MessageAnswer::Cancel);
                                      t.Command(ID_FILE_NEW);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommands, ARecentFileThatIsGoneIsReportedByFullPathAndLeavesTheList) {
    const std::string path = OpenAndEdit("bike.vxm", 9000, QStringLiteral("9100"));
    const std::string gone = WriteBike("gone.vxm", 1);
    m_app.GetRecentFileList().Add(gone);
    fs::remove(gone);
    m_ui.answers.push_back(MessageAnswer::No);
    Command(ID_FILE_MRU_FILE1);
    EXPECT_EQ(m_ui.messages.back(), gone + " が見つかりませんでした。");
    EXPECT_EQ(m_app.GetRecentFileList()[0], path);
    // The open never started: the document is the one it was, modified as before.
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(Doc().Record().m_revLimit, 9000.0);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Title(), "bike.vxm - Vexmor *");
    EXPECT_EQ(RevLimitBox(), "9100");
}

TEST_F(FileCommands, ATruncatedFileResetsTheDocumentWhileTheFormKeepsItsValues) {
    OpenAndEdit("bike.vxm", 9000, QStringLiteral("9100"));
    WriteBytes(File("short.vxm"), {0, 0, 0, 0, 0, 0, 0, 0, 1});
    m_ui.chosenPaths.push_back(File("short.vxm"));
    m_ui.answers.push_back(MessageAnswer::No);
    Command(ID_FILE_OPEN);
    EXPECT_EQ(m_ui.messages.back(), "予期しないﾌｧｲﾙ形式です。");
    EXPECT_EQ(Doc().Record().m_revLimit, 0.0);
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_EQ(Title(), "Untitle - Vexmor");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(RevLimitBox(), "9100");
}

// The form's Open clears the document before its dialog, without rebuilding the title.
TEST_F(FileCommands, TheMenusOpenClearsTheDocumentBeforeItsDialog) {
    OpenAndEdit("bike.vxm", 9000, QStringLiteral("9100"));
    m_ui.transcript.clear();
    m_ui.answers.push_back(MessageAnswer::No);
    m_ui.chosenPaths.push_back(std::nullopt);
    Command(ID_MENU_OPEN);
    EXPECT_EQ(m_ui.transcript, (std::vector<std::string>{
                                   "question: bike.vxm への変更を保存しますか?", "dialog: 開く"}));
    EXPECT_EQ(Doc().Record().m_revLimit, 0.0);
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Title(), "bike.vxm - Vexmor *");
    EXPECT_EQ(RevLimitBox(), "9100");

    // The next edit marks the document again but the title keeps a single marker; the next
    // save asks for a name and proposes the old one, without a second extension.
    QTest::keyClick(Box(IDC_REV_LIMIT), Qt::Key_5);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Title(), "bike.vxm - Vexmor *");
    m_ui.chosenPaths.push_back(std::nullopt);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(m_ui.fileDialogs.back().caption, "名前を付けて保存");
    EXPECT_EQ(m_ui.fileDialogs.back().proposedPath, "bike.vxm");
}

struct SaveCase {
    const char* name;
    int command;
};

class FileCommandsSave : public FileCommands, public testing::WithParamInterface<SaveCase> {};

// Ctrl+S and both of the form's saves write what the form shows, and a new document asks
// for a name first; the marker goes and a later close asks nothing.
TEST_P(FileCommandsSave, WritesTheTypedValuesUnderTheChosenName) {
    Type(IDC_REV_LIMIT, QStringLiteral("10500"));
    const std::string path = File("typed.vxm");
    m_ui.chosenPaths.push_back(path);
    Command(GetParam().command);
    ASSERT_EQ(m_ui.fileDialogs.size(), 1u);
    EXPECT_EQ(m_ui.fileDialogs[0].proposedPath, "Untitle.vxm");
    EXPECT_EQ(RevLimitIn(path), 10500.0);
    EXPECT_EQ(Doc().Record().m_revLimit, 10500.0);
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(Title(), "typed.vxm - Vexmor");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(m_app.GetRecentFileList()[0], path);
    EXPECT_TRUE(Frame()->close());
    EXPECT_TRUE(m_ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, FileCommandsSave,
                         testing::Values(SaveCase{"CtrlS", ID_FILE_SAVE},
                                         SaveCase{"MenuSave", ID_MENU_SAVE},
                                         SaveCase{"MenuSaveAs", ID_MENU_SAVE_AS}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommands, SaveOfAnOpenFileWritesItInPlaceWithTheEdit) {
    const std::string path = OpenAndEdit("bike.vxm", 9000, QStringLiteral("9100"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(m_ui.fileDialogs.size(), 1u); // only the Ctrl+O of OpenAndEdit
    EXPECT_EQ(RevLimitIn(path), 9100.0);
    EXPECT_EQ(Title(), "bike.vxm - Vexmor");
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(FileCommands, CloseWithYesWritesTheEditAndCloses) {
    const std::string path = OpenAndEdit("bike.vxm", 9000, QStringLiteral("9100"));
    m_ui.answers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(Frame()->close());
    EXPECT_EQ(m_ui.messages, std::vector<std::string>{"bike.vxm への変更を保存しますか?"});
    EXPECT_EQ(RevLimitIn(path), 9100.0);
}

struct StopCase {
    const char* name;
    void (*act)(FileCommands& test);
};

class FileCommandsStop : public FileCommands, public testing::WithParamInterface<StopCase> {};

// A box that holds no number is reported and nothing is written, whichever save meets it;
// whatever asked for the save stops with the document still modified.
TEST_P(FileCommandsStop, ABoxWithoutANumberWritesNothingAndStops) {
    const std::string path = OpenAndEdit("bike.vxm", 9000, QStringLiteral("9100"));
    const auto before = ReadBytes(path);
    Type(IDC_GEAR1, QStringLiteral("x"));
    GetParam().act(*this);
    EXPECT_EQ(m_ui.messages.back(), kNotANumberMessage);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Title(), "bike.vxm - Vexmor *");
    EXPECT_EQ(m_ui.fileDialogs.size(), 1u); // only the Ctrl+O of OpenAndEdit
    EXPECT_TRUE(Frame()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileCommandsStop,
    testing::Values(StopCase{"CtrlS", [](FileCommands& t) { t.Command(ID_FILE_SAVE); }},
                    StopCase{"MenuSave", [](FileCommands& t) { t.Command(ID_MENU_SAVE); }},
                    StopCase{"MenuSaveAs", [](FileCommands& t) { t.Command(ID_MENU_SAVE_AS); }},
                    StopCase{"CloseYes",
                             [](FileCommands& t) {
                                 t.m_ui.answers.push_back(MessageAnswer::Yes);
                                 EXPECT_FALSE(t.Frame()->close());
                             }},
                    StopCase{"NewYes",
                             [](FileCommands& t) {
                                 t.m_ui.answers.push_back(MessageAnswer::Yes);
                                 t.Command(ID_FILE_NEW);
                             }},
                    StopCase{"MenuOpenYes",
                             [](FileCommands& t) {
                                 t.m_ui.answers.push_back(MessageAnswer::Yes);
                                 t.Command(ID_MENU_OPEN);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommands, CloseWhoseSaveFailsStaysOpen) {
    Type(IDC_REV_LIMIT, QStringLiteral("9100"));
    // A folder where the file should be: no user, root included, can replace it.
    fs::create_directory(File("taken.vxm"));
    m_ui.answers.push_back(MessageAnswer::Yes);
    m_ui.chosenPaths.push_back(File("taken.vxm"));
    EXPECT_FALSE(Frame()->close());
    EXPECT_EQ(m_ui.messages.size(), 2u); // the question, then why the save failed
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Title(), "Untitle - Vexmor *");
}

// A Yes whose save did not happen stops the form's Open before it clears anything.
TEST_F(FileCommands, TheMenusOpenStopsWhenTheSaveItAskedForIsCancelled) {
    Type(IDC_REV_LIMIT, QStringLiteral("9100"));
    m_ui.answers.push_back(MessageAnswer::Yes);
    m_ui.chosenPaths.push_back(std::nullopt);
    Command(ID_MENU_OPEN);
    EXPECT_EQ(m_ui.transcript,
              (std::vector<std::string>{"question: Untitle への変更を保存しますか?",
                                        "dialog: 名前を付けて保存"}));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().Record().m_revLimit, 9100.0); // the form was copied for the save
    EXPECT_EQ(Title(), "Untitle - Vexmor *");
}

TEST_F(FileCommands, TheMenusOpenWithYesSavesTheFormThenOpens) {
    const std::string path = OpenAndEdit("bike.vxm", 9000, QStringLiteral("9100"));
    const std::string other = WriteBike("other.vxm", 7000);
    m_ui.answers.push_back(MessageAnswer::Yes);
    m_ui.chosenPaths.push_back(other);
    Command(ID_MENU_OPEN);
    EXPECT_EQ(RevLimitIn(path), 9100.0);
    EXPECT_EQ(Doc().GetPathName(), other);
    EXPECT_EQ(Title(), "other.vxm - Vexmor");
    EXPECT_EQ(RevLimitBox(), "7000");
}

TEST_F(FileCommands, TheMenusOpenReloadsTheOpenFile) {
    const std::string path = OpenAndEdit("bike.vxm", 9000, QStringLiteral("9100"));
    m_ui.answers.push_back(MessageAnswer::No);
    m_ui.chosenPaths.push_back(path);
    Command(ID_MENU_OPEN);
    EXPECT_EQ(RevLimitBox(), "9000");
    EXPECT_EQ(Title(), "bike.vxm - Vexmor");
    EXPECT_FALSE(Doc().IsModified());
}

struct EmptyFileCase {
    const char* name;
    int command;
    const char* revLimitShown;
};

class FileCommandsEmptyFile : public FileCommands,
                              public testing::WithParamInterface<EmptyFileCase> {};

// A file of length 0 loads nothing: through the form's Open the document was cleared first;
// through Ctrl+O it keeps the record it had (here: as last saved, before the later edit).
TEST_P(FileCommandsEmptyFile, OpensWithoutAMessageAndShowsTheDocumentsRecord) {
    Type(IDC_REV_LIMIT, QStringLiteral("8000"));
    m_ui.chosenPaths.push_back(File("saved.vxm"));
    Command(ID_FILE_SAVE);
    Type(IDC_REV_LIMIT, QStringLiteral("8500"));
    WriteBytes(File("empty.vxm"), {});
    m_ui.answers.push_back(MessageAnswer::No);
    m_ui.chosenPaths.push_back(File("empty.vxm"));
    Command(GetParam().command);
    EXPECT_EQ(m_ui.messages, std::vector<std::string>{"saved.vxm への変更を保存しますか?"});
    EXPECT_EQ(Title(), "empty.vxm - Vexmor");
    EXPECT_EQ(Doc().GetPathName(), File("empty.vxm"));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(RevLimitBox(), GetParam().revLimitShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileCommandsEmptyFile,
                         testing::Values(EmptyFileCase{"MenuOpen", ID_MENU_OPEN, "0"},
                                         EmptyFileCase{"CtrlO", ID_FILE_OPEN, "8000"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
