#include "widgets/CFormView.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include "widgets/CDataExchange.h"
#include "widgets/DialogControlFactory.h"

CFormView::CFormView(const DialogTemplate& form, UserInterface& ui, QWidget* parent)
    : QWidget(parent), m_form(form), m_ui(ui), m_units(DialogFont()), m_surface(*this) {
    setFont(DialogFont());
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel comes from the surface
}

CFormView::~CFormView() = default;

void CFormView::CreateControls() {
    QWidget* previous = nullptr;
    for (const DialogControlTemplate& control : m_form.controls) {
        QWidget* widget = CreateDialogControl(control, m_units, this, previous);
        // Template order is the z-order with the first control on top, so each new control
        // goes below the ones before it (a group box never covers the boxes inside it).
        // Creation order is already the tab order.
        widget->lower();
        if (control.id != kNoControlId) {
            m_controls.insert(control.id, widget);
            ConnectChangeNotification(widget, control.id);
        }
        previous = widget;
    }
}

void CFormView::ConnectChangeNotification(QWidget* control, int id) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        connect(box, &QLineEdit::textChanged, this, [this, id] {
            if (!IsExchanging()) {
                OnEditChange(id);
            }
        });
    }
}

QLineEdit* CFormView::GetEdit(int id) const {
    return qobject_cast<QLineEdit*>(GetDlgItem(id));
}

bool CFormView::UpdateData(bool saveAndValidate) {
    ++m_exchangeDepth;
    CDataExchange dx(*this, saveAndValidate, m_ui);
    DoDataExchange(dx);
    --m_exchangeDepth;
    return !dx.Failed();
}

QSize CFormView::FormSize() const {
    return {m_units.X(m_form.width), m_units.Y(m_form.height)};
}

void CFormView::ResizeParentToFit() {
    QWidget* frame = window();
    if (frame == this) {
        resize(size().boundedTo(FormSize()));
        return;
    }
    const QSize excess = (size() - FormSize()).expandedTo(QSize(0, 0));
    frame->resize(frame->size() - excess);
}

QColor CFormView::Background() const {
    return palette().color(QPalette::Window);
}

QRegion CFormView::ChildrenRegion() const {
    QRegion covered;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            covered += child->geometry();
        }
    }
    return covered;
}

void CFormView::resizeEvent(QResizeEvent* event) {
    m_surface.Resize(size(), Background());
    QWidget::resizeEvent(event);
}

void CFormView::paintEvent(QPaintEvent* event) {
    const QRegion shownOnly = m_surface.TakeInvalidated() + ChildrenRegion();
    const QRegion exposed = event->region() - shownOnly;
    if (!exposed.isEmpty()) {
        m_surface.Erase(exposed, Background());
        // What OnDraw invalidates stays recorded, so the repaint it asks for only copies.
        OnDraw();
    }
    QPainter painter(this);
    m_surface.CopyTo(painter, event->region());
}
