#include "analysis/ExportFile.h"

#include <QBuffer>

#include "framework/FileErrorMessages.h"
#include "framework/FilePath.h"
#include "framework/SafeFileWriter.h"

std::optional<std::string> WriteExportFile(const std::string& path, const QByteArray& bytes,
                                           const SaveErrorText& errorText,
                                           const std::string& documentPath) {
    if (!documentPath.empty() && NamesTheSameFile(documentPath, path))
        return GearingFileItselfMessage(path);
    try {
        SafeFileWriter::Replace(path, BytesOf(bytes));
    } catch (const CFileException& e) {
        return errorText(e.GetCause(), path);
    } catch (...) {
        return errorText(CFileException::genericException, path);
    }
    return std::nullopt;
}

std::span<const std::uint8_t> BytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

std::optional<QByteArray> PngBytes(const QImage& image) {
    // The encoder converts other formats into a copy of its own and does not check that the
    // copy could be made; a conversion done here is checked.
    const QImage plain = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                       : QImage::Format_RGB32);
    if (plain.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !plain.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}
