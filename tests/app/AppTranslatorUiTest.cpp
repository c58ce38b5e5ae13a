#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppTranslator.h"
#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CVexmorApp.h"
#include "app/CommandLineTool.h"
#include "app/Resource.h"
#include "core/TextTranslation.h"
#include "document/CVexmorDoc.h"
#include "document/GearingFile.h"
#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "support/EnglishTexts.h"
#include "support/ExampleVehicles.h"
#include "support/ExecutableFolderFixture.h"
#include "support/UiTestFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kJapaneseNumberMessage = "数字を入力してください。";

QStringList MenuTitles(const CMainFrame& frame) {
    QStringList titles;
    for (const QAction* action : frame.menuBar()->actions()) {
        titles << action->text();
    }
    return titles;
}

QStringList ItemTexts(const CMainFrame& frame, int menu) {
    QStringList texts;
    for (const QAction* action : frame.menuBar()->actions().at(menu)->menu()->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    return texts;
}

QStringList LabelTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts;
}

std::string WriteBike(const std::string& path, const VehicleSpec& record) {
    const auto bytes = WriteGearingFile(record);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

// The English texts are part of the program: no file on disk, however damaged, is read for them.
class TranslationFiles : public UiTest {};

TEST_F(TranslationFiles, EnglishComesFromTheProgramItself) {
    AppTranslator texts;
    EXPECT_EQ(texts.Load(UiLanguage::English), UiLanguage::English);
    EXPECT_EQ(Translate("CDataExchange", kJapaneseNumberMessage), "Please enter a number.");
}

TEST_F(TranslationFiles, JapaneseLeavesEveryTextAsItIsAndGoingAwayRestoresIt) {
    {
        AppTranslator texts;
        EXPECT_EQ(texts.Load(UiLanguage::Japanese), UiLanguage::Japanese);
        EXPECT_EQ(Translate("CDataExchange", kJapaneseNumberMessage), kJapaneseNumberMessage);
    }
    {
        AppTranslator english;
        ASSERT_EQ(english.Load(UiLanguage::English), UiLanguage::English);
        english.Install();
        EXPECT_EQ(Translate("CDataExchange", kJapaneseNumberMessage), "Please enter a number.");
    }
    EXPECT_EQ(Translate("CDataExchange", kJapaneseNumberMessage), kJapaneseNumberMessage);
    EXPECT_EQ(QCoreApplication::translate("CAboutDlg", "ギア比と最高速度の計算"),
              QStringLiteral("ギア比と最高速度の計算"));
}

// The whole program in English, started as the executable starts it.
class EnglishProgram : public ExecutableFolderTest {
protected:
    EnglishTexts m_english;
    CVexmorApp m_app{m_ui};

    void SetUp() override {
        ExecutableFolderTest::SetUp();
        m_app.SetLanguage(UiLanguage::English);
    }
    bool Start(std::vector<std::string> args = {}) {
        return m_app.InitInstance(StartupContext{m_exeFolder, m_exeFolder, std::move(args), {}});
    }
    CVexmorView& View() { return *static_cast<CVexmorView*>(m_app.GetMainFrame()->GetView()); }
};

TEST_F(EnglishProgram, MenusReadInEnglishWithTheirMnemonicsAndShortcutTexts) {
    ASSERT_TRUE(Start());
    const CMainFrame& frame = *m_app.GetMainFrame();
    EXPECT_EQ(MenuTitles(frame),
              QStringList({QStringLiteral("&File"), QStringLiteral("&View"),
                           QStringLiteral("&Options"), QStringLiteral("&Help")}));
    EXPECT_EQ(ItemTexts(frame, 0),
              QStringList({QStringLiteral("&New\tCtrl+N"), QStringLiteral("&Open...\tCtrl+O"),
                           QStringLiteral("&Save\tCtrl+S"), QStringLiteral("Save &As..."),
                           QStringLiteral("Recent File"), QStringLiteral("E&xit")}));
    EXPECT_EQ(
        ItemTexts(frame, 1),
        QStringList({QStringLiteral("Always on &Top"), QStringLiteral("&Gear Analysis...\tCtrl+G"),
                     QStringLiteral("日本語(&J)"), QStringLiteral("&English")}));
    EXPECT_EQ(ItemTexts(frame, 3), QStringList({QStringLiteral("Show &Readme.en.txt"),
                                                QStringLiteral("&About Vexmor...")}));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Untitled - Vexmor"));
}

TEST_F(EnglishProgram, TheFormReadsAsARiderExpectsAndItsNumbersStayAsTheyAre) {
    const std::string bike = WriteBike(m_exeFolder + "/bike.vxm", ExampleBike());
    ASSERT_TRUE(Start({bike}));
    const QStringList labels = LabelTexts(View());
    for (const char* text : {"1st", "6th", "Primary", "Sec.", "Drive sprocket", "Rear sprocket",
                             "Width", "Aspect", "Rim", "O.D."}) {
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    }
    QStringList groups;
    for (const QGroupBox* group : View().findChildren<QGroupBox*>()) {
        groups << group->title();
    }
    for (const char* text :
         {"Gear ratios", "Reduction ratios", "Rear tyre size", "Rev limit", "Top speed", "Name"}) {
        EXPECT_TRUE(groups.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_EQ(static_cast<QPushButton*>(View().GetDlgItem(IDC_CALCULATE))->text(),
              QStringLiteral("Calc (Enter)"));
    EXPECT_EQ(View().GetEdit(IDC_TOP_SPEED)->text(), QStringLiteral("197.8Km/h"));
    EXPECT_EQ(View().GetEdit(IDC_PRIMARY_RATIO)->text(), QStringLiteral("2"));
}

TEST_F(EnglishProgram, MessagesAndTheSaveQuestionAreInEnglish) {
    ASSERT_TRUE(Start());
    View().GetEdit(IDC_GEAR1)->setText(QStringLiteral("x"));
    m_app.GetMainFrame()->Commands().Execute(IDC_CALCULATE);
    m_ui.answers.push_back(MessageAnswer::Cancel);
    m_app.GetMainFrame()->Commands().Execute(ID_FILE_NEW);
    m_ui.chosenPaths.push_back(m_exeFolder + "/missing.vxm");
    m_ui.answers.push_back(MessageAnswer::No);
    m_app.GetMainFrame()->Commands().Execute(ID_FILE_OPEN);
    EXPECT_EQ(m_ui.transcript,
              (std::vector<std::string>{
                  "message: Please enter a number.", "question: Save changes to Untitled?",
                  "dialog: Open", "question: Save changes to Untitled?",
                  "message: " + m_exeFolder + "/missing.vxm was not found."}));
    ASSERT_FALSE(m_ui.fileDialogs.empty());
    EXPECT_EQ(m_ui.fileDialogs.back().filterName, "Vexmor Files (*.vxm)");
}

// The English read-me lies beside the executable, here the test program, where this test
// creates it and removes it again.
TEST_F(EnglishProgram, TheReadmeEntryOpensTheEnglishReadme) {
    const QString readme =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Readme.en.txt"));
    if (QFile::exists(readme)) {
        GTEST_SKIP() << "a Readme.en.txt already lies beside the test program";
    }
    QFile file(readme);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(Start());
    m_app.GetMainFrame()->Commands().Execute(ID_HELP_README);
    QFile::remove(readme);
    EXPECT_EQ(m_ui.opened, std::vector<std::string>{readme.toStdString()});
}

TEST_F(EnglishProgram, TheAboutBoxIsInEnglish) {
    CAboutDlg dialog(m_ui, "https://vexmor.example/");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Vexmor"));
    EXPECT_EQ(LabelTexts(dialog), QStringList({QStringLiteral("Vexmor Version 1.0"),
                                               QStringLiteral("Gear ratios and top speed"),
                                               QStringLiteral("https://vexmor.example/")}));
}

TEST_F(EnglishProgram, TableHasEnglishTitlesAndGearsWithTheSameNumbers) {
    VehicleSpec record;
    SetSixGears(record);
    const std::string bike = WriteBike(m_exeFolder + "/six.vxm", record);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCommandLineTool({"--table", bike, "--csv"}, out, err), 0);
    const std::string csv = out.str();
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "File,Gear,Overall ratio,Speed per 1000 rpm (km/h),Speed at the rev limit (km/h),"
              "Engine speed at 100 km/h (rpm),After the upshift (rpm),Drop at the upshift (rpm),"
              "over_rev_limit");
    EXPECT_NE(csv.find(bike + ",6th,4.0000,"), std::string::npos) << csv;
}

TEST_F(EnglishProgram, InfoGivesEnglishErrorsUnderTheSameKeys) {
    const std::string bike = WriteBike(m_exeFolder + "/bike.vxm", ExampleBike());
    const std::string missing = m_exeFolder + "/missing.vxm";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCommandLineTool({"--info", bike, missing}, out, err), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("\"topSpeed\": \"197.8Km/h\""), std::string::npos) << text;
    EXPECT_NE(
        text.find("{\"file\": \"" + missing + "\", \"error\": \"" + missing + " was not found.\"}"),
        std::string::npos)
        << text;
}

} // namespace
