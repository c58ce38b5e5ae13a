#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "analysis/AccelerationInputs.h"
#include "analysis/AccelerationTab.h"
#include "analysis/ChainInputs.h"
#include "analysis/GearAnalysisWindow.h"
#include "analysis/RideTab.h"
#include "analysis/SpeedometerTab.h"
#include "analysis/SprocketsTab.h"
#include "app/CVexmorApp.h"
#include "app/GearAnalysisLink.h"
#include "app/MainMenuResource.h"
#include "app/Resource.h"
#include "document/CVexmorDoc.h"
#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "framework/CDocManager.h"
#include "framework/CProfile.h"
#include "support/ExampleVehicles.h"
#include "support/ExecutableFolderFixture.h"
#include "support/TempFolder.h"
#include "support/UiTestFixture.h"

namespace {

namespace fs = std::filesystem;

// The whole program started from a temporary "exe" folder with a six-gear file.
class GearAnalysisLinkTest : public ExecutableFolderTest {
protected:
    std::string m_bike;
    std::unique_ptr<CVexmorApp> m_app = std::make_unique<CVexmorApp>(m_ui);

    void SetUp() override {
        ExecutableFolderTest::SetUp();
        VehicleSpec record;
        SetSixGears(record);
        record.m_vehicleName = "SIX";
        CVexmorDoc doc;
        doc.SetRecord(record);
        m_bike = Path(QStringLiteral("six.vxm")).toStdString();
        ASSERT_FALSE(doc.OnSaveDocument(m_bike).has_value());
    }
    void TearDown() override {
        m_app.reset();
        ExecutableFolderTest::TearDown();
    }

    void Start() {
        ASSERT_TRUE(m_app->InitInstance(StartupContext{m_exeFolder, m_exeFolder, {m_bike}, {}}));
    }
    void Restart() {
        m_app->ExitInstance();
        m_app = std::make_unique<CVexmorApp>(m_ui);
        Start();
    }
    CMainFrame& Frame() const { return *m_app->GetMainFrame(); }
    CVexmorView& View() const { return *static_cast<CVexmorView*>(Frame().GetView()); }
    GearAnalysisWindow* Window() const { return m_app->GetGearAnalysis().Window(); }

    QAction* ViewMenuAction(int id) const {
        for (QAction* action : Frame().menuBar()->actions().at(1)->menu()->actions()) {
            if (CMainFrame::CommandId(action) == id)
                return action;
        }
        return nullptr;
    }
    void Calculate(int box, const QString& text) {
        View().GetEdit(box)->setText(text);
        Frame().Commands().Execute(IDC_CALCULATE);
    }
};

TEST_F(GearAnalysisLinkTest, ViewMenuEntryOpensTheWindowOnTheDocumentsBike) {
    Start();
    QAction* entry = ViewMenuAction(ID_VIEW_GEAR_ANALYSIS);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("ギア解析(&G)...\tCtrl+G"));
    EXPECT_EQ(Window(), nullptr);
    entry->trigger();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_FALSE(Window()->isModal());
    EXPECT_EQ(Window()->windowTitle(), QStringLiteral("ギア解析 - SIX"));
    EXPECT_EQ(Window()->findChild<QTableWidget*>()->rowCount(), 6);
    entry->trigger(); // a second time raises the same window
    EXPECT_EQ(Window()->parentWidget(), &Frame());
}

TEST_F(GearAnalysisLinkTest, CtrlGOpensTheWindowAndIsNoKeyOfTheMainWindow) {
    for (const CommandFace& command : RoutedCommands()) {
        for (const CommandKey& key : command.keys)
            EXPECT_FALSE(key.key == Qt::Key_G && key.ctrl && command.id != ID_VIEW_GEAR_ANALYSIS);
    }
    Start();
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QTest::keyClick(View().GetEdit(IDC_REV_LIMIT), Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
}

TEST_F(GearAnalysisLinkTest, FollowsEveryCalculationAndNeverReadsTheBoxesItself) {
    Start();
    m_app->GetGearAnalysis().Open();
    Calculate(IDC_REV_LIMIT, QStringLiteral("12000"));
    EXPECT_EQ(Window()->Current().calculated.m_revLimit, 12000.0);
    // Sprockets typed beside a secondary ratio: the window sees both the typed and the result.
    View().GetEdit(IDC_DRIVE_TEETH)->setText(QStringLiteral("16"));
    View().GetEdit(IDC_DRIVEN_TEETH)->setText(QStringLiteral("44"));
    EXPECT_EQ(Window()->Current().calculated.m_secondaryRatio, 44.0 / 16.0);
    EXPECT_EQ(Window()->Notes().back(),
              "入力された二次減速比 2.5 はスプロケットの歯数から求めた 2.75 に置き換えられました");
    // A box without a number: the form says so once, and the window keeps the last figures.
    Calculate(IDC_REV_LIMIT, QStringLiteral("abc"));
    EXPECT_EQ(m_ui.messages.size(), 1u);
    EXPECT_EQ(Window()->Current().calculated.m_revLimit, 12000.0);
    m_ui.answers.push_back(MessageAnswer::No); // the edits are not saved
    Frame().Commands().Execute(ID_FILE_NEW);
    EXPECT_TRUE(Window()->Current().rows.empty());
}

TEST_F(GearAnalysisLinkTest, ItsSettingsHaveTheirOwnSectionAndItReopensAtStartUp) {
    std::ofstream(SettingsFile()) << "[Vexmor]\nBackColor=255\n[Other]\nKey=kept\n";
    Start();
    m_app->GetGearAnalysis().Open();
    Window()->findChild<QComboBox*>()->setCurrentIndex(1);
    Window()->SetCruise(70);
    Restart();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->Settings(true).unit, SpeedUnit::Mph);
    EXPECT_EQ(Window()->Settings(true).cruise, 70.0);
    const CProfile profile(SettingsFile());
    EXPECT_EQ(profile.GetProfileString("Other", "Key"), "kept");
    EXPECT_EQ(profile.GetProfileInt("Vexmor", "BackColor", 0), 255);
    EXPECT_EQ(profile.GetProfileInt("GearAnalysis", "Open", 0), 1);

    Window()->close();
    Restart();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(CProfile(SettingsFile()).GetProfileString("GearAnalysis", "Unit"), "mph");
}

// However the program ends, the settings keep whether the rider had the window open.
class GearAnalysisLinkEnding : public GearAnalysisLinkTest,
                               public testing::WithParamInterface<bool> {};

TEST_P(GearAnalysisLinkEnding, KeepsWhetherTheWindowWasOpenWhenTheProgramEnded) {
    const bool leftOpen = GetParam();
    QTimer::singleShot(0, m_app.get(), [this, leftOpen] {
        m_app->GetGearAnalysis().Open();
        if (!leftOpen)
            Window()->close();
        Frame().Commands().Execute(ID_APP_EXIT);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::quit(); });
    guard.start(10000);
    EXPECT_EQ(m_app->Run(StartupContext{m_exeFolder, m_exeFolder, {m_bike}, {}}), 0);
    EXPECT_TRUE(guard.isActive()) << "the program did not end by itself";
    EXPECT_EQ(CProfile(SettingsFile()).GetProfileInt("GearAnalysis", "Open", -1), leftOpen ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(FileExit, GearAnalysisLinkEnding, testing::Bool());

// A secondary ratio the program worked out and wrote into its box is no ratio the rider typed.
TEST_F(GearAnalysisLinkTest, NoReplacedNoteForWhatTheProgramWroteIntoABox) {
    Start();
    m_app->GetGearAnalysis().Open();
    const std::string replaced = "はスプロケットの歯数から求めた";
    auto hasReplacedNote = [&] {
        for (const std::string& note : Window()->Notes()) {
            if (note.find(replaced) != std::string::npos)
                return true;
        }
        return false;
    };
    View().GetEdit(IDC_SECONDARY_RATIO)->setText(QStringLiteral("0"));
    View().GetEdit(IDC_DRIVE_TEETH)->setText(QStringLiteral("14"));
    View().GetEdit(IDC_DRIVEN_TEETH)->setText(QStringLiteral("45"));
    Calculate(IDC_REV_LIMIT, QStringLiteral("13000"));
    Frame().Commands().Execute(IDC_CALCULATE); // Enter again: the box holds 3.21428571428571
    EXPECT_EQ(View().GetEdit(IDC_SECONDARY_RATIO)->text(), QStringLiteral("3.21428571428571"));
    EXPECT_FALSE(hasReplacedNote());
    Calculate(IDC_DRIVEN_TEETH, QStringLiteral("46")); // as a click on the sprocket's arrow
    EXPECT_EQ(Window()->Current().calculated.m_secondaryRatio, 46.0 / 14.0);
    EXPECT_FALSE(hasReplacedNote());
    Calculate(IDC_SECONDARY_RATIO, QStringLiteral("2.9")); // typed by the rider
    EXPECT_TRUE(hasReplacedNote());
}

// The saved version is the document's, through New, Save As and Save.
TEST_F(GearAnalysisLinkTest, TheSavedVersionFollowsTheDocumentsFile) {
    Start();
    m_app->GetGearAnalysis().Open();
    ASSERT_TRUE(Window()->CompareWithSaved());
    Calculate(IDC_REV_LIMIT, QStringLiteral("12000"));
    const std::string other = Path(QStringLiteral("other.vxm")).toStdString();
    m_ui.chosenPaths = {other};
    Frame().Commands().Execute(ID_FILE_SAVE_AS);
    ASSERT_TRUE(Window()->Reference().has_value());
    EXPECT_EQ(Window()->Reference()->calculated.m_revLimit, 12000.0);
    EXPECT_TRUE(Window()->ReferenceText().contains(QStringLiteral("other.vxm")));

    Calculate(IDC_REV_LIMIT, QStringLiteral("11000"));
    Frame().Commands().Execute(ID_FILE_SAVE);
    EXPECT_EQ(Window()->Reference()->calculated.m_revLimit, 11000.0);

    Frame().Commands().Execute(ID_FILE_NEW);
    EXPECT_FALSE(Window()->Reference().has_value());
    EXPECT_FALSE(Window()->ReferenceText().isEmpty());
    EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(GearAnalysisLinkTest, NeverOpenedItWritesNothingToTheSettingsFile) {
    Start();
    m_app->ExitInstance();
    EXPECT_EQ(CProfile(SettingsFile()).GetProfileString("GearAnalysis", "Open", "none"), "none");
}

// The bike's extras: the window shows the document's and its edits go back into the document.
class GearAnalysisExtrasTest : public GearAnalysisLinkTest {
protected:
    void WriteSidecar(const std::string& text) { std::ofstream(m_bike + ".json") << text; }
    QSpinBox* Links() const {
        return Window()->Sprockets()->findChild<QSpinBox*>(QStringLiteral("ChainLinks"));
    }
    std::string SidecarText() const { return ReadText(m_bike + ".json"); }
};

TEST_F(GearAnalysisExtrasTest,
       WindowHasTheGearsPageFirstThenSprocketsSpeedometerAccelerationAndRide) {
    Start();
    m_app->GetGearAnalysis().Open();
    QTabWidget* tabs = Window()->Tabs();
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(Window()->Sprockets()));
    EXPECT_TRUE(tabs->widget(2)->isAncestorOf(Window()->Speedometer()));
    EXPECT_TRUE(tabs->widget(3)->isAncestorOf(Window()->Acceleration()));
    EXPECT_TRUE(tabs->widget(4)->isAncestorOf(Window()->Ride()));
}

// The log imported on the Ride page is the bike's from then on: saved in its sidecar, named
// from the bike's folder, with the other extras as they were.
TEST_F(GearAnalysisExtrasTest, AnImportedRideLogIsSavedInTheSidecarBesideTheBike) {
    WriteSidecar(R"({"rider": {"mass_kg": 80}})");
    const std::string folder = m_bike.substr(0, m_bike.find_last_of('/') + 1);
    const char* data = std::getenv("VEXMOR_TEST_DATA");
    ASSERT_TRUE(data);
    std::filesystem::copy_file(std::string(data) + "/ride/harrys.csv", folder + "ride.csv");
    Start();
    m_app->GetGearAnalysis().Open();
    ASSERT_TRUE(Window()->ImportRideLog(folder + "ride.csv"));
    EXPECT_TRUE(m_app->GetDocument().IsModified());
    ASSERT_TRUE(m_app->GetDocManager().OnFileSave());
    const nlohmann::json saved = nlohmann::json::parse(SidecarText());
    EXPECT_EQ(saved.at("ride"), nlohmann::json::parse(R"({"log": "ride.csv"})"));
    EXPECT_EQ(saved.at("rider").at("mass_kg"), 80);
}

TEST_F(GearAnalysisExtrasTest, EditedExtrasMarkTheBikeModifiedAndAreSavedWithIt) {
    WriteSidecar(R"({"chain": {"links": 112}, "rider": {"mass_kg": 80}})");
    Start();
    m_app->GetGearAnalysis().Open();
    EXPECT_EQ(Links()->value(), 112);
    EXPECT_FALSE(m_app->GetDocument().IsModified());
    Links()->setValue(114);
    EXPECT_TRUE(m_app->GetDocument().IsModified());
    EXPECT_EQ(m_app->GetDocument().Extras().chain->links, 114);
    ASSERT_TRUE(m_app->GetDocManager().OnFileSave());
    const std::string saved = SidecarText();
    EXPECT_NE(saved.find("114"), std::string::npos) << saved;
    EXPECT_NE(saved.find("mass_kg"), std::string::npos) << saved;

    m_ui.answers.push_back(MessageAnswer::No);
    ASSERT_TRUE(m_app->GetDocManager().OnFileNew());
    EXPECT_EQ(Links()->value(), 0);
}

// The boxes show what they can (one decimal, whole millimetres, a range for typing), but a save
// for one edit writes back every other figure as the file had it.
TEST_F(GearAnalysisExtrasTest, SavingAfterOneEditChangesOnlyTheFigureEdited) {
    WriteSidecar(R"({"chain": {"links": 112, "adjuster_back_mm": 250, "adjuster_forward_mm": 10.25,
                               "size": "DID 520VX3", "pitch_mm": 15.875},
        "speedometer": {"calibration": [[100, 93.456789]]}, "tyre": {"rollout_mm": 1950.4},
        "engine": {"torque_curve": [[3000, 40.123456789012], [9000, 60]], "efficiency": 0.875},
        "rider": {"mass_kg": 80.25, "cda_m2": 0.41234}})");
    Start();
    m_app->GetGearAnalysis().Open();
    Window()->Acceleration();
    Links()->setValue(114);
    ASSERT_TRUE(m_app->GetDocManager().OnFileSave());
    nlohmann::json expected = nlohmann::json::parse(R"({"vexmor": 1,
        "chain": {"links": 114, "adjuster_back_mm": 250, "adjuster_forward_mm": 10.25,
                  "size": "DID 520VX3", "pitch_mm": 15.875},
        "speedometer": {"calibration": [[100, 93.456789]]}, "tyre": {"rollout_mm": 1950.4},
        "engine": {"torque_curve": [[3000, 40.123456789012], [9000, 60]], "efficiency": 0.875},
        "rider": {"mass_kg": 80.25, "cda_m2": 0.41234}})");
    EXPECT_EQ(nlohmann::json::parse(SidecarText()), expected);

    // An edit on the acceleration page writes all its figures, each as the file had it.
    Window()->Acceleration()->Inputs()->findChildren<QDoubleSpinBox*>()[6]->setValue(0.3);
    ASSERT_TRUE(m_app->GetDocManager().OnFileSave());
    const nlohmann::json saved = nlohmann::json::parse(SidecarText());
    EXPECT_EQ(saved.at("engine").at("shift_time_s"), 0.3);
    EXPECT_EQ(saved.at("engine").at("torque_curve"), expected.at("engine").at("torque_curve"));
    EXPECT_EQ(saved.at("engine").at("efficiency"), 0.875);
    EXPECT_EQ(saved.at("rider").at("mass_kg"), 80.25);
    EXPECT_EQ(saved.at("rider").at("cda_m2"), 0.41234);
    EXPECT_EQ(saved.at("chain"), expected.at("chain"));
}

// A box changed by the rider gives what it shows; a chain size picked replaces the file's.
TEST_F(GearAnalysisExtrasTest, ABoxTheRiderChangedGivesWhatItShows) {
    WriteSidecar(
        R"({"chain": {"adjuster_back_mm": 1500, "size": "DID 520VX3", "pitch_mm": 15.875}})");
    Start();
    m_app->GetGearAnalysis().Open();
    auto* inputs = Window()->Sprockets()->findChild<ChainInputs*>();
    auto* back = inputs->findChildren<QDoubleSpinBox*>()[1];
    EXPECT_EQ(back->value(), 1000);
    back->setValue(300.25);
    inputs->findChild<QComboBox*>()->setCurrentText(QStringLiteral("428"));
    const ChainExtras chain = *m_app->GetDocument().Extras().chain;
    EXPECT_DOUBLE_EQ(*chain.adjusterBackMm, 300.3);
    EXPECT_EQ(chain.size, "428");
    EXPECT_EQ(chain.pitchMm, 12.7);
}

TEST_F(GearAnalysisExtrasTest, BadSidecarIsReportedAndReplacedOnlyWhenTheRiderAgrees) {
    const std::string broken = "{\"chain\": {\"links\": 112,}}";
    WriteSidecar(broken);
    Start();
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_NE(m_ui.messages[0].find(m_bike + ".json"), std::string::npos);
    m_app->GetGearAnalysis().Open();
    EXPECT_EQ(Links()->value(), 0);

    m_ui.answers.push_back(MessageAnswer::No);
    Links()->setValue(110);
    EXPECT_EQ(Links()->value(), 0);
    EXPECT_FALSE(m_app->GetDocument().IsModified());
    ASSERT_TRUE(m_app->GetDocManager().OnFileSave());
    EXPECT_EQ(SidecarText(), broken);

    m_ui.answers.push_back(MessageAnswer::Yes);
    Links()->setValue(110);
    EXPECT_TRUE(m_app->GetDocument().IsModified());
    ASSERT_TRUE(m_app->GetDocManager().OnFileSave());
    EXPECT_NE(SidecarText().find("110"), std::string::npos);
}

} // namespace

namespace {

// An edit in the analysis window is an edit of the bike: the title says so, as for a box.
TEST_F(GearAnalysisLinkTest, EditsBesideTheFormMarkTheTitle) {
    Start();
    m_app->GetGearAnalysis().Open();
    ASSERT_FALSE(Frame().windowTitle().endsWith(QStringLiteral(" *")));
    BikeExtras extras;
    extras.tyreRolloutMm = 1950;
    emit Window()->ExtrasEdited(extras);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("six.vxm - Vexmor *"));

    Frame().Commands().Execute(ID_FILE_SAVE);
    ASSERT_FALSE(Frame().windowTitle().endsWith(QStringLiteral(" *")));
    emit Window()->ApplyPairRequested({15, 45});
    EXPECT_TRUE(Frame().windowTitle().endsWith(QStringLiteral(" *")));
}

// A pair or file chosen for one bike is not compared with the next one opened.
TEST_F(GearAnalysisLinkTest, OpeningAnotherBikeTakesAwayWhatWasComparedWithThisOne) {
    VehicleSpec other;
    SetSixGears(other);
    other.m_vehicleName = "NINJA";
    CVexmorDoc doc;
    doc.SetRecord(other);
    const std::string ninja = Path(QStringLiteral("ninja.vxm")).toStdString();
    ASSERT_FALSE(doc.OnSaveDocument(ninja).has_value());
    Start();
    m_app->GetGearAnalysis().Open();
    Window()->CompareWithPair({15, 43});
    ASSERT_TRUE(Window()->Reference().has_value());
    m_ui.chosenPaths = {ninja};
    Frame().Commands().Execute(ID_FILE_OPEN);
    EXPECT_EQ(Window()->Current().calculated.m_vehicleName, "NINJA");
    EXPECT_FALSE(Window()->Reference().has_value());
    EXPECT_EQ(Window()->Setups().Count(), 1u);
}

} // namespace
