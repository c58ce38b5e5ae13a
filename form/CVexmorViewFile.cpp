#include <QString>

#include "document/CVexmorDoc.h"
#include "form/CVexmorView.h"
#include "framework/CDocManager.h"

// The form's File menu. Its Save and Save As go through the document manager, which copies
// the form into the document (CopyFormToDocument) before it writes anything, as it does for
// every other save; a form that holds no number is therefore never written.

namespace {

const QString kModifiedMarker = QStringLiteral(" *");

} // namespace

bool CVexmorView::CopyFormToDocument() {
    if (m_document == nullptr || !PullFromBoxes()) {
        return false;
    }
    m_document->SetRecord(m_spec);
    return true;
}

void CVexmorView::MarkModified() {
    if (m_document == nullptr || m_document->IsModified()) {
        return;
    }
    m_document->SetModifiedFlag(true);
    // The title may still carry the marker when the flag was cleared without the title being
    // rebuilt (the menu's Open does that); it never shows two.
    QWidget* frame = window();
    const QString title = frame->windowTitle();
    if (!title.endsWith(kModifiedMarker)) {
        frame->setWindowTitle(title + kModifiedMarker);
    }
}

void CVexmorView::OnMenuOpen() {
    if (m_document == nullptr || m_docManager == nullptr) {
        return;
    }
    // Only No, or a save that happened, lets the open go on: Cancel, a cancelled or failed
    // save, or a box without a number keeps the edits and the document as they are.
    if (!m_docManager->SaveModified()) {
        return;
    }
    // With no path and no modified flag, the open that follows asks nothing more and reloads
    // even the file that was open.
    m_document->OnNewDocument();
    m_docManager->OnFileOpen();
}

void CVexmorView::OnMenuSave() {
    if (m_docManager != nullptr) {
        m_docManager->OnFileSave();
    }
}

void CVexmorView::OnMenuSaveAs() {
    if (m_docManager != nullptr) {
        m_docManager->OnFileSaveAs();
    }
}
