#include "widgets/TextFileWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "widgets/DialogFont.h"

TextFileWindow* TextFileWindow::Show(const QString& path, QWidget* owner) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    auto* window =
        new TextFileWindow(QFileInfo(path).fileName(), QString::fromUtf8(file.readAll()), owner);
    window->show();
    return window;
}

// A window of its own over the owner (Qt::Window), so it closes with the main window and
// does not count as the last window when the main window is closed.
TextFileWindow::TextFileWindow(const QString& fileName, const QString& text, QWidget* owner)
    : QWidget(owner, Qt::Window), m_text(new QPlainTextEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("TextFileWindow"));
    setWindowTitle(tr("%1 の表示").arg(fileName));
    setFont(DialogFont());
    m_text->setReadOnly(true);
    m_text->setPlainText(text);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    resize(640, 480);
}
