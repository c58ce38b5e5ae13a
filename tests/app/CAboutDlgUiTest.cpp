#include <QBitmap>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/AppResources.h"
#include "app/CAboutDlg.h"
#include "support/UiTestFixture.h"

namespace {

constexpr const char* kHomePage = "https://vexmor.example/";

class AboutDlgTest : public UiTest {
protected:
    void ShowActive(CAboutDlg& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
};

TEST_F(AboutDlgTest, TheLinkIsBlueAndUnderlinedAndTheOtherLabelsAreNot) {
    CAboutDlg dialog(m_ui, kHomePage);
    QLabel* link = dialog.LinkControl();
    EXPECT_EQ(link->text(), QString::fromUtf8(kHomePage));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(link->font().underline());
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label != link && label->pixmap().isNull()) {
            EXPECT_FALSE(label->font().underline()) << label->text().toStdString();
            EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        }
    }
}

TEST_F(AboutDlgTest, TheLinkFontHasATwelvePixelCellInAJapaneseFont) {
    const QFont font = CAboutDlg::CreateLinkFont();
    EXPECT_LE(QFontMetrics(font).height(), 12);
    EXPECT_GE(QFontMetrics(font).height(), 10);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
}

TEST_F(AboutDlgTest, OverTheLinkTheCursorIsTheHandPointingAtItsHotSpot) {
    CAboutDlg dialog(m_ui, kHomePage);
    const QCursor cursor = dialog.LinkControl()->cursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(7, 1));
    const QImage mask = cursor.mask().toImage();
    EXPECT_EQ(mask.size(), QSize(32, 32));
    EXPECT_EQ(mask.pixelIndex(7, 1), 1) << "the hot spot must lie on the hand";
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(AboutDlgTest, ClickingTheLinkOpensItEachTimeAndTheBoxStaysOpen) {
    CAboutDlg dialog(m_ui, kHomePage);
    ShowActive(dialog);
    QTest::mouseClick(dialog.LinkControl(), Qt::LeftButton);
    QTest::mouseClick(dialog.LinkControl(), Qt::LeftButton);
    QTest::mouseClick(dialog.LinkControl(), Qt::RightButton);
    EXPECT_EQ(m_ui.opened, (std::vector<std::string>{kHomePage, kHomePage}));
    EXPECT_TRUE(dialog.isVisible());
}

struct AddressCase {
    const char* name;
    const char* address;
    bool opened;
};

class AboutLinkAddressTest : public AboutDlgTest,
                             public testing::WithParamInterface<AddressCase> {};

TEST_P(AboutLinkAddressTest, OnlyWebAddressesGoToTheDesktop) {
    CAboutDlg dialog(m_ui, GetParam().address);
    ShowActive(dialog);
    QTest::mouseClick(dialog.LinkControl(), Qt::LeftButton);
    EXPECT_EQ(m_ui.opened.size(), GetParam().opened ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AboutLinkAddressTest,
    testing::Values(AddressCase{"Https", "https://vexmor.example/", true},
                    AddressCase{"HttpWithPath", "HTTP://vexmor.example/a?b=c", true},
                    AddressCase{"LocalFile", "file:///etc/passwd", false},
                    AddressCase{"Script", "javascript:alert(1)", false},
                    AddressCase{"Program", "/usr/bin/xterm", false},
                    AddressCase{"NoHost", "https://", false}, AddressCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutDlgTest, TheLinkTakesNoFocusAndEnterClosesTheBoxThroughOk) {
    CAboutDlg dialog(m_ui, kHomePage);
    ShowActive(dialog);
    auto* ok = dialog.findChild<QPushButton*>();
    EXPECT_TRUE(ok->hasFocus());
    EXPECT_TRUE(ok->isDefault());
    QTest::keyClick(&dialog, Qt::Key_Tab);
    EXPECT_FALSE(dialog.LinkControl()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(AboutDlgTest, EscapeClosesTheBox) {
    CAboutDlg dialog(m_ui, kHomePage);
    ShowActive(dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(AboutDlgTest, TheBoxShowsTheApplicationIcon) {
    CAboutDlg dialog(m_ui, kHomePage);
    std::vector<const QLabel*> pictures;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            pictures.push_back(label);
        }
    }
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures.front()->pixmap().toImage(), ApplicationIconPixmap().toImage());
}

} // namespace
