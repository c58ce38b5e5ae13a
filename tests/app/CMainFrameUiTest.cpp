/*
 * Tests the main frame's menus, accelerators, command routing, sizing, title and close query with
 * Qt's test tools under GoogleTest. The fixture gives the frame a fixed-size view that holds one
 * line edit, a recent-file list and one command table as its target. A command counts as served
 * only after Serve registers it, and each served handler appends its id to m_sent. Menus are read
 * by emitting aboutToShow, which is when the frame refreshes item state and inserts recent files,
 * and then listing each visible action's text, enabled and checked state. Tests that press keys
 * first show and activate the window so the presses reach it.
 */
#include <QLineEdit>
#include <QMenuBar>
#include <QRawFont>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <filesystem>

#include "app/CMainFrame.h"
#include "app/Resource.h"
#include "form/MainFormTemplate.h"
#include "framework/CRecentFileList.h"
#include "support/UiTestFixture.h"
#include "widgets/DialogFont.h"

namespace {

// A frame around a stand-in view with one box, and one target that records every command
// it is sent. Only the commands a test registers are served.
class MainFrameTest : public UiTest {
protected:
    CMainFrame m_frame;
    // Holds only what a test registers through Serve or OnUpdate; the frame's router asks it after
    // any view table.
    CommandTable m_target;
    // Ids in the order their handlers ran; tests compare the whole vector, so order and repeats
    // both count.
    std::vector<int> m_sent;
    // The frame is given a pointer to this list, so adding or removing entries here changes what
    // the File menu shows the next time it opens.
    CRecentFileList m_recent;
    // Belongs to the view; the fixture keeps it only to aim focus and key presses at a box inside
    // the frame.
    QLineEdit* m_box = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        // Created without a parent and handed to SetView; the test never deletes it.
        auto* view = new QWidget;
        // TheFrameFitsItsView relies on this size: the frame must come out 880 wide and 380 plus
        // the menu bar high.
        view->setFixedSize(880, 380);
        m_box = new QLineEdit(view);
        m_frame.SetView(view);
        m_frame.SetRecentFileList(&m_recent);
        m_frame.Commands().AddTarget(&m_target);
    }

    void Serve(int id) {
        // The id is captured by value, so each handler registered in a loop records its own id and
        // not the last one.
        m_target.On(id, [this, id] { m_sent.push_back(id); });
    }

    void ShowActive() {
        m_frame.show();
        m_frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    }

    // Menus by position in the bar: 0 File, 1 View, 2 Options, 3 Help, as the first test pins
    // down.
    QMenu* Menu(int index) const { return m_frame.menuBar()->actions().at(index)->menu(); }

    // The menu as it shows after it opened: what each item says and whether it is enabled.
    std::vector<std::string> Open(int index) const {
        QMenu* menu = Menu(index);
        // Emitted by hand because the menu is never really shown; without it the items would keep
        // whatever enabled, checked and recent-file state they had before.
        emit menu->aboutToShow();
        std::vector<std::string> items;
        for (QAction* action : menu->actions()) {
            // Hidden actions are left out so the list matches what a user would see in the open
            // menu.
            if (!action->isVisible()) {
                continue;
            }
            std::string item = action->isSeparator() ? "-" : action->text().toStdString();
            // Separators never get the suffix, so they always read as a bare "-" whatever their
            // enabled state.
            if (!action->isSeparator() && !action->isEnabled()) {
                item += " (grayed)";
            }
            if (action->isChecked()) {
                item += " (checked)";
            }
            items.push_back(item);
        }
        return items;
    }

    // Returns the first visible action with that command id, or nullptr. Recent-file entries only
    // exist after the menu has opened, so callers open it first.
    QAction* ActionFor(int menuIndex, int id) const {
        for (QAction* action : Menu(menuIndex)->actions()) {
            if (CMainFrame::CommandId(action) == id && action->isVisible()) {
                return action;
            }
        }
        return nullptr;
    }
};

using Items = std::vector<std::string>;

TEST_F(MainFrameTest, MenuBarHasTheFourMenusWithTheirMnemonics) {
    QStringList titles;
    for (QAction* action : m_frame.menuBar()->actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles, QStringList({QStringLiteral("ﾌｧｲﾙ(&F)"), QStringLiteral("表示(&V)"),
                                   QStringLiteral("オプション(&O)"), QStringLiteral("ﾍﾙﾌﾟ(&H)")}));
}

// With nothing served every item is disabled, yet the View menu's check stays set because no
// update handler overrides the menu's own check.
TEST_F(MainFrameTest, WithNothingServedEveryCommandIsGrayedAndTheTopmostCheckStays) {
    EXPECT_EQ(Open(0),
              (Items{"新規作成(&N)\tCtrl+N (grayed)", "開く(&O)...\tCtrl+O (grayed)",
                     "上書き保存(&S)\tCtrl+S (grayed)", "名前を付けて保存(&A)... (grayed)", "-",
                     "最近使ったﾌｧｲﾙ (grayed)", "-", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X) (grayed)"}));
    EXPECT_EQ(Open(1), (Items{"常に最前面(&T) (grayed) (checked)"}));
    EXPECT_EQ(Open(2), (Items{"グラフ背景色(&B) (grayed)", "グラフ目盛線色(&L) (grayed)",
                              "グラフデータ色(&D) (grayed)"}));
    EXPECT_EQ(Open(3),
              (Items{"Readme.txt の表示(&R) (grayed)", "Vexmor のﾊﾞｰｼﾞｮﾝ情報(&A)... (grayed)"}));
}

TEST_F(MainFrameTest, ServedCommandsAreEnabledAndTheirUpdateHandlerSetsTheCheck) {
    Serve(ID_APP_EXIT);
    Serve(ID_VIEW_TOPMOST);
    bool topmost = false;
    // The handler reads topmost by reference, so flipping it between two opens shows the check is
    // queried again on every aboutToShow.
    m_target.OnUpdate(ID_VIEW_TOPMOST, [&](CommandState& s) { s.checked = topmost; });
    EXPECT_EQ(Open(0).back(), "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)");
    EXPECT_EQ(Open(1), (Items{"常に最前面(&T)"}));
    topmost = true;
    EXPECT_EQ(Open(1), (Items{"常に最前面(&T) (checked)"}));
}

TEST_F(MainFrameTest, AMenuItemSendsItsOwnCommand) {
    // Both ids are served so the test can tell which one the File menu's open item sends: its own
    // id, not the one Ctrl+O sends.
    Serve(ID_MENU_OPEN);
    Serve(ID_FILE_OPEN);
    Open(0);
    ActionFor(0, ID_MENU_OPEN)->trigger();
    EXPECT_EQ(m_sent, std::vector<int>{ID_MENU_OPEN});
}

TEST_F(MainFrameTest, RecentFilesReplaceThePlaceholderNumberedWithTheirDisplayNames) {
    for (int i = 0; i < 4; ++i) {
        Serve(ID_FILE_MRU_FILE1 + i);
    }
    // A file in the current folder is shown by its bare name, one elsewhere by its full path.
    const std::string here = std::filesystem::current_path().string();
    m_recent.Add("/elsewhere/a&b.vxm");
    m_recent.Add(here + "/bike.vxm");
    // Entries are numbered most recent first: bike.vxm was added last and gets "&1". The "&"
    // inside a&b.vxm is doubled so it is shown and not taken as a mnemonic.
    const Items expected = {"新規作成(&N)\tCtrl+N (grayed)",
                            "開く(&O)...\tCtrl+O (grayed)",
                            "上書き保存(&S)\tCtrl+S (grayed)",
                            "名前を付けて保存(&A)... (grayed)",
                            "-",
                            "&1 bike.vxm",
                            "&2 /elsewhere/a&&b.vxm",
                            "-",
                            "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X) (grayed)"};
    EXPECT_EQ(Open(0), expected);
    EXPECT_EQ(Open(0), expected) << "opening again must not add the entries twice";
    // Index 1 is the second entry, so its trigger must send ID_FILE_MRU_FILE1 + 1.
    ActionFor(0, ID_FILE_MRU_FILE1 + 1)->trigger();
    EXPECT_EQ(m_sent, std::vector<int>{ID_FILE_MRU_FILE1 + 1});

    // Removing both entries must bring back the grayed placeholder at position 5, between the two
    // separators.
    m_recent.Remove(0);
    m_recent.Remove(0);
    EXPECT_EQ(Open(0).at(5), "最近使ったﾌｧｲﾙ (grayed)");
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Zero means the key press must send nothing at all, so m_sent stays empty.
    int expected; // 0: no command
};

class AcceleratorTest : public MainFrameTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(AcceleratorTest, SendsItsCommandWhicheverBoxHasTheFocus) {
    // ID_MENU_OPEN and ID_MENU_SAVE are served as well, so a Ctrl+O or Ctrl+S that sent them
    // instead of the file ids would fail the comparison.
    for (int id :
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, IDC_CALCULATE, ID_MENU_OPEN, ID_MENU_SAVE}) {
        Serve(id);
    }
    ShowActive();
    // The key goes to the line edit, so accelerators must work while a box has the focus, and a
    // plain N must be typed rather than sent.
    m_box->setFocus();
    QTest::keyClick(m_box, GetParam().key, GetParam().modifiers);
    const std::vector<int> expected =
        GetParam().expected ? std::vector<int>{GetParam().expected} : std::vector<int>{};
    EXPECT_EQ(m_sent, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorTest,
    testing::Values(
        KeyCase{"CtrlN", Qt::Key_N, Qt::ControlModifier, ID_FILE_NEW},
        KeyCase{"CtrlOIsTheFrameworksOpen", Qt::Key_O, Qt::ControlModifier, ID_FILE_OPEN},
        KeyCase{"CtrlSIsTheFrameworksSave", Qt::Key_S, Qt::ControlModifier, ID_FILE_SAVE},
        KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, IDC_CALCULATE},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, IDC_CALCULATE},
        KeyCase{"ShiftEnterIsNoAccelerator", Qt::Key_Return, Qt::ShiftModifier, 0},
        KeyCase{"PlainNIsTyping", Qt::Key_N, Qt::NoModifier, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The view's own table is asked before the frame's targets: the first Execute reaches -1. Once a
// view without a table replaces it, the same id falls through to m_target.
TEST_F(MainFrameTest, TheViewsCommandsComeFirstAndLeaveWithTheView) {
    Serve(IDC_CALCULATE);
    CommandTable viewCommands;
    viewCommands.On(IDC_CALCULATE, [this] { m_sent.push_back(-1); });
    auto* view = new QWidget;
    m_frame.SetView(view, &viewCommands);
    m_frame.Commands().Execute(IDC_CALCULATE);
    m_frame.SetView(new QWidget);
    m_frame.Commands().Execute(IDC_CALCULATE);
    EXPECT_EQ(m_sent, (std::vector<int>{-1, IDC_CALCULATE}));
}

// Covers the menu titles and each menu's direct items. Tab separates a shortcut and "&" marks a
// mnemonic, so neither needs a glyph.
TEST_F(MainFrameTest, EveryMenuTextHasGlyphsInTheDialogFont) {
    const QRawFont font = QRawFont::fromFont(DialogFont());
    for (QAction* popup : m_frame.menuBar()->actions()) {
        QStringList texts{popup->text()};
        for (QAction* item : popup->menu()->actions()) {
            texts << item->text();
        }
        for (const QString& text : texts) {
            for (const QChar c : text) {
                if (c != u'\t' && c != u'&') {
                    EXPECT_TRUE(font.supportsCharacter(c)) << text.toStdString();
                }
            }
        }
    }
}

TEST_F(MainFrameTest, AnAcceleratorNobodyServesDoesNothing) {
    ShowActive();
    // Ctrl+S is an accelerator, but with no target serving it the press must reach no handler.
    QTest::keyClick(m_box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(MainFrameTest, TheFrameFitsItsViewAndCannotBeResizedOrMaximized) {
    ShowActive();
    // Equal minimum and maximum sizes are what keep the user from resizing the frame.
    EXPECT_EQ(m_frame.minimumSize(), m_frame.maximumSize());
    // Height is the view plus the menu bar only: the hidden toolbar and status bar take no room.
    EXPECT_EQ(m_frame.size(), QSize(880, 380 + m_frame.menuBar()->height()));
    EXPECT_FALSE(m_frame.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(m_frame.windowFlags() & Qt::WindowMinimizeButtonHint);

    auto* larger = new QWidget;
    larger->setFixedSize(900, 400);
    m_frame.SetView(larger);
    // Lets the frame handle the new view's size before it is measured.
    QApplication::processEvents();
    EXPECT_EQ(m_frame.size(), QSize(900, 400 + m_frame.menuBar()->height()));
}

TEST_F(MainFrameTest, TheToolbarAndStatusBarExistButStayHidden) {
    ShowActive();
    auto* toolBar = m_frame.findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_FALSE(toolBar->isVisible());
    EXPECT_EQ(toolBar->actions().size(), 11); // eight buttons, three separators
    ASSERT_NE(m_frame.findChild<QStatusBar*>(), nullptr);
    EXPECT_FALSE(m_frame.statusBar()->isVisible());
    // The central widget reaches the frame's last pixel row, so the hidden status bar leaves no
    // gap below it.
    EXPECT_EQ(m_frame.centralWidget()->geometry().bottom(), m_frame.height() - 1);
}

TEST_F(MainFrameTest, TheTitleShowsExactlyWhatItIsGiven) {
    // Qt treats "[*]" in a window title as the modified marker, so the check is made on the title
    // the window handle actually gets.
    m_frame.SetFrameTitle("a[*]b.vxm - Vexmor");
    ShowActive();
    EXPECT_EQ(m_frame.windowHandle()->title(), QStringLiteral("a[*]b.vxm - Vexmor"));
}

TEST_F(MainFrameTest, TheCloseQueryCanKeepTheWindowOpen) {
    bool allow = false;
    m_frame.SetCloseQuery([&] { return allow; });
    ShowActive();
    // close() reports false and the window stays shown while the query answers false; flipping
    // allow lets the same call succeed.
    EXPECT_FALSE(m_frame.close());
    EXPECT_TRUE(m_frame.isVisible());
    allow = true;
    EXPECT_TRUE(m_frame.close());
}

} // namespace
