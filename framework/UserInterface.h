#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Everything the program asks of the user, behind one interface, so that the document and
// file logic stays free of widgets and tests can answer with a script instead of a modal
// dialog. All texts are UTF-8.

enum class MessageAnswer { Yes, No, Cancel };

// How a print command reaches the printer: through the print dialog, straight to the
// default printer, or as a preview on screen.
enum class PrintRoute { Dialog, DefaultPrinter, Preview };

// What an open or save dialog shows: its caption, the file it proposes and one filter
// besides "all files".
struct FileDialogRequest {
    std::string caption;         // e.g. "開く"
    std::string proposedPath;    // a full path or a bare file name; may be empty
    std::string filterName;      // e.g. "Vexmorファイル (*.vxm)"
    std::string filterExtension; // e.g. ".vxm"; appended on save when the name has none
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A box with an OK button and the exclamation icon, captioned with the application name.
    virtual void ShowMessage(const std::string& text) = 0;

    // A box with Yes, No and Cancel and the exclamation icon.
    virtual MessageAnswer AskYesNoCancel(const std::string& text) = 0;

    // The chosen full path, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) = 0;

    // A colour dialog opened on `initial` (0x00BBGGRR); nothing when cancelled.
    virtual std::optional<uint32_t> ChooseColor(uint32_t initial) = 0;

    // Hands a file or web address to the desktop's default handler.
    virtual void OpenWithDesktop(const std::string& pathOrUrl) = 0;

    // A print job, or its preview, of one page that nothing is drawn on.
    virtual void PrintBlankPage(PrintRoute route) = 0;
};
