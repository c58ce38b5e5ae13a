#pragma once

#include <QSize>
#include <string>

#include "core/VehicleSpec.h"
#include "form/ChartArea.h"
#include "framework/CommandTable.h"
#include "widgets/CFormView.h"
#include "widgets/CToolTipCtrl.h"

class CDocManager;
class CProfile;
class CVexmorDoc;
class CSpinButtonCtrl;
class QMouseEvent;
class UserInterface;

// The main form and the frame's client: the boxes of the vehicle's gearing with their spin
// buttons, labels, buttons and result box, laid out from template 101, and the area to
// their right where the speed chart is drawn on the view's surface (ChartArea). The view
// holds the working copy of the vehicle record; the boxes exchange values only with it,
// through PullFromBoxes and PushToBoxes.
//
// Change notifications of the boxes arrive, outside any exchange, at OnChangeDriveTeeth,
// OnChangeDrivenTeeth and OnChangeInput, from the moment the boxes exist: each spin button
// writes its first position into its box while the view is being constructed, and that is
// the first notification its sprocket handler sees.
class CVexmorView : public CFormView {
    Q_OBJECT
    // The view's command table names the handlers, which stay private.
    friend struct ViewCommands;

public:
    // Sets the document's modified flag and appends " *" to the window title, once: for a
    // typed box, and for edits made beside the form (the analysis window's extras).
    void MarkModified();
    // Reads the chart colours from `profile` and writes them back when the view ends; without
    // a profile the colours start at their defaults and are not stored.
    explicit CVexmorView(UserInterface& ui, CProfile* profile = nullptr, QWidget* parent = nullptr);
    ~CVexmorView() override;

    // At least the template's size, and never less than shows the whole chart and its labels.
    QSize FormSize() const override;

    // Pushes the members into the boxes, takes the document's record (OnUpdate), then
    // shrinks the frame to the form. Run after every New and every successful open.
    void OnInitialUpdate();

    // The document this view shows and the manager of its file commands; set once by the
    // application before the first update.
    void AttachDocument(CVexmorDoc& doc, CDocManager& docManager);
    CVexmorDoc* GetDocument() const { return m_document; }

    // The view's dispatch table: the commands of the menu, the accelerators and the form's
    // buttons that the view serves. The frame asks it before any other target.
    const CommandTable& Commands() const { return m_commands; }

    // The working copy of the vehicle record, exchanged with the boxes. SetRecord changes the
    // copy only; the boxes show it at the next push.
    const VehicleSpec& Record() const { return m_spec; }
    void SetRecord(const VehicleSpec& record) { m_spec = record; }
    // What the last calculation gave: the result box's text and the km per wheel revolution
    // the chart is drawn with. SetResult stands in for a calculation.
    const std::string& TopSpeedText() const { return m_topSpeedText; }
    double CircumferenceKm() const { return m_circumferenceKm; }
    void SetResult(const std::string& topSpeedText, double circumferenceKm);

    CSpinButtonCtrl* DriveSpin() const { return m_spinDrive; }
    CSpinButtonCtrl* DrivenSpin() const { return m_spinDriven; }
    const CToolTipCtrl& ToolTip() const { return m_toolTip; }
    const ChartArea& Chart() const { return m_chart; }

    // A crosshair at the pointer when it is over the chart; elsewhere nothing happens.
    void OnMouseMove(QPoint point);

    void OnCalculate();
    // Copies the document's record into the view, shows it and calculates.
    void OnUpdate();

    // Pulls the boxes and copies the record into the document; false, with the document
    // untouched, when a box holds no number (the user has been told).
    bool CopyFormToDocument();

signals:
    void DriveTeethChanged();
    void DrivenTeethChanged();
    void InputChanged();
    // After every calculation that could pull the boxes: the record as pulled and as
    // calculated. Whatever follows the form listens here instead of reading the boxes.
    void Calculated(const VehicleSpec& typed, const VehicleSpec& result);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnEditChange(int id) override;
    void OnDraw() override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Commands that reach the view only through its dispatch table (form/ViewCommands.h).
    void OnOptionBackColor();
    void OnOptionLineColor();
    void OnOptionDataColor();
    void OnInchToMm();
    void OnViewTopMost();
    void OnUpdateViewTopMost(CommandState& state);
    void OnHelpReadme();
    void OnFilePrint(bool direct);
    void OnFilePrintPreview();
    // The form's own file commands.
    void OnMenuOpen();
    void OnMenuSave();
    void OnMenuSaveAs();
    // Stores the three chart colours in the settings file.
    void OnDestroy();

    void OnChangeDriveTeeth();
    void OnChangeDrivenTeeth();
    void OnChangeInput();
    // Recalculates and marks the document after a sprocket box changed, unless `skipFlag`
    // asks to swallow this one notification or the box is empty.
    void OnChangeSprocket(bool& skipFlag, int boxId);
    void SetUpOnFirstPaint();
    void BuildDispatchTable();
    void Recalculate();

    UserInterface& m_ui;
    CVexmorDoc* m_document = nullptr;
    CDocManager* m_docManager = nullptr;
    CommandTable m_commands;

    // The data-exchange members and the view's state, in the order the form keeps them.
    CSpinButtonCtrl* m_spinDriven = nullptr;
    CSpinButtonCtrl* m_spinDrive = nullptr;
    VehicleSpec m_spec;
    std::string m_topSpeedText;
    CToolTipCtrl m_toolTip;
    bool m_topMost = false;
    double m_circumferenceKm = 0.0;
    ChartArea m_chart;

    bool m_firstPaint = true;
    // Each swallows the first change notification of its sprocket box: the spin button's
    // write of its first position while the view is being built. Cleared once, never set
    // again. Held per view (the program has one) so that every view starts alike.
    bool m_skipDriveTeethChange = true;
    bool m_skipDrivenTeethChange = true;
};
