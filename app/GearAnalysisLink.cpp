#include "app/GearAnalysisLink.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>

#include "analysis/DocumentSources.h"
#include "analysis/GearAnalysisWindow.h"
#include "app/CMainFrame.h"
#include "app/PerformanceCommand.h"
#include "core/PlausibilityNotes.h"
#include "document/CVexmorDoc.h"
#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "framework/CProfile.h"
#include "framework/FilePath.h"
#include "framework/UserInterface.h"

namespace {

GearAnalysisSources SourcesFor(CVexmorDoc& doc) {
    GearAnalysisSources sources = DocumentSources([&doc] { return doc.GetPathName(); });
    sources.readTorqueFile = [](const std::string& path) {
        auto read = ReadTorqueFileBytes(path);
        GearAnalysisSources::BytesResult result;
        if (read.index() == 0)
            result.bytes = std::move(std::get<0>(read));
        else
            result.error = std::get<1>(read);
        return result;
    };
    return sources;
}

} // namespace

GearAnalysisLink::GearAnalysisLink(UserInterface& ui, CProfile* profile, CMainFrame& frame,
                                   CVexmorView& view, CVexmorDoc& doc)
    : m_ui(ui), m_profile(profile), m_frame(frame), m_view(view), m_doc(doc) {
    connect(&view, &CVexmorView::Calculated, this, &GearAnalysisLink::OnCalculated);
    // The session is ending: what is open now is what the next start opens, whatever the
    // session does to the windows after this.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        m_ending = true;
        CaptureSettings();
        SaveSettings();
    });
}

void GearAnalysisLink::OnCalculated(const VehicleSpec& pulled, const VehicleSpec& result) {
    const VehicleSpec typed =
        m_last ? RiderTypedValues(pulled, m_last->pulled, m_last->result) : pulled;
    m_last = Calculation{pulled, typed, result};
    if (m_window)
        m_window->Follow(typed, result);
}

void GearAnalysisLink::DocumentStored() {
    if (!m_window)
        return;
    // A save elsewhere may have moved what the sidecar keeps (a ride log's path).
    if (m_window->Extras() != m_doc.Extras())
        m_window->SetExtras(m_doc.Extras());
    m_window->DocumentStored();
}

// A close while the main window still stands and the session goes on is the rider's.
bool GearAnalysisLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Close && !m_ending && m_frame.isVisible())
        m_open = false;
    return QObject::eventFilter(watched, event);
}

void GearAnalysisLink::Create() {
    const GearAnalysisSettings settings =
        m_profile != nullptr ? GearAnalysisSettings::Read(*m_profile) : GearAnalysisSettings();
    m_window = new GearAnalysisWindow(m_ui, SourcesFor(m_doc), settings, &m_frame);
    m_window->installEventFilter(this);
    if (m_last)
        m_window->Follow(m_last->typed, m_last->result);
    else
        m_window->Follow(m_doc.Record(), m_doc.Record());
    m_window->SetExtras(m_doc.Extras());
    connect(m_window, &GearAnalysisWindow::ExtrasEdited, this,
            [this](const BikeExtras& extras) { OnExtrasEdited(extras); });
    connect(m_window, &GearAnalysisWindow::ApplyPairRequested, this,
            [this](const SprocketPair& pair) { ApplyPair(pair); });
}

// Each box's change recalculates and marks the document, as typing does.
// The first change of a sprocket box in a run does not mark the document, so the title is
// marked here: the form now holds teeth the file does not.
void GearAnalysisLink::ApplyPair(const SprocketPair& pair) {
    m_view.GetEdit(IDC_DRIVE_TEETH)->setText(QString::number(pair.front));
    m_view.GetEdit(IDC_DRIVEN_TEETH)->setText(QString::number(pair.rear));
    m_view.MarkModified();
}

void GearAnalysisLink::ExtrasReplaced() {
    if (m_window)
        m_window->DocumentReplaced(m_doc.Extras());
}

void GearAnalysisLink::OnExtrasEdited(const BikeExtras& extras) {
    if (m_doc.SidecarRefused()) {
        const std::string question =
            tr("追加データのファイル %1 は読めませんでした。このファイルを新しい追加データで"
               "置き換えますか?")
                .arg(QString::fromStdString(BikeSidecar::PathFor(m_doc.GetPathName())))
                .toStdString();
        if (m_ui.AskYesNoCancel(question) != MessageAnswer::Yes) {
            m_window->SetExtras(m_doc.Extras());
            return;
        }
    }
    // Marked before the document takes them, so the title gains its " *" as for a typed box.
    m_view.MarkModified();
    m_doc.SetExtras(extras);
}

void GearAnalysisLink::Open() {
    if (!m_window)
        Create();
    m_open = true;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void GearAnalysisLink::RestoreFromSettings() {
    if (m_profile != nullptr && GearAnalysisSettings::Read(*m_profile).open)
        Open();
}

void GearAnalysisLink::CaptureSettings() {
    if (m_profile == nullptr)
        return;
    if (m_window) {
        m_toSave = m_window->Settings(m_open);
        return;
    }
    // Never opened in this run: only the open flag changes, and only when it was set, so a
    // rider who never opens the window finds the settings file as it was.
    GearAnalysisSettings settings = GearAnalysisSettings::Read(*m_profile);
    if (settings.open) {
        settings.open = false;
        m_toSave = settings;
    }
}

void GearAnalysisLink::SaveSettings() {
    if (m_profile != nullptr && m_toSave)
        m_toSave->Write(*m_profile);
    m_toSave.reset();
}
