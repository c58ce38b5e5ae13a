#pragma once

#include <QHash>
#include <QWidget>

#include "framework/DialogTemplate.h"
#include "widgets/ClientSurface.h"
#include "widgets/DialogFont.h"

class CDataExchange;
class QLineEdit;
class UserInterface;

// A window laid out from a dialog template, with data exchange between its boxes and the
// derived class's members, and a retained drawing surface under its controls.
//
// The derived class calls CreateControls from its constructor, after its own members exist:
// controls then send their change notifications (OnEditChange) from the moment they are
// created, as a spin button does when it writes its first position into its box. While
// UpdateData runs, every change notification is dropped.
//
// Painting: the paint step (OnDraw) runs when the window's own area is exposed or invalidated,
// after that area of the surface has been erased to the form's background. Repaints that
// only show what was drawn on the surface (ClientSurface::Invalidate), or that only sit
// behind a child control, copy the surface without running the paint step.
class CFormView : public QWidget {
    Q_OBJECT

public:
    CFormView(const DialogTemplate& form, UserInterface& ui, QWidget* parent = nullptr);
    ~CFormView() override;

    // Pulls the boxes into the members; false when a box did not hold a number, after the
    // user has been told and the focus put in that box.
    bool PullFromBoxes() { return UpdateData(true); }
    // Pushes the members into the boxes; false only when the exchange itself failed.
    bool PushToBoxes() { return UpdateData(false); }
    bool IsExchanging() const { return m_exchangeDepth > 0; }

    QWidget* GetDlgItem(int id) const { return m_controls.value(id); }
    QLineEdit* GetEdit(int id) const;
    const DialogUnits& Units() const { return m_units; }

    // The size the window must have to show the whole form; the template's size unless the
    // derived class needs more.
    virtual QSize FormSize() const;
    QSize sizeHint() const override { return FormSize(); }

    // Shrinks the top-level window by whatever the view is larger than the form, in each
    // direction separately; never enlarges it.
    void ResizeParentToFit();

    ClientSurface& Surface() { return m_surface; }

protected:
    // Pulls the boxes into the members (true) or pushes the members into the boxes (false).
    // Returns false when a box did not hold a number.
    bool UpdateData(bool saveAndValidate = true);
    void CreateControls();
    virtual void DoDataExchange(CDataExchange& dx) = 0;
    // A box's text changed outside any exchange.
    virtual void OnEditChange(int id) = 0;
    virtual void OnDraw() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ConnectChangeNotification(QWidget* control, int id);
    QRegion ChildrenRegion() const;
    QColor Background() const;

    const DialogTemplate& m_form;
    UserInterface& m_ui;
    DialogUnits m_units;
    QHash<int, QWidget*> m_controls;
    int m_exchangeDepth = 0;
    ClientSurface m_surface;
};
