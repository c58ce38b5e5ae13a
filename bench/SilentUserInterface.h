#pragma once

#include "framework/UserInterface.h"

// The benches' user: asked nothing while they run, it answers every question with nothing.
class SilentUserInterface : public UserInterface {
public:
    void ShowMessage(const std::string&) override {}
    MessageAnswer AskYesNoCancel(const std::string&) override { return MessageAnswer::Cancel; }
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest&) override { return {}; }
    std::optional<uint32_t> ChooseColor(uint32_t) override { return {}; }
    void OpenWithDesktop(const std::string&) override {}
    void PrintBlankPage(PrintRoute) override {}
};
