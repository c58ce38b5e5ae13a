#include "app/CommandLineOutput.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/CFileException.h"
#include "framework/FileErrorMessages.h"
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
        std::error_code error;
        const auto absolute = std::filesystem::absolute(path, error);
        return FileErrorMessage(e.GetCause(), error ? path : absolute.lexically_normal().string());
    }
}

bool NamesTheSameFile(const std::string& in, const std::string& out) {
    struct stat a {};
    struct stat b {};
    return ::stat(in.c_str(), &a) == 0 && ::stat(out.c_str(), &b) == 0 && S_ISREG(b.st_mode) &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool RefuseToWriteOverInput(const std::string& in, const std::string& out, std::ostream& err,
                            const char* kind) {
    if (!NamesTheSameFile(in, out))
        return false;
    err << "vexmor: " << out << " is the gearing file itself; give the " << kind
        << " another name\n";
    return true;
}
