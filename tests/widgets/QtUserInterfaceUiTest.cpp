/*
 * Drives QtUserInterface's real file dialogs and question box. Each test queues an inspector with
 * WhenOpen before making the blocking call. The zero-delay timer fires inside the dialog's modal
 * loop, checks the dialog's settings and then rejects, accepts or answers it, so the call returns.
 * m_inspected then shows that the inspector really ran.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "widgets/QtUserInterface.h"

namespace {

// The real dialogs, looked at and answered from inside their own modal loop. These tests do
// not use the widget fixture, whose watchdog closes every modal dialog.
class QtDialogs : public testing::Test {
protected:
    QTemporaryDir m_dir;
    QtUserInterface m_ui{"Vexmor"};
    bool m_inspected = false;

    // Runs `inspect` on the modal dialog once it is up; `inspect` must close it.
    template <typename Dialog> void WhenOpen(std::function<void(Dialog&)> inspect) {
        // Queued before the call that opens the dialog, this fires only once that call's modal
        // loop handles events, when the dialog is the active modal widget.
        QTimer::singleShot(0, [this, inspect] {
            QWidget* modal = QApplication::activeModalWidget();
            // qobject_cast gives null both when no dialog is modal and when the modal one is of
            // another kind.
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (dialog == nullptr) {
                ADD_FAILURE() << "no dialog of the expected kind";
                if (modal != nullptr) {
                    modal->close(); // never leave the test waiting on it
                }
                return;
            }
            m_inspected = true;
            inspect(*dialog);
        });
    }

    // The filter and the dotted extension are what the tests expect back; the extension comes out
    // of the dialog without its dot, as "vxm".
    static FileDialogRequest Request(const char* caption, std::string proposed = {}) {
        return {caption, std::move(proposed), "Vexmorファイル (*.vxm)", ".vxm"};
    }
};

TEST_F(QtDialogs, TheOpenDialogOffersGearingFilesFirstAndExistingFilesOnly) {
    WhenOpen<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("開く"));
        // The dialog adds an all-files filter after the requested one and starts on the requested
        // one.
        EXPECT_EQ(dialog.nameFilters(), (QStringList{QStringLiteral("Vexmorファイル (*.vxm)"),
                                                     QStringLiteral("すべてのﾌｧｲﾙ (*)")}));
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Vexmorファイル (*.vxm)"));
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("vxm"));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        dialog.reject();
    });
    EXPECT_EQ(m_ui.ChooseFileToOpen(Request("開く")), std::nullopt);
    EXPECT_TRUE(m_inspected);
}

TEST_F(QtDialogs, TheSaveDialogProposesTheOldPathAndAsksBeforeReplacing) {
    const std::string proposed = m_dir.filePath(QStringLiteral("bike.vxm")).toStdString();
    WhenOpen<QFileDialog>([this](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("名前を付けて保存"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        // The proposed full path is split: its folder becomes the dialog's folder and its name
        // becomes the file selected in it.
        EXPECT_EQ(dialog.directory().absolutePath(), m_dir.path());
        EXPECT_EQ(dialog.selectedFiles().value(0), m_dir.filePath(QStringLiteral("bike.vxm")));
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        dialog.reject();
    });
    EXPECT_EQ(m_ui.ChooseFileToSave(Request("名前を付けて保存", proposed)), std::nullopt);
    EXPECT_TRUE(m_inspected);
}

TEST_F(QtDialogs, ATypedNameWithoutExtensionGetsTheGearingExtension) {
    WhenOpen<QFileDialog>([this](QFileDialog& dialog) {
        dialog.setDirectory(m_dir.path());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->clear();
        // fileNameEdit is the name box of Qt's own file dialog; typing a bare name and pressing
        // Return accepts the dialog.
        QTest::keyClicks(name, QStringLiteral("typed"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    // The folder set above, not the relative proposed name, decides where the answer lies, and the
    // default suffix adds the extension: "typed" becomes typed.vxm.
    EXPECT_EQ(m_ui.ChooseFileToSave(Request("名前を付けて保存", "Untitle.vxm")),
              m_dir.filePath(QStringLiteral("typed.vxm")).toStdString());
}

struct AnswerCase {
    const char* name;
    QMessageBox::StandardButton button;
    MessageAnswer answer;
};

class QtQuestion : public QtDialogs, public testing::WithParamInterface<AnswerCase> {};

TEST_P(QtQuestion, IsAWarningBoxCaptionedVexmorWithYesNoAndCancel) {
    WhenOpen<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Vexmor"));
        EXPECT_EQ(box.text(), QStringLiteral("bike.vxm への変更を保存しますか?"));
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Clicking the case's button ends the box's modal loop and decides what AskYesNoCancel
        // returns.
        box.button(GetParam().button)->click();
    });
    EXPECT_EQ(m_ui.AskYesNoCancel("bike.vxm への変更を保存しますか?"), GetParam().answer);
    EXPECT_TRUE(m_inspected);
}

// Each case is named by its name field, so the test names end in /Yes, /No and /Cancel.
INSTANTIATE_TEST_SUITE_P(Answers, QtQuestion,
                         testing::Values(AnswerCase{"Yes", QMessageBox::Yes, MessageAnswer::Yes},
                                         AnswerCase{"No", QMessageBox::No, MessageAnswer::No},
                                         AnswerCase{"Cancel", QMessageBox::Cancel,
                                                    MessageAnswer::Cancel}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
