#include "document/CVexmorDoc.h"
#include "form/CVexmorView.h"

// Placeholders for the form's file commands, filled in with the file commands themselves.
void CVexmorView::CopyFormToDocument() {}

void CVexmorView::MarkModified() {
    if (m_document != nullptr) {
        m_document->SetModifiedFlag(true);
    }
}

void CVexmorView::OnMenuOpen() {}
void CVexmorView::OnMenuSave() {}
void CVexmorView::OnMenuSaveAs() {}
