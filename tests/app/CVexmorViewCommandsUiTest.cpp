/*
 * Tests the form view's commands inside a frame built the way start-up builds it: a document, a
 * document manager holding the recent list and the template strings, and the view attached to both
 * and set as the frame's client with its own command table, after which a new document is made and
 * the window shown. Tests act as a user does, by selecting and typing into boxes, clicking buttons
 * and spin arrows and pressing keys. They then check the box texts, the top-speed result, the
 * document's modified marker, the recorded messages and the chart's pixels on the view's drawing
 * surface.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

#include "app/CMainFrame.h"
#include "app/MainMenuResource.h"
#include "app/Resource.h"
#include "app/StringTable.h"
#include "document/CVexmorDoc.h"
#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "framework/CDocManager.h"
#include "framework/CRecentFileList.h"
#include "support/ExampleVehicles.h"
#include "support/UiTestFixture.h"
#include "widgets/CDataExchange.h"
#include "widgets/CSpinButtonCtrl.h"

namespace {

// Compared with QImage::pixel values, which include the alpha byte.
constexpr QRgb kDataYellow = 0xFFFFFF00; // the default data colour
// Where the plot starts on the surface; every plot coordinate in these tests is measured from
// here.
constexpr QPoint kPlotTopLeft(385, 15);

// The window as start-up builds it: a frame whose client is the view, a document and its
// manager, and a new document with its initial update.
class FormCommands : public UiTest {
protected:
    CRecentFileList m_recent;
    CVexmorDoc m_doc;
    // Declared after m_recent and m_doc, which it is built from, so both already exist when it is
    // constructed.
    CDocManager m_docManager{m_doc, m_ui, m_recent,
                             DocTemplateStrings::Parse(LoadResString(IDR_MAINFRAME))};
    CMainFrame m_frame; // destroyed first: the view never outlives its document
    // Owned by the frame once SetView has it; the fixture keeps it to reach boxes, buttons and the
    // surface.
    CVexmorView* m_view = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        m_view = new CVexmorView(m_ui);
        m_view->AttachDocument(m_doc, m_docManager);
        // The manager calls this after each new document, so OnFileNew below fills the view the
        // way start-up does.
        m_docManager.SetInitialUpdate([this] { m_view->OnInitialUpdate(); });
        // Passing the view's table puts its commands ahead of the frame's other targets.
        m_frame.SetView(m_view, &m_view->Commands());
        ASSERT_TRUE(m_docManager.OnFileNew());
        ShowActive();
    }

    // What an open does: the file's record becomes the document's, then the initial update.
    void Load(const VehicleSpec& record) {
        // Sets the record without marking the document, as OpenedRecordIsShown checks.
        m_doc.SetRecord(record);
        m_view->OnInitialUpdate();
    }

    // Shown, active and painted once, as after start-up: clicks and accelerators reach the
    // window and the spin buttons have their range.
    void ShowActive() {
        m_frame.show();
        m_frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
        m_view->repaint();
    }

    QLineEdit* Box(int id) const { return m_view->GetEdit(id); }
    QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(m_view->GetDlgItem(id)); }
    QString Text(int id) const { return Box(id)->text(); }
    QString Result() const { return Text(IDC_TOP_SPEED); }

    // What the user does: select the box's text and type over it.
    void Type(int id, const QString& text) const {
        // Selecting first makes the typed text replace the box's text. Each key is its own edit,
        // so boxes that react to changes react on every keystroke.
        Box(id)->selectAll();
        QTest::keyClicks(Box(id), text);
    }
    void Click(int id) const { QTest::mouseClick(Button(id), Qt::LeftButton); }

    QRgb Plot(int x, int y) const {
        return m_view->Surface().Image().pixel(kPlotTopLeft + QPoint(x, y));
    }
    // A line drawn toward plot (x, y) paints a neighbour of it but leaves (x, y) itself out.
    bool LineEndsAt(int x, int y) const {
        bool neighbour = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                neighbour |= (dx != 0 || dy != 0) && Plot(x + dx, y + dy) == kDataYellow;
            }
        }
        // Some neighbour must carry the data colour while the point itself does not.
        return neighbour && Plot(x, y) != kDataYellow;
    }
    int DataPixelsInChart() const {
        // The plot is 480 by 340 pixels from kPlotTopLeft; a count of 0 means no data line is
        // drawn at all.
        const QImage chart = m_view->Surface().Image().copy(QRect(kPlotTopLeft, QSize(480, 340)));
        int count = 0;
        for (int y = 0; y < chart.height(); ++y) {
            for (int x = 0; x < chart.width(); ++x) {
                count += chart.pixel(x, y) == kDataYellow;
            }
        }
        return count;
    }

    QAction* TopMostItem() const {
        for (QAction* action : TopMostMenu()->actions()) {
            if (CMainFrame::CommandId(action) == ID_VIEW_TOPMOST) {
                return action;
            }
        }
        return nullptr;
    }
    // Menu 1 is the View menu, which holds the topmost item.
    QMenu* TopMostMenu() const { return m_frame.menuBar()->actions().at(1)->menu(); }
    bool TopMostChecked() const {
        // Emitting aboutToShow runs the update handler, so the check read afterwards reflects the
        // frame's current state.
        emit TopMostMenu()->aboutToShow();
        return TopMostItem()->isChecked();
    }
};

using Messages = std::vector<std::string>;

TEST_F(FormCommands, NewDocumentShowsTheZeroResultWithoutAMessageOrTheMarker) {
    EXPECT_EQ(Result(), QStringLiteral("0Km/h"));
    EXPECT_EQ(Text(IDC_DRIVE_TEETH), QStringLiteral("0"));
    EXPECT_EQ(m_ui.messages, Messages{}); // the spin buttons' first writes started nothing
    // The new document starts unmarked even though its boxes were filled.
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(FormCommands, OpenedRecordIsShownAndCalculatedWithoutTheMarker) {
    VehicleSpec record = ExampleBike();
    record.m_vehicleName = "テスト号";
    Load(record);
    EXPECT_EQ(Text(IDC_VEHICLE_NAME), QStringLiteral("テスト号"));
    EXPECT_EQ(Text(IDC_RIM_DIAMETER), QStringLiteral("17"));
    EXPECT_EQ(Text(IDC_SECONDARY_RATIO), QStringLiteral("3"));
    // The opened example gives the same result the typed example below reaches with a button
    // click.
    EXPECT_EQ(Result(), QStringLiteral("197.8Km/h"));
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(FormCommands, TypedExampleCalculatesResultDerivedBoxesAndTheGearLine) {
    EXPECT_EQ(DataPixelsInChart(), 0);
    // Each box is typed separately, so the sprocket boxes may already react, but the result is
    // checked only after Calculate.
    Type(IDC_GEAR6, QStringLiteral("1.0"));
    Type(IDC_PRIMARY_RATIO, QStringLiteral("2.0"));
    Type(IDC_DRIVE_TEETH, QStringLiteral("15"));
    Type(IDC_DRIVEN_TEETH, QStringLiteral("45"));
    Type(IDC_TIRE_WIDTH, QStringLiteral("180"));
    Type(IDC_ASPECT_RATIO, QStringLiteral("55"));
    Type(IDC_RIM_DIAMETER, QStringLiteral("17"));
    Type(IDC_REV_LIMIT, QStringLiteral("10000"));

    Click(IDC_CALCULATE);

    EXPECT_EQ(Result(), QStringLiteral("197.8Km/h"));
    EXPECT_EQ(Text(IDC_SECONDARY_RATIO), QStringLiteral("3"));
    // Outer diameter is 180 × 0.55 × 2 + 17 × 25.4 = 198 + 431.8 = 629.8 mm; the secondary ratio
    // is 45 / 15 = 3.
    EXPECT_EQ(Text(IDC_OUTER_DIAMETER), QStringLiteral("629.8"));
    EXPECT_EQ(Text(IDC_GEAR6), QStringLiteral("1")); // rewritten in the form's number format
    EXPECT_EQ(m_ui.messages, Messages{});
    // 6th gear ends at 197.8 km/h and 10000 rpm: plot (296, 140).
    EXPECT_TRUE(LineEndsAt(296, 140));
}

// The pull stops at the rev limit after taking the new 6th gear: the chart is redrawn from
// that with the old circumference, while the boxes and the result stay as they were.
TEST_F(FormCommands, FailedPullKeepsResultAndBoxesButRedrawsTheChartFromWhatItTook) {
    Load(ExampleBike());
    ASSERT_TRUE(LineEndsAt(296, 140));
    Type(IDC_GEAR6, QStringLiteral("2"));
    Type(IDC_TIRE_WIDTH, QStringLiteral("190"));
    // "1O000" holds the letter O, so the rev limit box is the one that cannot be read as a number.
    Type(IDC_REV_LIMIT, QStringLiteral("1O000"));

    Click(IDC_CALCULATE);

    EXPECT_EQ(m_ui.messages, Messages{kNotANumberMessage});
    // The focus is moved to the box that failed, so the user can correct it at once.
    EXPECT_EQ(m_view->focusWidget(), Box(IDC_REV_LIMIT));
    EXPECT_EQ(Result(), QStringLiteral("197.8Km/h"));
    EXPECT_EQ(Text(IDC_OUTER_DIAMETER), QStringLiteral("629.8"));
    EXPECT_EQ(Text(IDC_TIRE_WIDTH), QStringLiteral("190"));
    EXPECT_TRUE(LineEndsAt(148, 140)); // half the speed in a gear twice as low
    EXPECT_FALSE(LineEndsAt(296, 140));
}

// The parameter is the marker before the clicks; calculating on a form nobody changed must neither
// set nor clear it.
class CalculateOnAnUnchangedForm : public FormCommands, public testing::WithParamInterface<bool> {};

TEST_P(CalculateOnAnUnchangedForm, LeavesTheMarkerAsItWas) {
    Load(ExampleBike());
    m_doc.SetModifiedFlag(GetParam());
    Click(IDC_CALCULATE);
    Click(IDC_CALCULATE);
    EXPECT_EQ(m_doc.IsModified(), GetParam());
    EXPECT_EQ(Result(), QStringLiteral("197.8Km/h"));
}

INSTANTIATE_TEST_SUITE_P(Marker, CalculateOnAnUnchangedForm, testing::Bool());

struct EnterCase {
    const char* name;
    int focus; // a box or a button
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class EnterKey : public FormCommands, public testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, CalculatesWhereverTheFocusIsAndPressesNoButton) {
    VehicleSpec record = ExampleBike();
    // A zero 6th gear makes the example's result 0, so any result after Enter must come from a
    // calculation Enter started.
    record.m_gear6 = 0;
    Load(record);
    Type(IDC_GEAR6, QStringLiteral("1")); // typing alone does not calculate
    ASSERT_EQ(Result(), QStringLiteral("0Km/h"));
    // The spies count clicks, so a result reached with zero clicks shows the key went through the
    // command and not by pressing a button.
    QSignalSpy calculateClicks(Button(IDC_CALCULATE), &QPushButton::clicked);
    QSignalSpy inchClicks(Button(IDC_INCH_TO_MM), &QPushButton::clicked);
    QWidget* focus = m_view->GetDlgItem(GetParam().focus);
    focus->setFocus();
    ASSERT_TRUE(focus->hasFocus());

    QTest::keyClick(focus, GetParam().key, GetParam().modifiers);

    EXPECT_EQ(Result(), QStringLiteral("197.8Km/h"));
    // The width stays 180, so the inch-to-mm conversion did not run either, not even with focus on
    // its own button.
    EXPECT_EQ(Text(IDC_TIRE_WIDTH), QStringLiteral("180"));
    EXPECT_EQ(calculateClicks.count(), 0);
    EXPECT_EQ(inchClicks.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, EnterKey,
    testing::Values(EnterCase{"NameBox", IDC_VEHICLE_NAME, Qt::Key_Return, Qt::NoModifier},
                    EnterCase{"GearBoxKeypadEnter", IDC_GEAR1, Qt::Key_Enter, Qt::KeypadModifier},
                    EnterCase{"InchToMmButton", IDC_INCH_TO_MM, Qt::Key_Return, Qt::NoModifier},
                    EnterCase{"CalculateButton", IDC_CALCULATE, Qt::Key_Return, Qt::NoModifier},
                    EnterCase{"CalculateButtonKeypadEnter", IDC_CALCULATE, Qt::Key_Enter,
                              Qt::KeypadModifier}),
    [](const testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

// Declared ahead so EditCase's function type can name Edit before the class is defined.
class Edit;

struct EditCase {
    const char* name;
    std::function<void(const Edit&)> edit;
    int box;
    const char* boxAfter;
    const char* result;
    bool marked;
    // True when the not-a-number message must be the only message recorded.
    bool message;
};

class Edit : public FormCommands, public testing::WithParamInterface<EditCase> {
public:
    // The spin button's upper or lower arrow, clicked.
    void ClickSpin(int id, bool up) const {
        auto* spin = qobject_cast<CSpinButtonCtrl*>(m_view->GetDlgItem(id));
        // The top quarter of the spin's height hits its upper arrow, the bottom quarter its lower
        // one.
        const QPoint arrow(spin->width() / 2, up ? spin->height() / 4 : spin->height() * 3 / 4);
        QTest::mouseClick(spin, Qt::LeftButton, {}, arrow);
    }
    void TypeIn(int id, const char* text) const { Type(id, QString::fromUtf8(text)); }
    void Append(int id, const char* text) const {
        QTest::keyClicks(Box(id), QString::fromUtf8(text));
    }
    // Selecting all and pressing Backspace leaves the box truly empty, unlike typing a blank.
    void Empty(int id) const {
        Box(id)->selectAll();
        QTest::keyClick(Box(id), Qt::Key_Backspace);
    }
};

TEST_P(Edit, RecalculatesAndMarksAsItsBoxRequires) {
    Load(ExampleBike());
    ASSERT_FALSE(m_doc.IsModified());

    // Each case's edit runs on this fixture through the public helpers.
    GetParam().edit(*this);

    EXPECT_EQ(Text(GetParam().box), QString::fromUtf8(GetParam().boxAfter));
    EXPECT_EQ(Result(), QString::fromUtf8(GetParam().result));
    EXPECT_EQ(m_doc.IsModified(), GetParam().marked);
    EXPECT_EQ(m_ui.messages, GetParam().message ? Messages{kNotANumberMessage} : Messages{});
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Edit,
    testing::Values(
        EditCase{"DriveTeethTyped", [](const Edit& t) { t.TypeIn(IDC_DRIVE_TEETH, "16"); },
                 IDC_DRIVE_TEETH, "16", "210.9Km/h", true, false},
        EditCase{"DrivenTeethTyped", [](const Edit& t) { t.TypeIn(IDC_DRIVEN_TEETH, "46"); },
                 IDC_DRIVEN_TEETH, "46", "193.5Km/h", true, false},
        EditCase{"DriveTeethEmptied", [](const Edit& t) { t.Empty(IDC_DRIVE_TEETH); },
                 IDC_DRIVE_TEETH, "", "197.8Km/h", false, false},
        EditCase{"DrivenTeethEmptiedThenRetyped",
                 [](const Edit& t) {
                     t.Empty(IDC_DRIVEN_TEETH);
                     // Typing after the emptying must count again, with the same result as
                     // spinning the driven sprocket down.
                     t.Append(IDC_DRIVEN_TEETH, "44");
                 },
                 IDC_DRIVEN_TEETH, "44", "202.3Km/h", true, false},
        EditCase{"TrailingPointIsDroppedByThePush",
                 [](const Edit& t) { t.TypeIn(IDC_DRIVE_TEETH, "14."); }, IDC_DRIVE_TEETH, "14",
                 "184.6Km/h", true, false},
        EditCase{"BlankIsNotEmptyAndStillMarks",
                 [](const Edit& t) { t.TypeIn(IDC_DRIVE_TEETH, " "); }, IDC_DRIVE_TEETH, " ",
                 "197.8Km/h", true, true},
        EditCase{"DriveSpinUp", [](const Edit& t) { t.ClickSpin(IDC_SPIN_DRIVE, true); },
                 IDC_DRIVE_TEETH, "16", "210.9Km/h", true, false},
        EditCase{"DrivenSpinDown", [](const Edit& t) { t.ClickSpin(IDC_SPIN_DRIVEN, false); },
                 IDC_DRIVEN_TEETH, "44", "202.3Km/h", true, false},
        EditCase{"GearTypedMarksOnly", [](const Edit& t) { t.TypeIn(IDC_GEAR6, "2"); }, IDC_GEAR6,
                 "2", "197.8Km/h", true, false},
        EditCase{"NameTypedMarksOnly", [](const Edit& t) { t.TypeIn(IDC_VEHICLE_NAME, "Z"); },
                 IDC_VEHICLE_NAME, "Z", "197.8Km/h", true, false}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// Converting 7: 7 × 25.4 = 177.8, and a second click converts again, 177.8 × 25.4 = 4516.12, each
// written with six decimals.
TEST_F(FormCommands, InchToMmConvertsOnlyTheWidthBoxEachTimeAndMarks) {
    VehicleSpec record = ExampleBike();
    record.m_tireWidth = 7;
    Load(record);
    const QString result = Result();
    const QString outer = Text(IDC_OUTER_DIAMETER);

    Click(IDC_INCH_TO_MM);
    EXPECT_EQ(Text(IDC_TIRE_WIDTH), QStringLiteral("177.800000"));
    EXPECT_TRUE(m_doc.IsModified());

    Click(IDC_INCH_TO_MM);
    EXPECT_EQ(Text(IDC_TIRE_WIDTH), QStringLiteral("4516.120000"));
    // The conversion neither calculates nor changes the outer diameter, so result and diameter are
    // still what the load gave.
    EXPECT_EQ(Result(), result);
    EXPECT_EQ(Text(IDC_OUTER_DIAMETER), outer);
    EXPECT_EQ(m_ui.messages, Messages{});
}

// --- boxes the program writes ------------------------------------------------------------------

// A box the program writes shows the beginning of its number: the secondary ratio 45 / 14
// must read "3.2142857…", not its tail.
struct WrittenBoxCase {
    const char* name;
    void (*act)(FormCommands& form);
    int box;
    const char* text;
};

// Makes GoogleTest print a case by its name instead of the bytes of its function pointer.
void PrintTo(const WrittenBoxCase& c, std::ostream* os) {
    *os << c.name;
}

// Brings the protected helpers into public view so the case lambdas, which sit outside the class,
// can call them through a cast.
class WrittenBox : public FormCommands, public testing::WithParamInterface<WrittenBoxCase> {
public:
    using FormCommands::Click;
    using FormCommands::Load;
    using FormCommands::Type;
};

TEST_P(WrittenBox, ShowsTheBeginningOfItsText) {
    // Narrow enough that none of these numbers fits whole.
    Box(GetParam().box)->setFixedWidth(40);
    GetParam().act(*this);
    QLineEdit* box = Box(GetParam().box);
    EXPECT_EQ(box->text(), QString::fromUtf8(GetParam().text));
    // The program leaves the cursor at the start of what it wrote.
    EXPECT_EQ(box->cursorPosition(), 0);
    // Where the cursor stands the text is scrolled to: the left edge.
    EXPECT_LT(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), box->width() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    FormCommands, WrittenBox,
    testing::Values(WrittenBoxCase{"AfterACalculation",
                                   [](FormCommands& f) {
                                       auto& w = static_cast<WrittenBox&>(f);
                                       w.Type(IDC_DRIVE_TEETH, QStringLiteral("14"));
                                       w.Type(IDC_DRIVEN_TEETH, QStringLiteral("45"));
                                       w.Click(IDC_CALCULATE);
                                   },
                                   IDC_SECONDARY_RATIO, "3.21428571428571"},
                    WrittenBoxCase{"AfterAnOpen",
                                   [](FormCommands& f) {
                                       VehicleSpec record = ExampleBike();
                                       record.m_primaryRatio = 0.89285714;
                                       static_cast<WrittenBox&>(f).Load(record);
                                   },
                                   IDC_PRIMARY_RATIO, "0.89285714"},
                    WrittenBoxCase{"AfterInchToMm",
                                   [](FormCommands& f) {
                                       VehicleSpec record = ExampleBike();
                                       record.m_tireWidth = 7;
                                       auto& w = static_cast<WrittenBox&>(f);
                                       w.Load(record);
                                       w.Click(IDC_INCH_TO_MM);
                                   },
                                   IDC_TIRE_WIDTH, "177.800000"}),
    [](const auto& info) { return std::string(info.param.name); });

// A box being typed in keeps its text and its cursor through the calculation Enter starts: "2.5"
// stays, with the cursor at 3, the end.
TEST_F(FormCommands, TextBeingTypedKeepsItsCursorThroughACalculation) {
    Box(IDC_GEAR1)->setFocus();
    Type(IDC_GEAR1, QStringLiteral("2.5"));
    QTest::keyClick(Box(IDC_GEAR1), Qt::Key_Return);
    EXPECT_EQ(Text(IDC_GEAR1), QStringLiteral("2.5"));
    EXPECT_EQ(Box(IDC_GEAR1)->cursorPosition(), 3);
}

struct BadBoxCase {
    const char* name;
    int badBox;
    // Boxes are taken in order. Gear 1 comes before the width, so the stop leaves the member at
    // the loaded 180. The drive teeth come after it, so the member has already taken the typed 7.
    double widthMemberAfter; // what the stopped pull left in the width member
};

class InchToMmWithABadBox : public FormCommands, public testing::WithParamInterface<BadBoxCase> {};

TEST_P(InchToMmWithABadBox, ShowsTheMessageAndLeavesTheWidthAsTyped) {
    Load(ExampleBike());
    Type(IDC_TIRE_WIDTH, QStringLiteral("7"));
    Type(GetParam().badBox, QStringLiteral("?"));
    m_ui.messages.clear(); // a sprocket box has already complained while it was typed

    Click(IDC_INCH_TO_MM);

    EXPECT_EQ(m_ui.messages, Messages{kNotANumberMessage});
    EXPECT_EQ(m_view->focusWidget(), Box(GetParam().badBox));
    // The width box still reads 7, unconverted, whichever box stopped the pull.
    EXPECT_EQ(Text(IDC_TIRE_WIDTH), QStringLiteral("7"));
    EXPECT_EQ(m_view->Record().m_tireWidth, GetParam().widthMemberAfter);
    EXPECT_EQ(Result(), QStringLiteral("197.8Km/h"));
}

INSTANTIATE_TEST_SUITE_P(ExchangeOrder, InchToMmWithABadBox,
                         testing::Values(BadBoxCase{"BeforeTheWidth", IDC_GEAR1, 180},
                                         BadBoxCase{"AfterTheWidth", IDC_DRIVE_TEETH, 7}),
                         [](const testing::TestParamInfo<BadBoxCase>& info) {
                             return info.param.name;
                         });

TEST_F(FormCommands, TopMostTogglesTheHintKeepsTheWindowShownInPlaceAndChecksTheItem) {
    const QPoint position = m_frame.pos();
    // The menu's own check is replaced by the frame's real state, which starts without the hint.
    EXPECT_FALSE(TopMostChecked()); // the template's check gives way to the state

    for (const bool expected : {true, false}) {
        TopMostItem()->trigger();
        // In Qt, changing window flags hides the window, so the item must show it again at the
        // same place, as the next two checks require.
        EXPECT_EQ(m_frame.windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);
        EXPECT_TRUE(m_frame.isVisible());
        EXPECT_EQ(m_frame.pos(), position);
        EXPECT_EQ(TopMostChecked(), expected);
    }
}

// The read-me lies beside the executable: here the test program. Created and removed by this
// one test, so no other test sees it.
TEST_F(FormCommands, ReadmeOpensByItsPathBesideTheExecutableAndAMissingOneShowsNothing) {
    const QString readme =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Readme.txt"));
    if (QFile::exists(readme)) {
        GTEST_SKIP() << "a Readme.txt already lies beside the test program";
    }
    // The working folder is elsewhere: the command must not depend on it.
    struct Cleanup {
        QString file;
        QString workingFolder;
        ~Cleanup() {
            QFile::remove(file);
            QDir::setCurrent(workingFolder);
        }
    } cleanup{readme, QDir::currentPath()};
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));

    // With no file beside the executable, nothing is opened and nothing is said.
    m_frame.Commands().Execute(ID_HELP_README);
    EXPECT_TRUE(m_ui.opened.empty());
    EXPECT_TRUE(m_ui.messages.empty());

    QFile file(readme);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    m_frame.Commands().Execute(ID_HELP_README);
    // Once the file exists it is opened by its path beside the executable, not by a name relative
    // to the working folder.
    EXPECT_EQ(m_ui.opened, std::vector<std::string>{readme.toStdString()});
}

TEST_F(FormCommands, PrintCommandsGiveBlankJobsAndChangeNothingButNoMenuItemOrKeySendsThem) {
    Load(ExampleBike());
    const QImage before = m_view->Surface().Image();
    const std::vector<int> printIds{ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW};
    for (int id : printIds) {
        // Execute answers true when a target serves the id.
        EXPECT_TRUE(m_frame.Commands().Execute(id)) << id;
    }
    // One job per command in order: the print dialog, the default printer, then the preview.
    EXPECT_EQ(m_ui.printed, (std::vector<PrintRoute>{PrintRoute::Dialog, PrintRoute::DefaultPrinter,
                                                     PrintRoute::Preview}));
    // Printing draws nothing on the surface and leaves the document unmarked.
    EXPECT_TRUE(m_view->Surface().Image() == before);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_ui.messages.empty());

    // Only a command with a menu text has a menu item.
    for (const CommandFace& command : RoutedCommands()) {
        // Only the three print ids are checked; every other routed command is skipped.
        if (std::count(printIds.begin(), printIds.end(), command.id) == 0) {
            continue;
        }
        EXPECT_EQ(command.menuText, nullptr) << command.id;
        for (const CommandKey& key : command.keys) {
            // A key of 0 means the command has no accelerator.
            EXPECT_EQ(key.key, 0) << command.id;
        }
    }
}

} // namespace
