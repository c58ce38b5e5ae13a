/*
 * Maps the UserInterface calls onto modal Qt dialogs run with exec and owned by DialogOwner. Text
 * crosses as UTF-8 std::string, except chosen file names, which return in the file system's
 * encoding. OpenWithDesktop hands web addresses straight to the desktop. It opens a local file
 * only when the desktop names a program for its MIME type, and otherwise shows plain text in a
 * TextFileWindow. PrintBlankPage makes one empty page by dialog, default printer or preview.
 */
#include "widgets/QtUserInterface.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

#include "framework/FrameworkStrings.h"
#include "widgets/TextFileWindow.h"

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QWidget* DialogOwner() {
    // A message raised while a dialog is open is owned by that dialog rather than by the main
    // window.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

QMessageBox::StandardButton RunMessageBox(const std::string& caption, const std::string& text,
                                          QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::Warning, Utf8(caption), Utf8(text), buttons, DialogOwner());
    // Text containing < or & shows literally instead of being read as rich text.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QStringList NameFilters(const FileDialogRequest& request) {
    // The request's own filter comes first, the one the dialog starts with; the all-files filter
    // follows.
    return {Utf8(request.filterName),
            Utf8(FrameworkStrings::Text(FrameworkStrings::kAllFilesFilter))};
}

void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    dialog.setWindowTitle(Utf8(request.caption));
    dialog.setNameFilters(NameFilters(request));
    QString extension = Utf8(request.filterExtension);
    // A leading dot is dropped, ".txt" becoming "txt", since the dialog adds the dot itself.
    if (extension.startsWith(u'.')) {
        extension.remove(0, 1);
    }
    dialog.setDefaultSuffix(extension);
    if (!request.proposedPath.empty()) {
        const QFileInfo proposed(Utf8(request.proposedPath));
        // A relative proposed path only preselects its file name and leaves the dialog's folder as
        // it is.
        if (proposed.isAbsolute()) {
            dialog.setDirectory(proposed.absolutePath());
        }
        dialog.selectFile(proposed.fileName());
    }
}

std::optional<std::string> RunFileDialog(QFileDialog& dialog) {
    // Cancelling, or accepting with no file, gives no answer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // File names are bytes; the dialog gives them back as the file system encodes them.
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

// Whether the desktop names a program for files of `mimeType`. xdg-mime answers for the
// desktop in use; without it, or when it fails or takes too long, there is none.
bool DesktopHasProgramFor(const QString& mimeType) {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // The query gets 5 s; on a timeout it is killed and given up to 1 s more to end.
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    // The desktop names a program only when the query exits normally with code 0 and prints a
    // non-blank line.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

void QtUserInterface::ShowMessage(const std::string& text) {
    RunMessageBox(m_caption, text, QMessageBox::Ok);
}

MessageAnswer QtUserInterface::AskYesNoCancel(const std::string& text) {
    switch (
        RunMessageBox(m_caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    // Anything other than Yes or No, such as closing the box, counts as Cancel.
    default:
        return MessageAnswer::Cancel;
    }
}

std::optional<std::string> QtUserInterface::ChooseFileToOpen(const FileDialogRequest& request) {
    QFileDialog dialog(DialogOwner());
    PrepareFileDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

std::optional<std::string> QtUserInterface::ChooseFileToSave(const FileDialogRequest& request) {
    QFileDialog dialog(DialogOwner());
    PrepareFileDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return RunFileDialog(dialog);
}

std::optional<uint32_t> QtUserInterface::ChooseColor(uint32_t initial) {
    // 0x00BBGGRR in and out.
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, DialogOwner());
    // A cancelled colour dialog returns an invalid colour.
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    // Packs the colour back as 0x00BBGGRR: red 0x99, green 0x66, blue 0x33 gives 0x00336699.
    return uint32_t(chosen.red()) | uint32_t(chosen.green()) << 8 | uint32_t(chosen.blue()) << 16;
}

void QtUserInterface::OpenWithDesktop(const std::string& pathOrUrl) {
    const QString text = Utf8(pathOrUrl);
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The scheme is compared in lower case, so "HTTPS" counts too. A strict-mode URL that is
    // invalid or has no host opens nothing.
    if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) {
        if (url.isValid() && !url.host().isEmpty()) {
            QDesktopServices::openUrl(url);
        }
        return;
    }
    // Anything else is a file name; a relative one lies in the working folder. A text file the
    // desktop has no program for, or cannot open, shows in a window of ours.
    const QString file = QDir::current().absoluteFilePath(text);
    // The MIME type comes from the file's name and, when it exists, its contents.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    // A file the desktop has a program for but fails to open still falls through to the text
    // window below.
    if (DesktopHasProgramFor(type.name()) && QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
        return;
    }
    // inherits also accepts types derived from text/plain.
    if (type.inherits(QStringLiteral("text/plain"))) {
        // Show returns null for an unreadable file, and then nothing is shown.
        TextFileWindow::Show(file, QApplication::activeWindow());
    }
}

void QtUserInterface::PrintBlankPage(PrintRoute route) {
    QPrinter printer;
    // Beginning and ending a painter on the printer makes the job's one empty page.
    auto printNothing = [](QPrinter* target) { QPainter(target).end(); };
    switch (route) {
    case PrintRoute::Dialog: {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() == QDialog::Accepted) {
            // Printing happens only when the user accepts the dialog.
            printNothing(&printer);
        }
        break;
    }
    case PrintRoute::DefaultPrinter:
        printNothing(&printer);
        break;
    case PrintRoute::Preview: {
        QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
        // The lambda takes the QPrinter* that paintRequested passes, so the preview draws the same
        // single empty page.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, printNothing);
        preview.exec();
        break;
    }
    }
}
