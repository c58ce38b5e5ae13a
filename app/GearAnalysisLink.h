#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

#include "analysis/GearAnalysisWindow.h"
#include "core/VehicleSpec.h"

class CMainFrame;
class CProfile;
class CVexmorDoc;
class CVexmorView;
class UserInterface;

// Ties the gear-analysis window to the program: opens it from the view menu (once; later it
// is raised), feeds it every calculation of the view (it shows the document's record as
// loaded until the first one), gives it the document's files to compare with and its extras
// (taking the rider's edits of them back into the document), and keeps its
// place, unit, cruising speed and whether it was open in the settings file. The window is a
// child of the main frame, so it closes and ends with it.
class GearAnalysisLink : public QObject {
    Q_OBJECT

public:
    GearAnalysisLink(UserInterface& ui, CProfile* profile, CMainFrame& frame, CVexmorView& view,
                     CVexmorDoc& doc);

    // Shows the window, creating it the first time, and brings it to the front.
    void Open();
    // Opens the window when it was open at the end of the last run.
    void RestoreFromSettings();
    // Takes the window's state for the settings file; run before the frame is destroyed.
    void CaptureSettings();
    // Writes what CaptureSettings took, after the main window's own settings.
    void SaveSettings();
    // The document was replaced or saved (CDocManager's stored hook).
    void DocumentStored();

    // The document's extras were replaced (New, Open): the window shows them.
    void ExtrasReplaced();

    GearAnalysisWindow* Window() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Create();
    void OnCalculated(const VehicleSpec& typed, const VehicleSpec& result);
    // Takes the window's edit of the extras into the document; replacing a sidecar that could
    // not be read needs the rider's yes, else the window goes back to the document's extras.
    void OnExtrasEdited(const BikeExtras& extras);
    // Types the pair's teeth into the form's sprocket boxes, as the rider would.
    void ApplyPair(const SprocketPair& pair);

    UserInterface& m_ui;
    CProfile* m_profile;
    CMainFrame& m_frame;
    CVexmorView& m_view;
    CVexmorDoc& m_doc;
    QPointer<GearAnalysisWindow> m_window;
    // The view's last calculation: the boxes as pulled, the values the rider typed in them
    // (RiderTypedValues) and the result. What a new window starts from.
    struct Calculation {
        VehicleSpec pulled;
        VehicleSpec typed;
        VehicleSpec result;
    };
    std::optional<Calculation> m_last;
    std::optional<GearAnalysisSettings> m_toSave;
    // Whether the rider has the window open. Only the rider closes it: when the program ends,
    // Qt closes every window, and that close must not be what the settings keep.
    bool m_open = false;
    bool m_ending = false;
};
