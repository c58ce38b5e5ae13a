#pragma once

#include <string>

#include "framework/UserInterface.h"

// The user interface on real Qt dialogs: message boxes captioned with the application's
// name and the warning icon, the file and colour dialogs, and the desktop's default handler.
// Dialogs are owned by the active window, so they open over the main window and block it.
// Only web addresses (http, https) and local files go to the desktop: any other scheme
// could start anything.
class QtUserInterface : public UserInterface {
public:
    explicit QtUserInterface(std::string caption) : m_caption(std::move(caption)) {}

    void ShowMessage(const std::string& text) override;
    MessageAnswer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
    std::optional<uint32_t> ChooseColor(uint32_t initial) override;
    void OpenWithDesktop(const std::string& pathOrUrl) override;
    void PrintBlankPage(PrintRoute route) override;

private:
    std::string m_caption;
};
