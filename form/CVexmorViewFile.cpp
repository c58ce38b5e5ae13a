#include "form/CVexmorView.h"

// Placeholders for the form's file commands, filled in with the file commands themselves.
void CVexmorView::CopyFormToDocument() {}
void CVexmorView::MarkModified() {}
void CVexmorView::OnMenuOpen() {}
void CVexmorView::OnMenuSave() {}
void CVexmorView::OnMenuSaveAs() {}
