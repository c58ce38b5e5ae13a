#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

// The form's tool tips: each tool is a whole control with one line of text. Qt's own tool-tip
// handling sees the mouse over every widget, so nothing needs relaying, and the tips show
// only while the window is active. Nothing exists before Create.
class CToolTipCtrl {
public:
    bool Create(QWidget* parent);
    bool IsCreated() const { return m_parent != nullptr; }

    // Fails before Create and for a null tool.
    bool AddTool(QWidget* tool, const QString& text);

    // The tip of `tool`, or an empty text when it has none.
    QString GetText(const QWidget* tool) const;

private:
    struct Tool {
        QPointer<QWidget> widget;
        QString text;
    };
    QPointer<QWidget> m_parent;
    std::vector<Tool> m_tools;
};
