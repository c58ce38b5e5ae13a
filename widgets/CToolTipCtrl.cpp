#include "widgets/CToolTipCtrl.h"

bool CToolTipCtrl::Create(QWidget* parent) {
    m_parent = parent;
    return parent != nullptr;
}

bool CToolTipCtrl::AddTool(QWidget* tool, const QString& text) {
    if (!IsCreated() || tool == nullptr) {
        return false;
    }
    // Qt's tip label wraps only rich text, so a plain text shows on one line however long:
    // the tips have no maximum width.
    tool->setToolTip(text);
    m_tools.push_back({tool, text});
    return true;
}

QString CToolTipCtrl::GetText(const QWidget* tool) const {
    for (const Tool& entry : m_tools) {
        if (entry.widget == tool) {
            return entry.text;
        }
    }
    return {};
}
