#pragma once

#include <QMainWindow>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/MainMenuResource.h"
#include "framework/CommandRouter.h"

class CRecentFileList;
class QMenu;

// The program's only top-level window: menu bar, accelerators, a toolbar and a status bar
// that are created and kept hidden, and one client widget, the view. The frame cannot be
// resized or maximized; its size always follows its client's. Every menu item and
// accelerator goes through the command router, so the view, the document and the
// application serve commands by adding their tables, and a command nobody serves shows
// grayed when its menu opens.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    // Makes `view` the client (the frame takes ownership; an earlier view is deleted) and
    // fits the frame to it: the view's fixed size, or else its size hint. The view's command
    // table, when it has one, is asked before every other target; an earlier view's table
    // leaves the chain. The table must live as long as the view.
    void SetView(QWidget* view, const CommandTable* viewCommands = nullptr);
    QWidget* GetView() const { return centralWidget(); }

    CommandRouter& Commands() { return m_commands; }

    // The list whose entries the File menu shows; not owned.
    void SetRecentFileList(const CRecentFileList* recentFiles) { m_recentFiles = recentFiles; }

    // Asked before the window closes; false keeps it open.
    void SetCloseQuery(std::function<bool()> canClose) { m_canClose = std::move(canClose); }

    // Shows `title` as it is: Qt's "[*]" modified placeholder gets no special meaning.
    void SetFrameTitle(const std::string& title);

    // Appends the application's own items to their menus.
    void AddMenuItems(std::span<const AddedMenuItemResource> items);

    // The command a menu or toolbar action sends, or 0 for a separator.
    static int CommandId(const QAction* action);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    QAction* AddMenuItem(QMenu* menu, int id);
    void CreateAccelerators();
    void AddAccelerator(const CommandKey& key, int id);
    void CreateBars();
    QAction* AddCommandAction(QWidget* owner, const QString& text, int id);
    void UpdateMenu(QMenu* menu);
    void RebuildRecentFileItems();

    CommandRouter m_commands;
    const CommandTable* m_viewCommands = nullptr;
    const CRecentFileList* m_recentFiles = nullptr;
    std::function<bool()> m_canClose;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    std::vector<QAction*> m_recentActions;
};
