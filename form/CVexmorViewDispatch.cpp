#include <QAbstractButton>

#include "form/CVexmorView.h"
#include "form/MainFormTemplate.h"
#include "form/ViewCommandIds.h"

// The view's commands in one place, one line per command id. Change notifications of
// the boxes arrive through OnEditChange instead; the form's two buttons send their commands
// here as the menu and the accelerators do.
void CVexmorView::BuildDispatchTable() {
    m_commands.On(IDC_CALCULATE, [this] { OnCalculate(); });
    m_commands.OnUpdate(ID_VIEW_TOPMOST,
                        [this](CommandState& state) { OnUpdateViewTopMost(state); });
    m_commands.On(ID_VIEW_TOPMOST, [this] { OnViewTopMost(); });
    m_commands.On(ID_OPTION_BACKCOLOR, [this] { OnOptionBackColor(); });
    m_commands.On(ID_OPTION_LINECOLOR, [this] { OnOptionLineColor(); });
    m_commands.On(ID_OPTION_DATACOLOR, [this] { OnOptionDataColor(); });
    m_commands.On(IDC_INCH_TO_MM, [this] { OnInchToMm(); });
    m_commands.On(ID_MENU_SAVE_AS, [this] { OnMenuSaveAs(); });
    m_commands.On(ID_MENU_SAVE, [this] { OnMenuSave(); });
    m_commands.On(ID_MENU_OPEN, [this] { OnMenuOpen(); });
    m_commands.On(ID_HELP_README, [this] { OnHelpReadme(); });
    m_commands.On(ID_FILE_PRINT, [this] { OnFilePrint(false); });
    m_commands.On(ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(true); });
    m_commands.On(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });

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
