#include "app/CommandLineOutput.h"

#include <filesystem>
#include <unistd.h>

#include "core/TextTranslation.h"
#include "core/VisibleText.h"
#include "document/BikeSidecar.h"
#include "framework/CFileException.h"
#include "framework/FileErrorMessages.h"
#include "framework/FilePath.h"
#include "framework/SafeFileWriter.h"

std::optional<std::string> WriteCommandLineOutput(const std::string& path,
                                                  std::span<const std::uint8_t> bytes) {
    try {
        if (path == "-")
            SafeFileWriter::WriteTo(STDOUT_FILENO, bytes);
        else
            SafeFileWriter::Replace(path, bytes);
        return std::nullopt;
    } catch (const CFileException& e) {
        if (auto what =
                OutputFailureMessage(e, path == "-" ? std::string() : path, ShownOutputName(path)))
            return what;
        return CommandLineOutputError(path, e.GetCause());
    }
}

std::string CommandLineOutputError(const std::string& path, CFileException::Cause cause) {
    if (path.empty())
        return Translate("CommandLineOutput", "出力ﾌｧｲﾙの名前がありません。");
    return FileErrorMessage(cause, ShownOutputName(path));
}

std::string ShownOutputName(const std::string& path) {
    if (path == "-")
        return Translate("CommandLineOutput", "標準出力");
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

void PrintErrorLine(std::ostream& err, const std::string& text) {
    err << "vexmor: " << VisibleText(text) << '\n';
}

bool RefuseToWriteOverInput(const std::string& in, const std::string& out, std::ostream& err) {
    if (NamesTheSameFile(in, out))
        PrintErrorLine(err, GearingFileItselfMessage(out));
    else if (BikeSidecar::IsSidecarOf(in, out))
        PrintErrorLine(err, SidecarItselfMessage(out));
    else
        return false;
    return true;
}
