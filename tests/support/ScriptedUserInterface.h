#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/UserInterface.h"

// Answers the program's questions from a script and records what it was shown. A question
// with no scripted answer fails the test, so a test never waits on a dialog.
class ScriptedUserInterface : public UserInterface {
public:
    std::vector<std::string> messages;          // every message and question, in order
    std::vector<FileDialogRequest> fileDialogs; // every open or save dialog, in order
    std::vector<uint32_t> colorDialogs;         // the initial colour of each colour dialog
    std::vector<std::string> opened;            // what went to the desktop
    // Messages, questions and file dialogs together, in the order they came, as
    // "message: <text>", "question: <text>" or "dialog: <caption>".
    std::vector<std::string> transcript;

    std::deque<MessageAnswer> answers;
    std::deque<std::optional<std::string>> chosenPaths; // nullopt: the dialog is cancelled
    std::deque<std::optional<uint32_t>> chosenColors;   // nullopt: the dialog is cancelled

    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        transcript.push_back("message: " + text);
    }

    MessageAnswer AskYesNoCancel(const std::string& text) override {
        messages.push_back(text);
        transcript.push_back("question: " + text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return MessageAnswer::Cancel;
        }
        return Take(answers);
    }

    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override {
        return ChoosePath(request);
    }
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override {
        return ChoosePath(request);
    }

    std::optional<uint32_t> ChooseColor(uint32_t initial) override {
        colorDialogs.push_back(initial);
        if (chosenColors.empty()) {
            ADD_FAILURE() << "unexpected colour dialog";
            return std::nullopt;
        }
        return Take(chosenColors);
    }

    void OpenWithDesktop(const std::string& pathOrUrl) override { opened.push_back(pathOrUrl); }

    std::vector<PrintRoute> printed; // every print job, in order
    void PrintBlankPage(PrintRoute route) override { printed.push_back(route); }

private:
    std::optional<std::string> ChoosePath(const FileDialogRequest& request) {
        fileDialogs.push_back(request);
        transcript.push_back("dialog: " + request.caption);
        if (chosenPaths.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << request.caption;
            return std::nullopt;
        }
        return Take(chosenPaths);
    }

    template <typename T> static T Take(std::deque<T>& queue) {
        T front = queue.front();
        queue.pop_front();
        return front;
    }
};
