/*
 * Reads and writes a document through an archive on a file and turns each exception into the
 * message shown to the user. A read opens the disk file, clears the document and runs Serialize in
 * load mode, recording how far it got in ReadFailure. A write first serializes into memory through
 * DocumentBytes and only then replaces the file through SafeFileWriter.
 */
#include "framework/DocumentFile.h"

#include "framework/CArchive.h"
#include "framework/CArchiveException.h"
#include "framework/CDiskFile.h"
#include "framework/CDocument.h"
#include "framework/CFileException.h"
#include "framework/CMemFile.h"
#include "framework/FileErrorMessages.h"
#include "framework/FilePath.h"
#include "framework/SafeFileWriter.h"

namespace {

// The message for the exception being handled by a failed read.
std::string MessageOfReadError(const std::string& path) {
    // Rethrowing the exception currently being handled lets it be sorted by type, so this must be
    // called only from inside a catch block.
    try {
        throw;
    } catch (const CArchiveException&) {
        return UnexpectedFileFormatMessage();
    } catch (const CFileException& e) {
        return FileErrorMessage(e.GetCause(), AbsolutePath(path));
    } catch (...) {
        return OpenFailedMessage();
    }
}

} // namespace

std::optional<std::string> ReadDocumentFile(const std::string& path, CDocument& doc,
                                            ReadFailure* failure) {
    // Advanced to FailedWhileReading after a successful open, before the document is cleared, so
    // CouldNotOpen always means the document is untouched.
    ReadFailure stage = ReadFailure::CouldNotOpen;
    try {
        CDiskFile file;
        file.OpenForReading(path);
        stage = ReadFailure::FailedWhileReading;
        doc.DeleteContents();
        // An empty file is a document that was never written: it opens as it is.
        if (file.GetLength() == 0)
            return std::nullopt;
        CArchive ar(file, CArchive::load);
        doc.Serialize(ar);
        return std::nullopt;
    } catch (...) {
        if (failure)
            *failure = stage;
        return MessageOfReadError(path);
    }
}

std::variant<std::vector<std::uint8_t>, std::string> DocumentBytes(CDocument& doc) {
    try {
        CMemFile contents;
        CArchive ar(contents, CArchive::store);
        doc.Serialize(ar);
        // The bytes are copied into a vector the result owns.
        const auto bytes = contents.Bytes();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    } catch (...) {
        return SaveFailedMessage();
    }
}

std::optional<std::string> WriteDocumentFile(const std::string& path, CDocument& doc) {
    // The whole file is built in memory first, so a failing Serialize touches no file.
    auto bytes = DocumentBytes(doc);
    if (auto* message = std::get_if<std::string>(&bytes))
        return *message;
    try {
        // Replace writes a new file and renames it over the old one, so a failure here leaves the
        // previous file in place.
        SafeFileWriter::Replace(path, std::get<0>(bytes));
        return std::nullopt;
    } catch (const CFileException& e) {
        return FileErrorMessage(e.GetCause(), AbsolutePath(path));
    } catch (...) {
        return SaveFailedMessage();
    }
}
