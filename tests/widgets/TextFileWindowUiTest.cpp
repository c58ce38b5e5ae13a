/*
 * Checks that QtUserInterface::OpenWithDesktop shows a text file in its own read-only
 * TextFileWindow when the desktop cannot open it, and shows nothing for a file that is not text or
 * does not exist. Each case replaces PATH with an empty bin folder, which may hold a fake xdg-mime
 * script. TearDown restores PATH and deletes the windows the test opened.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "widgets/DialogFont.h"
#include "widgets/QtUserInterface.h"
#include "widgets/TextFileWindow.h"

namespace {

// What the desktop offers: the xdg-mime on PATH (a script answering the query with `answer`),
// or none at all. The offscreen platform has no launcher, so a program the desktop names
// still fails to open the file: that is the "opening fails" case.
struct DesktopCase {
    const char* name;
    bool hasXdgMime;
    const char* answer;
};

class TextFileFallback : public testing::TestWithParam<DesktopCase> {
protected:
    QTemporaryDir m_dir;
    // Read when the fixture is built, before SetUp replaces it, so TearDown can put it back.
    QByteArray m_path = qgetenv("PATH");

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("bin")));
        qputenv("PATH", m_dir.filePath(QStringLiteral("bin")).toUtf8());
        if (GetParam().hasXdgMime) {
            QFile script(m_dir.filePath(QStringLiteral("bin/xdg-mime")));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            // The script prints the case's answer whatever it is asked: for example echo
            // 'editor.desktop', or an empty line for an empty answer.
            script.write(QByteArray("#!/bin/sh\necho '") + GetParam().answer + "'\n");
            script.close();
            // Without the owner's execute bit the shell could not run the script.
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
    }

    void TearDown() override {
        qputenv("PATH", m_path);
        for (TextFileWindow* window : Windows())
            delete window;
    }

    // Only visible windows count, so a window that was created but never shown is not found.
    static std::vector<TextFileWindow*> Windows() {
        std::vector<TextFileWindow*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<TextFileWindow*>(widget); window && window->isVisible())
                windows.push_back(window);
        return windows;
    }

    // The QFile is closed when it goes out of scope, so the bytes are on disk before the caller
    // uses the returned path.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_P(TextFileFallback, TheReadmeShowsReadOnlyInOurWindowInTheDialogFont) {
    const QByteArray text = "Vexmor の説明\n変速比と減速比から最高速度を計算します。\n";
    QtUserInterface ui("Vexmor");
    ui.OpenWithDesktop(Write(QStringLiteral("Readme.txt"), text).toStdString());

    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("Readme.txt の表示"));
    EXPECT_EQ(windows[0]->font(), DialogFont());
    EXPECT_TRUE(windows[0]->Text()->isReadOnly());
    EXPECT_EQ(windows[0]->Text()->toPlainText(), QString::fromUtf8(text));
    // Closing this window must not end the application.
    EXPECT_FALSE(windows[0]->testAttribute(Qt::WA_QuitOnClose));
}

TEST_P(TextFileFallback, AFileThatIsNoTextOrIsMissingShowsNoWindow) {
    QtUserInterface ui("Vexmor");
    // The bytes are the PNG signature, which is not text.
    ui.OpenWithDesktop(Write(QStringLiteral("chart.png"), "\x89PNG\r\n\x1a\n").toStdString());
    ui.OpenWithDesktop(m_dir.filePath(QStringLiteral("missing.txt")).toStdString());
    EXPECT_TRUE(Windows().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, TextFileFallback,
    testing::Values(DesktopCase{"NoXdgMime", false, ""}, DesktopCase{"NoProgramForText", true, ""},
                    DesktopCase{"ProgramThatCannotOpen", true, "editor.desktop"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
