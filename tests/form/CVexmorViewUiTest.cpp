#include <QCoreApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <set>

#include "form/CVexmorView.h"
#include "form/FormGeometry.h"
#include "form/MainFormTemplate.h"
#include "form/ViewCommands.h"
#include "support/EnglishTexts.h"
#include "support/UiTestFixture.h"
#include "widgets/CDataExchange.h"
#include "widgets/CSpinButtonCtrl.h"

namespace {

class FormView : public UiTest {
protected:
    CVexmorView m_view{m_ui};

    QLineEdit* Box(int id) const { return m_view.GetEdit(id); }

    // The first paint: what the view sees once its frame is first shown.
    void ShowAndPaint() {
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        m_view.repaint();
    }

    // Fills every number box with a new, valid value and the texts with new texts. The
    // boxes send no change notification, so the sprocket boxes start no calculation and the
    // members stay as they were until a pull.
    void TypeNewValuesEverywhere() {
        const auto fill = [this](int id, const QString& text) {
            const QSignalBlocker quiet(Box(id));
            Box(id)->setText(text);
        };
        for (int id :
             {IDC_GEAR1, IDC_GEAR2, IDC_GEAR3, IDC_GEAR4, IDC_GEAR5, IDC_GEAR6, IDC_PRIMARY_RATIO,
              IDC_SECONDARY_RATIO, IDC_DRIVEN_TEETH, IDC_OUTER_DIAMETER, IDC_ASPECT_RATIO,
              IDC_REV_LIMIT, IDC_RIM_DIAMETER, IDC_TIRE_WIDTH, IDC_DRIVE_TEETH}) {
            fill(id, QString::number(id));
        }
        fill(IDC_TOP_SPEED, QStringLiteral("197.8Km/h"));
        fill(IDC_VEHICLE_NAME, QStringLiteral("テスト号"));
    }
};

// The layout in each language: the texts change with the language, the layout does not (a
// label may only grow to the right to show its whole text).
class FormLayout : public UiTest, public testing::WithParamInterface<TextLanguage> {
protected:
    TextsIn m_texts{GetParam()};
    CVexmorView m_view{m_ui};

    // The controls that are neither labels nor group boxes: what a label must not run under.
    std::vector<const QWidget*> Controls() const {
        std::vector<const QWidget*> controls;
        for (const QWidget* child : m_view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<const QLabel*>(child) && !qobject_cast<const QGroupBox*>(child)) {
                controls.push_back(child);
            }
        }
        return controls;
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, FormLayout,
                         testing::Values(TextLanguage::Japanese, TextLanguage::English),
                         LanguageName);

TEST_P(FormLayout, ControlsWithAnIdSitAtTheirTemplateRectangles) {
    for (const DialogControlTemplate& control : MainFormTemplate().controls) {
        if (control.id == kNoControlId) {
            continue;
        }
        EXPECT_EQ(m_view.GetDlgItem(control.id)->geometry(),
                  m_view.Units().Rect(control.x, control.y, control.width, control.height))
            << "control " << control.id;
    }
}

TEST_P(FormLayout, EveryLabelAndGroupBoxShowsItsWholeText) {
    std::multiset<QString> expected;
    for (const DialogControlTemplate& control : MainFormTemplate().controls) {
        if (control.kind == DialogControlKind::Label ||
            control.kind == DialogControlKind::GroupBox) {
            expected.insert(QCoreApplication::translate(MainFormTemplate().context, control.text));
        }
    }
    std::multiset<QString> shown;
    for (const QLabel* label : m_view.findChildren<QLabel*>()) {
        shown.insert(label->text());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
            << label->text().toStdString();
    }
    for (const QGroupBox* group : m_view.findChildren<QGroupBox*>()) {
        shown.insert(group->title());
    }
    EXPECT_EQ(shown, expected);
}

TEST_P(FormLayout, NoLabelRunsUnderAControlAndButtonsShowTheirWholeText) {
    for (const QLabel* label : m_view.findChildren<QLabel*>()) {
        const QRect text(label->pos(), QSize(label->fontMetrics().horizontalAdvance(label->text()),
                                             label->fontMetrics().height()));
        for (const QWidget* control : Controls()) {
            EXPECT_FALSE(text.intersects(control->geometry()))
                << label->text().toStdString() << " runs under "
                << control->metaObject()->className() << " at " << control->x() << ","
                << control->y();
        }
    }
    for (const QPushButton* button : m_view.findChildren<QPushButton*>()) {
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width())
            << button->text().toStdString();
    }
}

TEST_P(FormLayout, TabOrderFollowsTheTemplateAndSkipsSpinsResultAndLabels) {
    const std::vector<int> expected{IDC_VEHICLE_NAME, IDC_GEAR1,           IDC_GEAR2,
                                    IDC_GEAR3,        IDC_GEAR4,           IDC_GEAR5,
                                    IDC_GEAR6,        IDC_PRIMARY_RATIO,   IDC_DRIVE_TEETH,
                                    IDC_DRIVEN_TEETH, IDC_SECONDARY_RATIO, IDC_REV_LIMIT,
                                    IDC_TIRE_WIDTH,   IDC_INCH_TO_MM,      IDC_ASPECT_RATIO,
                                    IDC_RIM_DIAMETER, IDC_OUTER_DIAMETER,  IDC_CALCULATE};
    std::vector<QWidget*> tabStops;
    QWidget* first = m_view.GetDlgItem(IDC_VEHICLE_NAME);
    QWidget* widget = first;
    do {
        if (widget->parentWidget() == &m_view && (widget->focusPolicy() & Qt::TabFocus)) {
            tabStops.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);

    std::vector<QWidget*> expectedWidgets;
    for (int id : expected) {
        expectedWidgets.push_back(m_view.GetDlgItem(id));
    }
    EXPECT_EQ(tabStops, expectedWidgets);
}

TEST_P(FormLayout, ClicksReachTheBoxesInsideGroupBoxes) {
    for (int id : {IDC_GEAR1, IDC_DRIVE_TEETH, IDC_REV_LIMIT, IDC_OUTER_DIAMETER, IDC_TOP_SPEED,
                   IDC_VEHICLE_NAME, IDC_SPIN_DRIVE}) {
        const QWidget* control = m_view.GetDlgItem(id);
        EXPECT_EQ(m_view.childAt(control->geometry().center()), control) << "control " << id;
    }
}

TEST_P(FormLayout, NoControlCoversTheChartOrItsLabels) {
    const QRect chart = ChartExtent(QFontMetrics(m_view.font()));
    for (const QWidget* child : m_view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(child->geometry().intersects(chart))
            << child->metaObject()->className() << " at " << child->geometry().x() << ","
            << child->geometry().y();
    }
}

TEST_P(FormLayout, FormShowsTheWholeChartAndTheWholeTemplate) {
    const QRect form(QPoint(0, 0), m_view.FormSize());
    EXPECT_TRUE(form.contains(ChartExtent(QFontMetrics(m_view.font()))));
    EXPECT_TRUE(form.contains(QRect(0, 0, m_view.Units().X(512), m_view.Units().Y(312))));
    EXPECT_EQ(m_view.size(), m_view.FormSize());
}

TEST_F(FormView, ResultBoxIsReadOnlyCentredBorderlessAndNoTabStop) {
    const QLineEdit* result = Box(IDC_TOP_SPEED);
    EXPECT_TRUE(result->isReadOnly());
    EXPECT_EQ(result->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(result->hasFrame());
    EXPECT_FALSE(result->focusPolicy() & Qt::TabFocus);
}

TEST_F(FormView, NeitherButtonIsTheDefaultButton) {
    for (int id : {IDC_CALCULATE, IDC_INCH_TO_MM}) {
        const auto* button = qobject_cast<QPushButton*>(m_view.GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << "button " << id;
    }
}

TEST_F(FormView, InitialUpdateShrinksTheFrameToTheFormButNeverEnlargesIt) {
    QMainWindow frame;
    auto* view = new CVexmorView(m_ui);
    frame.setCentralWidget(view);
    frame.resize(view->FormSize() + QSize(300, 200));
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    view->OnInitialUpdate();
    QTRY_COMPARE(view->size(), view->FormSize());

    const QSize small = view->FormSize() - QSize(100, 100);
    frame.resize(small);
    QTRY_COMPARE(view->size(), small);
    view->OnInitialUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->size(), small);
}

TEST_F(FormView, ItsDispatchTableServesExactlyTheDeclaredViewCommands) {
    std::vector<int> declared(std::begin(kViewCommandIds), std::end(kViewCommandIds));
    std::sort(declared.begin(), declared.end());
    EXPECT_EQ(m_view.Commands().Ids(), declared);
}

TEST_F(FormView, PushOfANewRecordShowsZerosAndEmptyTexts) {
    EXPECT_TRUE(m_view.PushToBoxes());
    for (const DialogControlTemplate& control : MainFormTemplate().controls) {
        if (control.kind != DialogControlKind::Edit) {
            continue;
        }
        EXPECT_EQ(Box(control.id)->text(),
                  control.id == IDC_VEHICLE_NAME ? QString() : QStringLiteral("0"))
            << "box " << control.id;
    }
    EXPECT_EQ(Box(IDC_TOP_SPEED)->text(), QString());
}

TEST_F(FormView, PushWritesFifteenDigitsAndTheTextsUnchanged) {
    VehicleSpec record;
    record.m_gear1 = 43.0 / 15.0;
    record.m_gear2 = 0.00001;
    record.m_revLimit = std::numeric_limits<double>::infinity();
    record.m_vehicleName = "ＶＸ４００  ";
    m_view.SetRecord(record);
    m_view.SetResult("197.8Km/h", 0.0);
    m_view.PushToBoxes();
    EXPECT_EQ(Box(IDC_GEAR1)->text(), QStringLiteral("2.86666666666667"));
    EXPECT_EQ(Box(IDC_GEAR2)->text(), QStringLiteral("1e-005"));
    EXPECT_EQ(Box(IDC_REV_LIMIT)->text(), QStringLiteral("1e+999"));
    EXPECT_EQ(Box(IDC_VEHICLE_NAME)->text(), QStringLiteral("ＶＸ４００  "));
    EXPECT_EQ(Box(IDC_TOP_SPEED)->text(), QStringLiteral("197.8Km/h"));
}

TEST_F(FormView, PullStoresEveryBoxAndKeepsTextsWhole) {
    m_view.PushToBoxes();
    Box(IDC_GEAR6)->setText(QStringLiteral(" 12.5 "));
    Box(IDC_REV_LIMIT)->setText(QStringLiteral("1d4"));
    Box(IDC_DRIVE_TEETH)->setText(QStringLiteral("15"));
    const QString longName = QStringLiteral("名前").repeated(40);
    Box(IDC_VEHICLE_NAME)->setText(longName);
    ASSERT_TRUE(m_view.PullFromBoxes());
    EXPECT_EQ(m_view.Record().m_gear6, 12.5);
    EXPECT_EQ(m_view.Record().m_revLimit, 10000.0);
    EXPECT_EQ(m_view.Record().m_driveTeeth, 15.0);
    EXPECT_EQ(m_view.Record().m_vehicleName, longName.toStdString());
    EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(FormView, PullThenPushStoresTheShorterValueShown) {
    VehicleSpec record;
    record.m_gear1 = 2.86666666666666667;
    m_view.SetRecord(record);
    m_view.PushToBoxes();
    ASSERT_TRUE(m_view.PullFromBoxes());
    EXPECT_EQ(m_view.Record().m_gear1, 2.86666666666667);
}

TEST_F(FormView, EmptyFirstGearFailsWithTheMessageFocusAndSelectionAndChangesNothing) {
    VehicleSpec record;
    record.m_gear1 = 1.5;
    m_view.SetRecord(record);
    m_view.PushToBoxes();
    TypeNewValuesEverywhere();
    Box(IDC_GEAR1)->clear();
    const VehicleSpec before = m_view.Record();

    EXPECT_FALSE(m_view.PullFromBoxes());
    EXPECT_EQ(m_ui.messages, std::vector<std::string>{"数字を入力してください。"});
    EXPECT_EQ(m_view.focusWidget(), Box(IDC_GEAR1));
    EXPECT_EQ(m_view.Record().m_gear1, before.m_gear1);
    EXPECT_EQ(m_view.Record().m_gear2, before.m_gear2);
    EXPECT_EQ(m_view.Record().m_driveTeeth, before.m_driveTeeth);
    EXPECT_EQ(m_view.Record().m_vehicleName, before.m_vehicleName);
    EXPECT_TRUE(m_view.TopSpeedText().empty());
}

TEST_F(FormView, BadRevLimitStopsThePullInRecordOrder) {
    m_view.PushToBoxes();
    TypeNewValuesEverywhere();
    Box(IDC_REV_LIMIT)->setText(QStringLiteral("12,5"));

    EXPECT_FALSE(m_view.PullFromBoxes());
    const VehicleSpec& record = m_view.Record();
    // Before the rev limit in record order: new values.
    EXPECT_EQ(record.m_gear1, IDC_GEAR1);
    EXPECT_EQ(record.m_gear6, IDC_GEAR6);
    EXPECT_EQ(record.m_primaryRatio, IDC_PRIMARY_RATIO);
    EXPECT_EQ(record.m_secondaryRatio, IDC_SECONDARY_RATIO);
    EXPECT_EQ(record.m_drivenTeeth, IDC_DRIVEN_TEETH);
    EXPECT_EQ(record.m_outerDiameter, IDC_OUTER_DIAMETER);
    EXPECT_EQ(record.m_aspectRatio, IDC_ASPECT_RATIO);
    // The rev limit and everything after it: old values.
    EXPECT_EQ(record.m_revLimit, 0.0);
    EXPECT_EQ(record.m_rimDiameter, 0.0);
    EXPECT_EQ(record.m_tireWidth, 0.0);
    EXPECT_EQ(record.m_driveTeeth, 0.0);
    EXPECT_TRUE(m_view.TopSpeedText().empty());
    EXPECT_TRUE(record.m_vehicleName.empty());
    EXPECT_EQ(m_view.focusWidget(), Box(IDC_REV_LIMIT));
    EXPECT_EQ(Box(IDC_REV_LIMIT)->selectedText(), QStringLiteral("12,5"));
}

TEST_F(FormView, BoxIsJudgedOnItsFirst31Characters) {
    m_view.PushToBoxes();
    Box(IDC_GEAR1)->setText(QStringLiteral("12.5") + QString(28, QLatin1Char(' ')) +
                            QStringLiteral("xyz"));
    ASSERT_TRUE(m_view.PullFromBoxes());
    EXPECT_EQ(m_view.Record().m_gear1, 12.5);
}

struct Spies {
    explicit Spies(CVexmorView& view)
        : drive(&view, &CVexmorView::DriveTeethChanged),
          driven(&view, &CVexmorView::DrivenTeethChanged),
          input(&view, &CVexmorView::InputChanged) {}
    int Total() const { return drive.count() + driven.count() + input.count(); }
    QSignalSpy drive;
    QSignalSpy driven;
    QSignalSpy input;
};

TEST_F(FormView, ExchangesSendNoChangeNotificationsInEitherDirection) {
    Spies spies(m_view);
    VehicleSpec record;
    record.m_gear1 = 2.5;
    record.m_driveTeeth = 15;
    record.m_vehicleName = "name";
    m_view.SetRecord(record);
    m_view.PushToBoxes();
    m_view.PullFromBoxes();
    EXPECT_EQ(Box(IDC_GEAR1)->text(), QStringLiteral("2.5"));
    EXPECT_EQ(spies.Total(), 0);
}

TEST_F(FormView, PushLeavesAnUnchangedBoxUntouched) {
    VehicleSpec record;
    record.m_gear1 = 2.5;
    m_view.SetRecord(record);
    m_view.PushToBoxes();
    QLineEdit* gear = Box(IDC_GEAR1);
    gear->setSelection(1, 2);
    QSignalSpy textChanges(gear, &QLineEdit::textChanged);
    m_view.PushToBoxes();
    EXPECT_EQ(textChanges.count(), 0);
    EXPECT_EQ(gear->selectedText(), QStringLiteral(".5"));
}

TEST_F(FormView, TypingReachesTheHandlerOfItsBox) {
    ShowAndPaint();
    Spies spies(m_view);
    QTest::keyClicks(Box(IDC_DRIVE_TEETH), QStringLiteral("1"));
    EXPECT_EQ(spies.drive.count(), 1);
    QTest::keyClicks(Box(IDC_DRIVEN_TEETH), QStringLiteral("4"));
    EXPECT_EQ(spies.driven.count(), 1);
    for (int id :
         {IDC_GEAR1, IDC_PRIMARY_RATIO, IDC_SECONDARY_RATIO, IDC_TIRE_WIDTH, IDC_ASPECT_RATIO,
          IDC_RIM_DIAMETER, IDC_OUTER_DIAMETER, IDC_REV_LIMIT, IDC_VEHICLE_NAME}) {
        QTest::keyClicks(Box(id), QStringLiteral("7"));
    }
    EXPECT_EQ(spies.input.count(), 9);
    Box(IDC_TOP_SPEED)->setText(QStringLiteral("x"));
    EXPECT_EQ(spies.Total(), 11);
}

TEST_F(FormView, SpinButtonsWriteTheirPositionWhenCreated) {
    EXPECT_EQ(Box(IDC_DRIVE_TEETH)->text(), QStringLiteral("0"));
    EXPECT_EQ(Box(IDC_DRIVEN_TEETH)->text(), QStringLiteral("0"));
    EXPECT_EQ(Box(IDC_GEAR1)->text(), QString());
    EXPECT_EQ(m_view.DriveSpin()->GetBuddy(), Box(IDC_DRIVE_TEETH));
    EXPECT_EQ(m_view.DrivenSpin()->GetBuddy(), Box(IDC_DRIVEN_TEETH));
}

TEST_F(FormView, UpCountsDownUntilTheFirstPaintSetsTheRange) {
    Box(IDC_DRIVE_TEETH)->setText(QStringLiteral("15"));
    m_view.DriveSpin()->StepUp();
    EXPECT_EQ(Box(IDC_DRIVE_TEETH)->text(), QStringLiteral("14"));
    ShowAndPaint();
    EXPECT_EQ(m_view.DriveSpin()->GetLower(), 0);
    EXPECT_EQ(m_view.DriveSpin()->GetUpper(), 100);
    EXPECT_EQ(m_view.DrivenSpin()->GetUpper(), 100);
    m_view.DriveSpin()->StepUp();
    EXPECT_EQ(Box(IDC_DRIVE_TEETH)->text(), QStringLiteral("15"));
}

enum class Press { UpArrow, DownArrow, UpKey, DownKey };

struct SpinCase {
    const char* name;
    int spinId;
    const char* before;
    Press press;
    const char* after;
};

void PrintTo(const SpinCase& c, std::ostream* os) {
    *os << c.name;
}

class SpinSteps : public FormView, public testing::WithParamInterface<SpinCase> {};

TEST_P(SpinSteps, WriteTheNewIntegerWithinZeroToHundred) {
    const SpinCase& c = GetParam();
    ShowAndPaint();
    auto* spin = qobject_cast<CSpinButtonCtrl*>(m_view.GetDlgItem(c.spinId));
    QLineEdit* box = spin->GetBuddy();
    box->setText(QString::fromUtf8(c.before));
    Spies spies(m_view);
    const QPoint upper(spin->width() / 2, spin->height() / 4);
    const QPoint lower(spin->width() / 2, spin->height() * 3 / 4);
    switch (c.press) {
    case Press::UpArrow:
        QTest::mouseClick(spin, Qt::LeftButton, {}, upper);
        break;
    case Press::DownArrow:
        QTest::mouseClick(spin, Qt::LeftButton, {}, lower);
        break;
    case Press::UpKey:
        QTest::keyClick(box, Qt::Key_Up);
        break;
    case Press::DownKey:
        QTest::keyClick(box, Qt::Key_Down);
        break;
    }
    EXPECT_EQ(box->text(), QString::fromUtf8(c.after));
    const int notified = c.spinId == IDC_SPIN_DRIVE ? spies.drive.count() : spies.driven.count();
    EXPECT_EQ(notified, QString::fromUtf8(c.before) != QString::fromUtf8(c.after) ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sprockets, SpinSteps,
    testing::Values(SpinCase{"up_arrow", IDC_SPIN_DRIVE, "15", Press::UpArrow, "16"},
                    SpinCase{"down_arrow", IDC_SPIN_DRIVE, "15", Press::DownArrow, "14"},
                    SpinCase{"up_key", IDC_SPIN_DRIVEN, "45", Press::UpKey, "46"},
                    SpinCase{"down_key", IDC_SPIN_DRIVEN, "45", Press::DownKey, "44"},
                    SpinCase{"stays_at_upper_limit", IDC_SPIN_DRIVE, "100", Press::UpArrow, "100"},
                    SpinCase{"stays_at_lower_limit", IDC_SPIN_DRIVEN, "0", Press::DownArrow, "0"},
                    SpinCase{"clamps_a_typed_count_above_the_range", IDC_SPIN_DRIVE, "250",
                             Press::UpKey, "100"},
                    SpinCase{"blanks_around_an_integer", IDC_SPIN_DRIVE, " 15 ", Press::UpKey,
                             "16"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormView, SpinStepsFromItsLastPositionWhenTheBoxHoldsNoInteger) {
    ShowAndPaint();
    QLineEdit* box = Box(IDC_DRIVE_TEETH);
    box->setText(QStringLiteral("20"));
    m_view.DriveSpin()->StepUp(); // position 21
    box->setText(QStringLiteral("15.5"));
    m_view.DriveSpin()->StepUp();
    EXPECT_EQ(box->text(), QStringLiteral("22"));
}

struct TipCase {
    int id;
    const char* text;
};

class ToolTips : public FormView, public testing::WithParamInterface<TipCase> {};

TEST_P(ToolTips, AppearOnTheFirstPaintAsOneLine) {
    QLineEdit* box = Box(GetParam().id);
    EXPECT_TRUE(box->toolTip().isEmpty());
    ShowAndPaint();
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(m_view.ToolTip().GetText(box), text);

    QHelpEvent rest(QEvent::ToolTip, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QCoreApplication::sendEvent(box, &rest);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), text);
    int tipLabels = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            ++tipLabels;
            EXPECT_LT(top->height(), 2 * top->fontMetrics().height());
        }
    }
    EXPECT_EQ(tipLabels, 1);
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ToolTips,
    testing::Values(TipCase{IDC_ASPECT_RATIO, "インチ表示の場合は100を入力してください。"},
                    TipCase{IDC_TIRE_WIDTH, "インチ表示の場合はinch→mmボタンを押してください。"},
                    TipCase{IDC_OUTER_DIAMETER,
                            "タイヤ銘柄で異なるため、カタログなどから正確な数値がわかって"
                            "いる場合は直接入力してください。"}));

TEST_F(FormView, OtherBoxesHaveNoTip) {
    ShowAndPaint();
    for (int id : {IDC_GEAR1, IDC_RIM_DIAMETER, IDC_DRIVE_TEETH, IDC_VEHICLE_NAME}) {
        EXPECT_TRUE(Box(id)->toolTip().isEmpty()) << "box " << id;
    }
}

} // namespace
