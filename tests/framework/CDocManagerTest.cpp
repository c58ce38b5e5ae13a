/*
 * Drives the document manager over a real gearing document and records everything it tells the
 * window side. The fixture makes a temporary folder the working folder, so relative names in the
 * tests resolve there. Each test writes gearing files, calls New, Open, an open-recent entry or
 * the open dialog, and then checks several things: the returned OpenResult, the document's fields
 * and path, the titles pushed to the title sink, the count of initial-update calls, the messages
 * and dialogs captured by the scripted user interface, and the recent list's entries.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "document/CVexmorDoc.h"
#include "document/GearingFile.h"
#include "framework/CDocManager.h"
#include "framework/CRecentFileList.h"
#include "framework/TempFolder.h"
#include "support/ScriptedUserInterface.h"

namespace {

namespace fs = std::filesystem;
using Result = CDocManager::OpenResult;

// The tests rely on these newline-separated fields as parsed: the second gives the untitled name,
// the fourth and fifth give the open dialog's filter name and extension, and the first follows " -
// " in every window title.
DocTemplateStrings Strings() {
    return DocTemplateStrings::Parse(
        "Vexmor\nUntitle\n\nVexmorファイル (*.vxm)\n.vxm\nVexmor.Document\nVexmor Document");
}

// A document manager over a real document, with the window side recorded: every title it
// was given and how often the view was told to show the document. Runs in a temporary
// working folder, as the program runs in its own.
class DocManagerTest : public testing::Test {
protected:
    TempFolder m_folder;
    // Member initialisers run before SetUp, so this captures the folder the runner started in,
    // which TearDown restores.
    fs::path m_oldWorkingFolder = fs::current_path();
    ScriptedUserInterface m_ui;
    CVexmorDoc m_doc;
    CRecentFileList m_recent;
    // Declared after the document, interface and recent list it is handed, so those already exist
    // when it is constructed.
    CDocManager m_manager{m_doc, m_ui, m_recent, Strings()};
    std::vector<std::string> m_titles;
    int m_initialUpdates = 0;

    void SetUp() override {
        // Relative names such as bike.vxm and ./bike.vxm in later tests find their files only
        // because of this step.
        fs::current_path(m_folder.Path());
        m_manager.SetTitleSink([this](const std::string& t) { m_titles.push_back(t); });
        m_manager.SetInitialUpdate([this] { ++m_initialUpdates; });
    }
    void TearDown() override { fs::current_path(m_oldWorkingFolder); }

    // Sets only the rev limit and vehicle name, and returns the full path under the temporary
    // folder. Each test picks its own rev limit so that a fresh load can be told apart from a
    // document left over from an earlier step.
    std::string WriteBike(const std::string& name, double revLimit) {
        VehicleSpec spec;
        spec.m_revLimit = revLimit;
        spec.m_vehicleName = "CB";
        const std::string path = m_folder / name;
        WriteBytes(path, WriteGearingFile(spec));
        return path;
    }
};

// The file is loaded first so that New has a rev limit and path to clear. The two initial updates
// are one from the open and one from New.
TEST_F(DocManagerTest, NewGivesAnEmptyUntitledDocument) {
    ASSERT_EQ(m_manager.OpenDocumentFile(WriteBike("bike.vxm", 9000)), Result::Loaded);
    EXPECT_TRUE(m_manager.OnFileNew());
    EXPECT_EQ(m_doc.m_spec.m_revLimit, 0.0);
    EXPECT_EQ(m_doc.GetPathName(), "");
    EXPECT_EQ(m_doc.GetTitle(), "Untitle");
    EXPECT_EQ(m_titles.back(), "Untitle - Vexmor");
    EXPECT_EQ(m_initialUpdates, 2);
}

TEST_F(DocManagerTest, OpeningAFileLoadsItNamesTheWindowAndHeadsTheRecentList) {
    const std::string path = WriteBike("bike.vxm", 12000);
    // Set beforehand to show that a successful load clears the modified flag.
    m_doc.SetModifiedFlag(true);
    EXPECT_EQ(m_manager.OpenDocumentFile(path), Result::Loaded);
    EXPECT_EQ(m_doc.m_spec.m_revLimit, 12000.0);
    EXPECT_EQ(m_doc.m_spec.m_vehicleName, "CB");
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), path);
    // Exactly one title is expected, so a load names the window once.
    EXPECT_EQ(m_titles, std::vector<std::string>{"bike.vxm - Vexmor"});
    EXPECT_EQ(m_recent[0], path);
    EXPECT_EQ(m_initialUpdates, 1);
    EXPECT_TRUE(m_ui.messages.empty());
}

struct NameCase {
    const char* name;
    const char* given; // how the user names m_folder/bike.vxm
};

class DocManagerNameTest : public DocManagerTest, public testing::WithParamInterface<NameCase> {};

// Every spelling of the name must resolve to the same full path, both in the document and at the
// head of the recent list. ThroughALink expects the target's path rather than the link's, so links
// are resolved.
TEST_P(DocManagerNameTest, ANameBecomesTheFilesOneFullPath) {
    const std::string path = WriteBike("bike.vxm", 1);
    fs::create_directory(m_folder / "sub");
    fs::create_symlink(path, m_folder / "link.vxm");
    std::string given = GetParam().given;
    if (given.find("FOLDER") != std::string::npos) {
        // Replaces the six-letter placeholder, so "FOLDER/bike.vxm" becomes the absolute path
        // still inside its quotes, which the manager must strip.
        given.replace(given.find("FOLDER"), 6, m_folder.Path().string());
    }
    EXPECT_EQ(m_manager.OpenDocumentFile(given), Result::Loaded);
    EXPECT_EQ(m_doc.GetPathName(), path);
    EXPECT_EQ(m_recent[0], path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocManagerNameTest,
    testing::Values(NameCase{"Relative", "bike.vxm"}, NameCase{"DotSteps", "./sub/../bike.vxm"},
                    NameCase{"Quoted", "\"FOLDER/bike.vxm\""},
                    NameCase{"ThroughALink", "link.vxm"}),
    [](const auto& info) { return std::string(info.param.name); });

// After the load, the in-memory value is changed. Opening the same file under another spelling
// must report AlreadyOpen, keep that value and not call the initial update again.
TEST_F(DocManagerTest, OpeningTheOpenFileAgainReadsNothing) {
    const std::string path = WriteBike("bike.vxm", 12000);
    ASSERT_EQ(m_manager.OpenDocumentFile(path), Result::Loaded);
    m_doc.m_spec.m_revLimit = 1; // as if the user's edits had been copied in
    EXPECT_EQ(m_manager.OpenDocumentFile("./bike.vxm"), Result::AlreadyOpen);
    EXPECT_EQ(m_doc.m_spec.m_revLimit, 1.0);
    EXPECT_EQ(m_initialUpdates, 1);
}

struct FailureCase {
    const char* name;
    std::vector<std::uint8_t> bytes; // empty: no file at all
    const char* message;             // "%1" stands for the full path
};

class DocManagerFailureTest : public DocManagerTest,
                              public testing::WithParamInterface<FailureCase> {};

// A good file is loaded first. Then a missing or corrupt file must show one message, reset the
// document to a new untitled one, leave the initial-update count at 1 and keep the failed path off
// the head of the recent list.
TEST_P(DocManagerFailureTest, ShowsWhyAndLeavesANewUntitledDocument) {
    ASSERT_EQ(m_manager.OpenDocumentFile(WriteBike("old.vxm", 9000)), Result::Loaded);
    const std::string path = m_folder / "bad.vxm";
    if (!GetParam().bytes.empty()) {
        WriteBytes(path, GetParam().bytes);
    }
    EXPECT_EQ(m_manager.OpenDocumentFile(path), Result::Failed);
    std::string expected = GetParam().message;
    // Only the first %1 is replaced. The Truncated message has none and is compared as it stands.
    if (const auto at = expected.find("%1"); at != std::string::npos) {
        expected.replace(at, 2, path);
    }
    EXPECT_EQ(m_ui.messages, std::vector<std::string>{expected});
    EXPECT_EQ(m_doc.GetPathName(), "");
    EXPECT_EQ(m_doc.m_spec.m_revLimit, 0.0);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_titles.back(), "Untitle - Vexmor");
    EXPECT_EQ(m_initialUpdates, 1); // the view keeps showing what it showed
    EXPECT_NE(m_recent[0], path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocManagerFailureTest,
    testing::Values(FailureCase{"Missing", {}, "%1 が見つかりませんでした。"},
                    FailureCase{"Truncated", {0, 0, 0, 0}, "予期しないﾌｧｲﾙ形式です。"}),
    [](const auto& info) { return std::string(info.param.name); });

// Add puts the newest entry at index 0, so index 1 is gone.vxm. Once it fails it is dropped, the
// list closes up and slot 1 reads empty.
TEST_F(DocManagerTest, ARecentEntryThatFailsLeavesTheList) {
    const std::string kept = WriteBike("kept.vxm", 1);
    const std::string gone = WriteBike("gone.vxm", 2);
    m_recent.Add(gone);
    m_recent.Add(kept);
    fs::remove(gone);
    EXPECT_EQ(m_manager.OnOpenRecentFile(1), Result::Failed);
    EXPECT_EQ(m_recent[0], kept);
    EXPECT_EQ(m_recent[1], "");
}

// b was added last, so index 1 is a.vxm, and opening it moves a to the top. Index 0 is then the
// open file, which gives AlreadyOpen and leaves the order a, b.
TEST_F(DocManagerTest, ARecentEntryThatOpensMovesToTheTopAndTheOpenOneStays) {
    const std::string a = WriteBike("a.vxm", 1);
    const std::string b = WriteBike("b.vxm", 2);
    m_recent.Add(a);
    m_recent.Add(b);
    EXPECT_EQ(m_manager.OnOpenRecentFile(1), Result::Loaded);
    EXPECT_EQ(m_recent[0], a);
    EXPECT_EQ(m_manager.OnOpenRecentFile(0), Result::AlreadyOpen);
    EXPECT_EQ(m_recent[0], a);
    EXPECT_EQ(m_recent[1], b);
}

// The queued nullopt answers the dialog with Cancel, after which no title may be set. The second
// queued path then shows that the same dialog loads normally.
TEST_F(DocManagerTest, TheOpenDialogOffersGearingFilesAndItsCancelChangesNothing) {
    m_ui.chosenPaths.push_back(std::nullopt);
    EXPECT_EQ(m_manager.OnFileOpen(), Result::Cancelled);
    ASSERT_EQ(m_ui.fileDialogs.size(), 1u);
    EXPECT_EQ(m_ui.fileDialogs[0].caption, "開く");
    EXPECT_EQ(m_ui.fileDialogs[0].filterName, "Vexmorファイル (*.vxm)");
    EXPECT_EQ(m_ui.fileDialogs[0].filterExtension, ".vxm");
    EXPECT_TRUE(m_titles.empty());

    m_ui.chosenPaths.push_back(WriteBike("bike.vxm", 5));
    EXPECT_EQ(m_manager.OnFileOpen(), Result::Loaded);
    EXPECT_EQ(m_doc.m_spec.m_revLimit, 5.0);
}

} // namespace
