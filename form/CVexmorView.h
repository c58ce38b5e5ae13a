#pragma once

#include <QSize>
#include <cstdint>
#include <string>

#include "core/VehicleSpec.h"
#include "framework/CFormView.h"
#include "framework/CToolTipCtrl.h"
#include "framework/CommandTable.h"

class CDocManager;
class CProfile;
class CVexmorDoc;
class CSpinButtonCtrl;
class QMouseEvent;
class UserInterface;

// The main form and the frame's client: the boxes of the vehicle's gearing with their spin
// buttons, labels, buttons and result box, laid out from template 101, and the area to
// their right where the speed chart is drawn on the view's surface. The view holds the
// working copy of the vehicle record; the boxes exchange values only with it, through
// UpdateData.
//
// Change notifications of the boxes arrive, outside any exchange, at OnChangeDriveTeeth,
// OnChangeDrivenTeeth and OnChangeInput, from the moment the boxes exist: each spin button
// writes its first position into its box while the view is being constructed, and that is
// the first notification its sprocket handler sees.
class CVexmorView : public CFormView {
    Q_OBJECT

public:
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

    // The data-exchange members and the view's state, in the order the form keeps them.
    CSpinButtonCtrl* m_spinDriven = nullptr;
    CSpinButtonCtrl* m_spinDrive = nullptr;
    VehicleSpec m_spec; // the working copy, exchanged with the boxes
    std::string m_topSpeedText;
    uint32_t m_dataColor = 0x0000FFFF; // 0x00BBGGRR: yellow
    uint32_t m_lineColor = 0x00FF0000; // blue
    uint32_t m_backColor = 0x00000000; // black
    CToolTipCtrl m_toolTip;
    bool m_topMost = false;
    double m_circumferenceKm = 0.0; // km per wheel revolution, from the last calculation

    // The speed chart, composed off screen from the members and copied beside the form.
    void DrawChart();
    // The axis labels, written on the window in black with the form showing between glyphs.
    void DrawChartLabels();
    // A crosshair at the pointer when it is over the chart; elsewhere nothing happens.
    void OnMouseMove(QPoint point);

    void OnOptionBackColor();
    void OnOptionLineColor();
    void OnOptionDataColor();

    // Stores the three chart colours in the settings file.
    void OnDestroy();

    // Form commands.
    void OnCalculate();
    void OnInchToMm();
    void OnViewTopMost();
    void OnUpdateViewTopMost(CommandState& state);
    void OnHelpReadme();
    void OnFilePrint(bool direct);
    void OnFilePrintPreview();
    // Copies the document's record into the view, shows it and calculates.
    void OnUpdate();

    // The form's own file commands and the modified marker.
    // Pulls the boxes and copies the record into the document; false, with the document
    // untouched, when a box holds no number (the user has been told).
    bool CopyFormToDocument();
    // Sets the document's modified flag and appends " *" to the window title, once.
    void MarkModified();
    void OnMenuOpen();
    void OnMenuSave();
    void OnMenuSaveAs();

signals:
    void driveTeethChanged();
    void drivenTeethChanged();
    void inputChanged();
    // After every calculation that could pull the boxes: the record as pulled and as
    // calculated. Whatever follows the form listens here instead of reading the boxes.
    void calculated(const VehicleSpec& typed, const VehicleSpec& result);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnEditChange(int id) override;
    void OnDraw() override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OnChangeDriveTeeth();
    void OnChangeDrivenTeeth();
    void OnChangeInput();
    // Recalculates and marks the document after a sprocket box changed, unless `skipFlag`
    // asks to swallow this one notification or the box is empty.
    void OnChangeSprocket(bool& skipFlag, int boxId);
    void SetUpOnFirstPaint();
    void BuildDispatchTable();
    void Recalculate();
    void ReadColors();
    void ChooseColor(uint32_t& color);

    UserInterface& m_ui;
    CProfile* m_profile;
    CVexmorDoc* m_document = nullptr;
    CDocManager* m_docManager = nullptr;
    CommandTable m_commands;

    bool m_firstPaint = true;
    // Each swallows the first change notification of its sprocket box: the spin button's
    // write of its first position while the view is being built. Cleared once, never set
    // again. Held per view (the program has one) so that every view starts alike.
    bool m_skipDriveTeethChange = true;
    bool m_skipDrivenTeethChange = true;
};
