/*
 * Builds the main window's menus, accelerators, hidden toolbar and status bar from resource
 * tables, and sends each of them by command id into one CommandRouter. Each action stores its id
 * in its data and executes that id when triggered. Just before a menu shows, UpdateMenu asks the
 * router for each item's enabled and checked state. For the File menu, it first rebuilds the
 * recent-file entries in front of a placeholder item. SetView changes which view table the router
 * asks first, and closeEvent consults the close query before the window may close.
 */
#include "app/CMainFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include "app/AppResources.h"
#include "app/MainMenuResource.h"
#include "app/Resource.h"
#include "app/StringTable.h"
#include "framework/CRecentFileList.h"
#include "framework/FilePath.h"

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Menu texts are translated in the main-menu context, so they follow whichever translator is
// installed.
QString MenuText(const char* text) {
    return QCoreApplication::translate(kMainMenuContext, text);
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowIcon(ApplicationIcon());
    setWindowTitle(Utf8(LoadResString(AFX_IDS_APP_TITLE)));
    CreateMenus();
    CreateAccelerators();
    CreateBars();
    // The frame is exactly as large as its menu bar and client, whatever the client is.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

int CMainFrame::CommandId(const QAction* action) {
    // Separators carry no data, and an empty QVariant converts to 0, which is how separators
    // report 0.
    return action->data().toInt();
}

QAction* CMainFrame::AddCommandAction(QWidget* owner, const QString& text, int id) {
    auto* action = new QAction(text, owner);
    action->setData(id);
    owner->addAction(action);
    // The id is captured by value, so each action executes its own command through whatever
    // targets the router holds when it fires.
    connect(action, &QAction::triggered, this, [this, id] { m_commands.Execute(id); });
    return action;
}

void CMainFrame::CreateMenus() {
    for (const PopupResource& popup : MainMenuResource()) {
        QMenu* menu = menuBar()->addMenu(MenuText(popup.title));
        for (int id : popup.items) {
            QAction* action = AddMenuItem(menu, id);
            // The item with the first recent-file id marks the File menu and becomes the
            // placeholder that recent entries are inserted before.
            if (id == ID_FILE_MRU_FILE1) {
                m_fileMenu = menu;
                m_recentPlaceholder = action;
            }
        }
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    }
}

// The layouts hold ID_SEPARATOR and routed commands with a text (the build checks it).
QAction* CMainFrame::AddMenuItem(QMenu* menu, int id) {
    const CommandFace* command = FindRoutedCommand(id);
    // An id with no routed command also becomes a separator rather than an item without text.
    if (id == ID_SEPARATOR || !command)
        return menu->addSeparator();
    QAction* action = AddCommandAction(menu, MenuText(command->menuText), id);
    // These are only starting states; UpdateMenu resets enabled, and checked where the router
    // reports it, each time the menu opens.
    action->setEnabled(!command->grayed);
    action->setCheckable(command->checkMark);
    action->setChecked(command->checkMark);
    return action;
}

// Every key of every routed command, from the start: a key whose command nobody serves yet does
// nothing.
void CMainFrame::CreateAccelerators() {
    for (const CommandFace& command : RoutedCommands()) {
        for (const CommandKey& key : command.keys) {
            // A key of 0 marks an unused key slot.
            if (key.key != 0)
                AddAccelerator(key, command.id);
        }
    }
}

void CMainFrame::AddAccelerator(const CommandKey& key, int id) {
    // Ctrl is the only modifier a CommandKey can carry; for example, ctrl set with Qt::Key_O
    // becomes Ctrl+O.
    const QKeySequence keys(key.ctrl ? QKeyCombination(Qt::ControlModifier, Qt::Key(key.key))
                                     : QKeyCombination(Qt::Key(key.key)));
    auto* shortcut = new QShortcut(keys, this);
    // WindowShortcut makes the key fire whenever the frame window is active, whichever child has
    // the focus.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, id] { m_commands.Execute(id); });
}

void CMainFrame::AddMenuItems(std::span<const AddedMenuItemResource> items) {
    const QList<QAction*> menus = menuBar()->actions();
    for (const AddedMenuItemResource& added : items) {
        // menuIndex counts the menu bar's top-level menus from 0, in the order CreateMenus added
        // them.
        AddMenuItem(menus.value(added.menuIndex)->menu(), added.id);
    }
}

void CMainFrame::CreateBars() {
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("AFX_IDW_TOOLBAR"));
    toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    const int buttons[] = {ID_FILE_NEW,   ID_FILE_OPEN, ID_FILE_SAVE,  ID_SEPARATOR,
                           ID_EDIT_CUT,   ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR,
                           ID_FILE_PRINT, ID_SEPARATOR, ID_APP_ABOUT};
    for (int id : buttons) {
        if (id == ID_SEPARATOR) {
            toolBar->addSeparator();
        } else {
            // Toolbar buttons get no text but route like menu items, even though the bar stays
            // hidden.
            AddCommandAction(toolBar, QString(), id);
        }
    }
    addToolBar(Qt::TopToolBarArea, toolBar);
    toolBar->hide();

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("AFX_IDW_STATUS_BAR"));
    status->addWidget(new QLabel(Utf8(LoadResString(AFX_IDS_IDLEMESSAGE)), status), 1);
    // The idle message takes the stretch, and the four indicators are permanent labels showing
    // their resource strings.
    for (int id : {ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
        status->addPermanentWidget(new QLabel(Utf8(LoadResString(id)), status));
    }
    setStatusBar(status);
    status->hide();
}

void CMainFrame::SetView(QWidget* view, const CommandTable* viewCommands) {
    // Removing the old table before adding the new one keeps at most one view table in the chain,
    // always at its front.
    if (m_viewCommands) {
        m_commands.RemoveTarget(m_viewCommands);
    }
    m_viewCommands = viewCommands;
    if (m_viewCommands) {
        m_commands.AddFirstTarget(m_viewCommands);
    }
    setCentralWidget(view);
}

void CMainFrame::SetFrameTitle(const std::string& title) {
    QString text = Utf8(title);
    // Qt reads "[*]" as the modified-marker placeholder and shows "[*][*]" as a literal "[*]". For
    // example, "a[*]b" becomes "a[*][*]b" and displays as "a[*]b".
    text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(text);
}

void CMainFrame::UpdateMenu(QMenu* menu) {
    if (menu == m_fileMenu) {
        RebuildRecentFileItems();
    }
    for (QAction* action : menu->actions()) {
        const int id = CommandId(action);
        // Separators (id 0) are skipped, and the placeholder stays disabled whatever the router
        // says. The entries just rebuilt are queried like any other item.
        if (id == 0 || action == m_recentPlaceholder) {
            continue;
        }
        const CommandState state = m_commands.Query(id);
        action->setEnabled(state.enabled);
        if (state.checked) {
            // Only commands that report a check state touch the check mark; the others keep
            // theirs.
            action->setChecked(*state.checked);
        }
    }
}

void CMainFrame::RebuildRecentFileItems() {
    for (QAction* action : m_recentActions) {
        // Deleting a QAction removes it from its menu. The entries are rebuilt on every File menu
        // opening, so they always follow the list's current contents.
        delete action;
    }
    m_recentActions.clear();
    const bool empty = !m_recentFiles || m_recentFiles->IsEmpty();
    m_recentPlaceholder->setVisible(empty);
    m_recentPlaceholder->setEnabled(false);
    if (empty) {
        return;
    }
    const std::string folder = WorkingFolder();
    for (int i = 0; i < m_recentFiles->GetSize(); ++i) {
        // Empty slots are skipped but keep their index. For example, a file in slot 2 shows as "&3
        // name" and sends ID_FILE_MRU_FILE1 + 2.
        if ((*m_recentFiles)[i].empty()) {
            continue;
        }
        const QString text =
            QStringLiteral("&%1 ").arg(i + 1) + Utf8(m_recentFiles->GetDisplayName(i, folder));
        QAction* action = AddCommandAction(m_fileMenu, text, ID_FILE_MRU_FILE1 + i);
        m_fileMenu->insertAction(m_recentPlaceholder, action);
        m_recentActions.push_back(action);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // With no close query set, the window always closes.
    if (m_canClose && !m_canClose()) {
        event->ignore();
        return;
    }
    event->accept();
}
