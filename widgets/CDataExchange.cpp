#include "widgets/CDataExchange.h"

#include <QLineEdit>

#include "framework/NumberExchange.h"
#include "framework/UserInterface.h"
#include "widgets/CFormView.h"

namespace {

// Leaves an unchanged box alone, so that it sends no change notification and keeps its
// cursor and selection. A box the program writes shows the beginning of its text, as a text
// box does when a program sets its text; QLineEdit would show the end.
void SetTextIfDifferent(QLineEdit& box, const QString& text) {
    if (box.text() != text) {
        box.setText(text);
        box.setCursorPosition(0);
    }
}

} // namespace

CDataExchange::CDataExchange(CFormView& view, bool saveAndValidate, UserInterface& ui)
    : m_view(view), m_ui(ui), m_saveAndValidate(saveAndValidate) {}

void CDataExchange::Number(int id, double& value) {
    QLineEdit* box = m_view.GetEdit(id);
    if (m_failed || box == nullptr) {
        return;
    }
    if (!m_saveAndValidate) {
        SetTextIfDifferent(*box, QString::fromStdString(FormatBoxNumber(value)));
        return;
    }
    if (const auto parsed = ParseBoxNumber(box->text().toStdString())) {
        value = *parsed;
    } else {
        Fail(id);
    }
}

void CDataExchange::Text(int id, std::string& value) {
    QLineEdit* box = m_view.GetEdit(id);
    if (m_failed || box == nullptr) {
        return;
    }
    if (m_saveAndValidate) {
        value = box->text().toStdString();
    } else {
        SetTextIfDifferent(*box, QString::fromStdString(value));
    }
}

void CDataExchange::Fail(int id) {
    m_failed = true;
    m_ui.ShowMessage(Translate("CDataExchange", kNotANumberMessage));
    if (QLineEdit* box = m_view.GetEdit(id)) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }
}

void DDX_Text(CDataExchange& dx, int id, double& value) {
    dx.Number(id, value);
}

void DDX_Text(CDataExchange& dx, int id, std::string& value) {
    dx.Text(id, value);
}
