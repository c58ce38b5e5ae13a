#include "widgets/DialogControlFactory.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "widgets/CSpinButtonCtrl.h"
#include "widgets/DialogFont.h"

namespace {

QLineEdit* CreateEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(std::numeric_limits<int>::max()); // the template sets no limit
    return edit;
}

QLineEdit* CreateResultBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    QPalette palette = box->palette();
    palette.setBrush(QPalette::Base, palette.window()); // a read-only box shows the form's face
    box->setPalette(palette);
    return box;
}

QPushButton* CreatePushButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLabel* CreateLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents); // clicks go to what lies below
    return label;
}

// The template puts the "最高速" group box above its result box: a group box lets clicks
// through to the controls inside it.
QGroupBox* CreateGroupBox(const QString& text, QWidget* parent) {
    auto* group = new QGroupBox(text, parent);
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    return group;
}

QWidget* CreateWidget(const DialogControlTemplate& control, QWidget* parent, QWidget* previous) {
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case DialogControlKind::Edit:
        return CreateEdit(parent);
    case DialogControlKind::ResultBox:
        return CreateResultBox(parent);
    case DialogControlKind::SpinButton:
        return new CSpinButtonCtrl(qobject_cast<QLineEdit*>(previous), parent);
    case DialogControlKind::PushButton:
        return CreatePushButton(text, parent);
    case DialogControlKind::Label:
        return CreateLabel(text, parent);
    case DialogControlKind::GroupBox:
        return CreateGroupBox(text, parent);
    }
    return nullptr;
}

} // namespace

QWidget* CreateDialogControl(const DialogControlTemplate& control, const DialogUnits& units,
                             QWidget* parent, QWidget* previous) {
    QWidget* widget = CreateWidget(control, parent, previous);
    QRect rect = units.Rect(control.x, control.y, control.width, control.height);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // IPAPGothic is wider than the template's font for some texts ("2nd"): a
        // label grows to the right to show its whole text rather than clip it.
        rect.setWidth(
            std::max(rect.width(), label->fontMetrics().horizontalAdvance(label->text())));
    }
    widget->setGeometry(rect);
    return widget;
}
