#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "core/TopSpeedCalculator.h"
#include "document/CVexmorDoc.h"
#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "framework/InstallLayout.h"
#include "framework/UserInterface.h"

namespace {

// Each language names its own read-me: the English one is Readme.en.txt.
constexpr const char* kReadmeFileName = QT_TRANSLATE_NOOP("CVexmorView", "Readme.txt");

} // namespace

// The chart is redrawn even when the pull failed: it then shows the members as the partial
// pull left them. A calculation never marks the document: only the user's edits do.
void CVexmorView::OnCalculate() {
    Recalculate();
    m_chart.Draw();
}

// A pull that fails has already told the user and put the focus in the box; the derived
// values, the result text and m_circumferenceKm then keep what the last calculation gave.
void CVexmorView::Recalculate() {
    if (!PullFromBoxes()) {
        return;
    }
    const VehicleSpec typed = m_spec;
    const TopSpeedResult result = CalculateTopSpeed(m_spec);
    m_circumferenceKm = result.circumferenceKm;
    m_topSpeedText = result.speedText;
    PushToBoxes();
    emit Calculated(typed, m_spec);
}

// Only the width box changes; the outer diameter, the result and the chart follow at the next
// calculation. The width is set outside an exchange on purpose: its change notification
// marks the document. A form that does not parse changes nothing here, since the width
// member could then be stale and would overwrite what the user typed.
void CVexmorView::OnInchToMm() {
    if (!PullFromBoxes()) {
        return;
    }
    const InchToMmResult converted = ConvertInchToMm(m_spec.m_tireWidth);
    m_spec.m_tireWidth = converted.widthMm;
    if (QLineEdit* width = GetEdit(IDC_TIRE_WIDTH)) {
        width->setText(QString::fromStdString(converted.text));
        width->setCursorPosition(0); // the beginning shows, as in every box the program writes
    }
}

// Changing the stay-on-top hint makes Qt recreate the window, which hides it; it is shown
// again where it was. The flag follows each choice whether or not the window system obeys.
void CVexmorView::OnViewTopMost() {
    QWidget* frame = window();
    const bool shown = frame->isVisible();
    const QPoint position = frame->pos();
    frame->setWindowFlag(Qt::WindowStaysOnTopHint, !m_topMost);
    if (shown) {
        frame->move(position);
        frame->show();
    }
    m_topMost = !m_topMost;
}

void CVexmorView::OnUpdateViewTopMost(CommandState& state) {
    state.checked = m_topMost;
}

// By absolute path in the executable's folder, or in the installed documentation, so the
// working folder does not matter. A missing file is passed to no handler, so nothing is shown
// at all.
void CVexmorView::OnHelpReadme() {
    const QString path = QFileInfo(QString::fromStdString(ReadmePath(
                                       QCoreApplication::applicationDirPath().toStdString())))
                             .dir()
                             .absoluteFilePath(tr(kReadmeFileName));
    if (!QFileInfo(path).isFile()) {
        return;
    }
    m_ui.OpenWithDesktop(path.toStdString());
}

// The print commands are served so that they can be routed, but the view draws nothing on a
// page, so a job or a preview through them is blank. Nothing in the menu or the keys sends
// them (the toolbar that holds a print button stays hidden).
void CVexmorView::OnFilePrint(bool direct) {
    m_ui.PrintBlankPage(direct ? PrintRoute::DefaultPrinter : PrintRoute::Dialog);
}

void CVexmorView::OnFilePrintPreview() {
    m_ui.PrintBlankPage(PrintRoute::Preview);
}

// The document's record becomes the view's, shown in the boxes and calculated. The push
// before the calculation matters: the calculation pulls the boxes back.
void CVexmorView::OnUpdate() {
    if (m_document != nullptr) {
        m_spec = m_document->Record();
    }
    PushToBoxes();
    OnCalculate();
}
