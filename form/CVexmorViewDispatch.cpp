#include <QAbstractButton>

#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "form/ViewCommands.h"

// The view's dispatch table comes from its command table. Change notifications of the boxes
// arrive through OnEditChange instead; the form's two buttons send their commands here as the
// menu and the accelerators do.
void CVexmorView::BuildDispatchTable() {
    FillCommandTable<CVexmorView>(m_commands, *this, ViewCommands::kEntries);

    for (int id : {IDC_CALCULATE, IDC_INCH_TO_MM}) {
        if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id))) {
            connect(button, &QAbstractButton::clicked, this, [this, id] {
                if (const CommandTable::Handler* handler = m_commands.FindHandler(id)) {
                    (*handler)();
                }
            });
        }
    }
}
