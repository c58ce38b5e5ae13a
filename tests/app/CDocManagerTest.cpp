#include <gtest/gtest.h>

#include <filesystem>
#include <grp.h>
#include <unistd.h>

#include "app/Resource.h"
#include "app/StringTable.h"
#include "document/CVexmorDoc.h"
#include "document/GearingFile.h"
#include "framework/CDocManager.h"
#include "framework/CRecentFileList.h"
#include "support/BikeFiles.h"
#include "support/ChildProcess.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Result = CDocManager::OpenResult;

DocTemplateStrings Strings() {
    return DocTemplateStrings::Parse(LoadResString(IDR_MAINFRAME));
}

// A document manager over a real document, with the window side recorded: every title it
// was given and how often the view was told to show the document. Runs in a temporary
// working folder, as the program runs in its own.
class DocManagerTest : public testing::Test {
protected:
    TempFolder m_folder;
    fs::path m_oldWorkingFolder = fs::current_path();
    ScriptedUserInterface m_ui;
    CVexmorDoc m_doc;
    CRecentFileList m_recent;
    CDocManager m_manager{m_doc, m_ui, m_recent, Strings()};
    std::vector<std::string> m_titles;
    int m_initialUpdates = 0;

    void SetUp() override {
        fs::current_path(m_folder.Path());
        m_manager.SetTitleSink([this](const std::string& t) { m_titles.push_back(t); });
        m_manager.SetInitialUpdate([this] { ++m_initialUpdates; });
    }
    void TearDown() override { fs::current_path(m_oldWorkingFolder); }

    std::string WriteBike(const std::string& name, double revLimit) {
        return ::WriteBike(m_folder / name, revLimit);
    }
    // As if the rider's edits had been copied into the document.
    void SetRevLimit(double revLimit) {
        VehicleSpec record = m_doc.Record();
        record.m_revLimit = revLimit;
        m_doc.SetRecord(record);
    }
};

TEST_F(DocManagerTest, NewGivesAnEmptyUntitledDocument) {
    ASSERT_EQ(m_manager.OpenDocumentFile(WriteBike("bike.vxm", 9000)), Result::Loaded);
    EXPECT_TRUE(m_manager.OnFileNew());
    EXPECT_EQ(m_doc.Record().m_revLimit, 0.0);
    EXPECT_EQ(m_doc.GetPathName(), "");
    EXPECT_EQ(m_doc.GetTitle(), "Untitle");
    EXPECT_EQ(m_titles.back(), "Untitle - Vexmor");
    EXPECT_EQ(m_initialUpdates, 2);
}

TEST_F(DocManagerTest, OpeningAFileLoadsItNamesTheWindowAndHeadsTheRecentList) {
    const std::string path = WriteBike("bike.vxm", 12000);
    m_doc.SetModifiedFlag(true);
    m_ui.answers.push_back(MessageAnswer::No);
    EXPECT_EQ(m_manager.OpenDocumentFile(path), Result::Loaded);
    EXPECT_EQ(m_doc.Record().m_revLimit, 12000.0);
    EXPECT_EQ(m_doc.Record().m_vehicleName, "CB");
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), path);
    EXPECT_EQ(m_titles, std::vector<std::string>{"bike.vxm - Vexmor"});
    EXPECT_EQ(m_recent[0], path);
    EXPECT_EQ(m_initialUpdates, 1);
    EXPECT_EQ(m_ui.messages, std::vector<std::string>{"無題 への変更を保存しますか?"});
}

struct NameCase {
    const char* name;
    const char* given; // how the user names m_folder/bike.vxm
};

class DocManagerNameTest : public DocManagerTest, public testing::WithParamInterface<NameCase> {};

TEST_P(DocManagerNameTest, ANameBecomesTheFilesOneFullPath) {
    const std::string path = WriteBike("bike.vxm", 1);
    fs::create_directory(m_folder / "sub");
    fs::create_symlink(path, m_folder / "link.vxm");
    std::string given = GetParam().given;
    if (given.find("FOLDER") != std::string::npos) {
        given.replace(given.find("FOLDER"), 6, m_folder.Path().string());
    }
    EXPECT_EQ(m_manager.OpenDocumentFile(given), Result::Loaded);
    EXPECT_EQ(m_doc.GetPathName(), path);
    EXPECT_EQ(m_recent[0], path);
}

INSTANTIATE_TEST_SUITE_P(Cases, DocManagerNameTest,
                         testing::Values(NameCase{"Relative", "bike.vxm"},
                                         NameCase{"DotSteps", "./sub/../bike.vxm"},
                                         NameCase{"Quoted", "\"FOLDER/bike.vxm\""},
                                         NameCase{"ThroughALink", "link.vxm"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocManagerTest, OpeningTheOpenFileAgainReadsNothing) {
    const std::string path = WriteBike("bike.vxm", 12000);
    ASSERT_EQ(m_manager.OpenDocumentFile(path), Result::Loaded);
    SetRevLimit(1); // as if the user's edits had been copied in
    EXPECT_EQ(m_manager.OpenDocumentFile("./bike.vxm"), Result::AlreadyOpen);
    EXPECT_EQ(m_doc.Record().m_revLimit, 1.0);
    EXPECT_EQ(m_initialUpdates, 1);
}

struct FailureCase {
    const char* name;
    std::vector<std::uint8_t> bytes; // empty: no file at all
    const char* message;             // "%1" stands for the full path
    bool resets;                     // the file was opened, so the document may be half read
};

class DocManagerFailureTest : public DocManagerTest,
                              public testing::WithParamInterface<FailureCase> {};

// An open that cannot even open its file leaves the document as it was, edits included; one
// that fails while reading resets it as a new document. Either way the view is not told.
TEST_P(DocManagerFailureTest, ShowsWhyAndKeepsOrResetsTheDocument) {
    ASSERT_EQ(m_manager.OpenDocumentFile(WriteBike("old.vxm", 9000)), Result::Loaded);
    m_doc.SetModifiedFlag(true);
    m_ui.answers.push_back(MessageAnswer::No);
    const std::string path = m_folder / "bad.vxm";
    if (!GetParam().bytes.empty()) {
        WriteBytes(path, GetParam().bytes);
    }
    EXPECT_EQ(m_manager.OpenDocumentFile(path), Result::Failed);
    std::string expected = GetParam().message;
    if (const auto at = expected.find("%1"); at != std::string::npos) {
        expected.replace(at, 2, path);
    }
    EXPECT_EQ(m_ui.messages.back(), expected);
    if (GetParam().resets) {
        EXPECT_EQ(m_doc.GetPathName(), "");
        EXPECT_EQ(m_doc.Record().m_revLimit, 0.0);
        EXPECT_FALSE(m_doc.IsModified());
        EXPECT_EQ(m_titles.back(), "Untitle - Vexmor");
    } else {
        EXPECT_EQ(m_doc.GetPathName(), m_folder / "old.vxm");
        EXPECT_EQ(m_doc.Record().m_revLimit, 9000.0);
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_EQ(m_titles, std::vector<std::string>{"old.vxm - Vexmor"});
    }
    EXPECT_EQ(m_initialUpdates, 1); // the view keeps showing what it showed
    EXPECT_NE(m_recent[0], path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocManagerFailureTest,
    testing::Values(FailureCase{"Missing", {}, "%1 が見つかりませんでした。", false},
                    FailureCase{"Truncated", {0, 0, 0, 0}, "予期しないﾌｧｲﾙ形式です。", true}),
    [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(m_doc.Record().m_revLimit, 5.0);
}

TEST_F(DocManagerTest, SavingAnUntitledDocumentAsksForANameAndNamesTheWindowAfterIt) {
    ASSERT_TRUE(m_manager.OnFileNew());
    SetRevLimit(7000);
    m_doc.SetModifiedFlag(true);
    const std::string path = m_folder / "a.vxm";
    m_ui.chosenPaths.push_back(path);
    EXPECT_TRUE(m_manager.OnFileSave());
    ASSERT_EQ(m_ui.fileDialogs.size(), 1u);
    EXPECT_EQ(m_ui.fileDialogs[0].caption, "名前を付けて保存");
    EXPECT_EQ(m_ui.fileDialogs[0].proposedPath, "Untitle.vxm");
    EXPECT_EQ(m_ui.fileDialogs[0].filterName, "Vexmorファイル (*.vxm)");
    EXPECT_EQ(m_ui.fileDialogs[0].filterExtension, ".vxm");
    EXPECT_EQ(RevLimitIn(path), 7000.0);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), path);
    EXPECT_EQ(m_titles.back(), "a.vxm - Vexmor");
    EXPECT_EQ(m_recent[0], path);
    EXPECT_TRUE(m_ui.messages.empty());
}

struct InPlaceCase {
    const char* name;
    void (*spoil)(const std::string& path); // what happens to the file after it was opened
    bool asksForAName;
};

class DocManagerSaveTest : public DocManagerTest,
                           public testing::WithParamInterface<InPlaceCase> {};

// Save writes the document's own file in place; a file that is gone or read-only sends it to
// the save dialog, which proposes the old path.
TEST_P(DocManagerSaveTest, WritesInPlaceOrAsksForANameProposingTheOldPath) {
    const std::string path = WriteBike("bike.vxm", 9000);
    ASSERT_EQ(m_manager.OpenDocumentFile(path), Result::Loaded);
    GetParam().spoil(path);
    SetRevLimit(9500);
    m_doc.SetModifiedFlag(true);
    const std::string other = m_folder / "other.vxm";
    if (GetParam().asksForAName) {
        m_ui.chosenPaths.push_back(other);
    }
    EXPECT_TRUE(m_manager.OnFileSave());
    const std::string written = GetParam().asksForAName ? other : path;
    if (GetParam().asksForAName) {
        ASSERT_EQ(m_ui.fileDialogs.size(), 1u);
        EXPECT_EQ(m_ui.fileDialogs[0].proposedPath, path);
    }
    EXPECT_EQ(RevLimitIn(written), 9500.0);
    EXPECT_EQ(m_doc.GetPathName(), written);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_recent[0], written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocManagerSaveTest,
    testing::Values(InPlaceCase{"Writable", [](const std::string&) {}, false},
                    InPlaceCase{"ReadOnly",
                                [](const std::string& p) { fs::permissions(p, fs::perms(0444)); },
                                true},
                    InPlaceCase{"Deleted", [](const std::string& p) { fs::remove(p); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProposalCase {
    const char* name;
    const char* title;
    const char* proposed;
};

class DocManagerProposalTest : public DocManagerTest,
                               public testing::WithParamInterface<ProposalCase> {};

TEST_P(DocManagerProposalTest, SaveAsProposesTheTitleCutAtTheFirstOddCharacterWithTheExtension) {
    m_doc.SetTitle(GetParam().title);
    m_ui.chosenPaths.push_back(std::nullopt);
    EXPECT_FALSE(m_manager.OnFileSaveAs());
    ASSERT_EQ(m_ui.fileDialogs.size(), 1u);
    EXPECT_EQ(m_ui.fileDialogs[0].proposedPath, GetParam().proposed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocManagerProposalTest,
    testing::Values(ProposalCase{"New", "Untitle", "Untitle.vxm"},
                    ProposalCase{"AlreadyWithExtension", "bike.vxm", "bike.vxm"},
                    ProposalCase{"Blank", "my bike", "my.vxm"},
                    ProposalCase{"Hash", "a#b", "a.vxm"}, ProposalCase{"Percent", "a%b", "a.vxm"},
                    ProposalCase{"Semicolon", "a;b", "a.vxm"},
                    ProposalCase{"Backslash", "a\\b", "a.vxm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocManagerTest, ACancelledSaveDialogChangesNothing) {
    ASSERT_TRUE(m_manager.OnFileNew());
    m_doc.SetModifiedFlag(true);
    m_ui.chosenPaths.push_back(std::nullopt);
    EXPECT_FALSE(m_manager.OnFileSave());
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), "");
    EXPECT_EQ(m_titles, std::vector<std::string>{"Untitle - Vexmor"});
    EXPECT_TRUE(m_folder.Names().empty());
}

struct QuestionCase {
    const char* name;
    MessageAnswer answer;
    std::optional<std::string> chosen; // the save dialog's answer after a Yes
    bool goesOn;
    bool written;
};

class DocManagerQuestionTest : public DocManagerTest,
                               public testing::WithParamInterface<QuestionCase> {};

TEST_P(DocManagerQuestionTest, GoesOnOnlyAfterNoOrASaveThatHappened) {
    ASSERT_TRUE(m_manager.OnFileNew());
    SetRevLimit(4000);
    m_doc.SetModifiedFlag(true);
    m_ui.answers.push_back(GetParam().answer);
    if (GetParam().answer == MessageAnswer::Yes) {
        m_ui.chosenPaths.push_back(GetParam().chosen ? std::optional(m_folder / *GetParam().chosen)
                                                     : std::nullopt);
    }
    EXPECT_EQ(m_manager.SaveModified(), GetParam().goesOn);
    EXPECT_EQ(m_ui.messages.front(), "Untitle への変更を保存しますか?");
    EXPECT_EQ(fs::exists(m_folder / "a.vxm"), GetParam().written);
    EXPECT_EQ(m_doc.IsModified(), !GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocManagerQuestionTest,
    testing::Values(QuestionCase{"YesSaved", MessageAnswer::Yes, "a.vxm", true, true},
                    QuestionCase{"YesDialogCancelled", MessageAnswer::Yes, std::nullopt, false,
                                 false},
                    QuestionCase{"No", MessageAnswer::No, std::nullopt, true, false},
                    QuestionCase{"Cancel", MessageAnswer::Cancel, std::nullopt, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocManagerTest, TheQuestionNamesTheFileOrTheTitleAndIsNotAskedWithoutChanges) {
    EXPECT_TRUE(m_manager.SaveModified());
    EXPECT_TRUE(m_ui.messages.empty());

    m_doc.SetModifiedFlag(true);
    m_ui.answers = {MessageAnswer::Cancel, MessageAnswer::Cancel};
    EXPECT_FALSE(m_manager.SaveModified());
    ASSERT_EQ(m_manager.OpenDocumentFile(WriteBike("bike.vxm", 1)), Result::Cancelled);
    m_doc.SetModifiedFlag(false);
    ASSERT_EQ(m_manager.OpenDocumentFile(m_folder / "bike.vxm"), Result::Loaded);
    m_doc.SetModifiedFlag(true);
    m_ui.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(m_manager.OnFileNew());
    EXPECT_EQ(m_ui.messages, (std::vector<std::string>{"無題 への変更を保存しますか?",
                                                       "無題 への変更を保存しますか?",
                                                       "bike.vxm への変更を保存しますか?"}));
    EXPECT_EQ(m_doc.GetPathName(), m_folder / "bike.vxm"); // the New stopped
    EXPECT_EQ(m_initialUpdates, 1);
}

// The form is copied into the document before every save; when it holds no number the user
// has been told so, and nothing is written and nothing that asked for the save goes on.
TEST_F(DocManagerTest, AFormThatHoldsNoNumberStopsEverySave) {
    const std::string path = WriteBike("bike.vxm", 9000);
    ASSERT_EQ(m_manager.OpenDocumentFile(path), Result::Loaded);
    const auto before = ReadBytes(path);
    int copies = 0;
    m_manager.SetFormToDocument([&] {
        ++copies;
        return false;
    });
    m_doc.SetModifiedFlag(true);
    m_ui.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes};
    EXPECT_FALSE(m_manager.OnFileSave());
    EXPECT_FALSE(m_manager.OnFileSaveAs());
    EXPECT_FALSE(m_manager.SaveModified());
    EXPECT_FALSE(m_manager.OnFileNew());
    EXPECT_EQ(m_manager.OpenDocumentFile(WriteBike("other.vxm", 1)), Result::Cancelled);
    EXPECT_EQ(copies, 5);
    EXPECT_TRUE(m_ui.fileDialogs.empty());
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), path);
}

TEST_F(DocManagerTest, EverySaveWritesWhatTheFormHolds) {
    ASSERT_TRUE(m_manager.OnFileNew());
    m_manager.SetFormToDocument([&] {
        SetRevLimit(8800);
        return true;
    });
    m_doc.SetModifiedFlag(true);
    m_ui.answers.push_back(MessageAnswer::Yes);
    m_ui.chosenPaths.push_back(m_folder / "a.vxm");
    EXPECT_TRUE(m_manager.OnFileNew());
    EXPECT_EQ(RevLimitIn(m_folder / "a.vxm"), 8800.0);
}

// A folder that may not be written fails the save: the user is told, the document stays
// modified under its old name, and a close that asked for the save stops. Root ignores the
// permission, so as root this runs as "nobody" in a child process.
TEST_F(DocManagerTest, ASaveIntoAReadOnlyFolderFailsAndKeepsTheDocumentModified) {
    fs::create_directory(m_folder / "ro");
    const std::string path = m_folder / "ro/bike.vxm";
    WriteBytes(path, WriteGearingFile(VehicleSpec{}));
    fs::permissions(path, fs::perms(0666));
    ASSERT_EQ(m_manager.OpenDocumentFile(path), Result::Loaded);
    fs::permissions(m_folder / "ro", fs::perms(0555));
    const auto before = ReadBytes(path);
    const auto attempt = [&] {
        SetRevLimit(1);
        m_doc.SetModifiedFlag(true);
        m_ui.answers.push_back(MessageAnswer::Yes);
        const bool saved = m_manager.OnFileSave();
        const bool closes = m_manager.SaveModified();
        return std::string(saved ? "saved" : "not saved") + (closes ? ", closes" : ", stays") +
               (m_doc.IsModified() ? ", modified " : ", clean ") + m_doc.GetPathName() + "\n" +
               (m_ui.messages.empty() ? std::string() : m_ui.messages.front());
    };
    const std::string outcome = ::geteuid() != 0 ? attempt() : RunInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            return std::string("cannot drop root");
        return attempt();
    });
    EXPECT_EQ(outcome,
              "not saved, stays, modified " + path + "\n" + path + " へのｱｸｾｽは拒否されました。");
    EXPECT_EQ(ReadBytes(path), before);
}

} // namespace
