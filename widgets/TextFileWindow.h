#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

// A plain, read-only window showing a UTF-8 text file, captioned "<file name> の表示" in the
// dialog font. It is the program's own stand-in for the desktop's text viewer when the
// desktop has none. It deletes itself when closed and never keeps the program running.
class TextFileWindow : public QWidget {
    Q_OBJECT
public:
    // The window for `path`, shown; nothing when the file cannot be read.
    static TextFileWindow* Show(const QString& path, QWidget* owner);

    QPlainTextEdit* Text() const { return m_text; }

private:
    TextFileWindow(const QString& fileName, const QString& text, QWidget* owner);

    QPlainTextEdit* m_text;
};
