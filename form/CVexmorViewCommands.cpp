#include "form/CVexmorView.h"

// Placeholders for the form commands, filled in with the commands themselves.
void CVexmorView::OnCalculate() {
    DrawChart();
}
void CVexmorView::Recalculate() {}
void CVexmorView::OnInchToMm() {}
void CVexmorView::OnViewTopMost() {}
void CVexmorView::OnUpdateViewTopMost(CommandState& state) {
    state.checked = m_topMost;
}
void CVexmorView::OnHelpReadme() {}
void CVexmorView::OnFilePrint() {}
void CVexmorView::OnFilePrintPreview() {}
void CVexmorView::OnUpdate() {}
