#include "analysis/ExportFile.h"

#include <QBuffer>

#include <cstring>

#include "document/BikeSidecar.h"
#include "framework/FileErrorMessages.h"
#include "framework/FilePath.h"
#include "framework/SafeFileWriter.h"

std::optional<std::string> WriteExportFile(const std::string& path, const QByteArray& bytes,
                                           const SaveErrorText& errorText,
                                           const std::string& documentPath) {
    if (!documentPath.empty() && NamesTheSameFile(documentPath, path))
        return GearingFileItselfMessage(path);
    if (!documentPath.empty() && BikeSidecar::IsSidecarOf(documentPath, path))
        return SidecarItselfMessage(path);
    try {
        SafeFileWriter::Replace(path, BytesOf(bytes));
    } catch (const CFileException& e) {
        if (auto what = OutputFailureMessage(e, path, path))
            return what;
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

namespace {

// `image` in a format the PNG encoder writes as it is (it converts any other one row by row
// and does not check that a row could be converted). Converted here row by row too, since a
// whole-image conversion hands its work to threads that may not start when memory runs out,
// and it would then wait for them for ever. A null image when memory ran out.
QImage EncodableImage(const QImage& image) {
    if (image.isNull() || image.format() == QImage::Format_RGB32 ||
        image.format() == QImage::Format_ARGB32) {
        return image;
    }
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage plain(image.size(), format);
    if (plain.isNull())
        return plain;
    const auto rowBytes = static_cast<std::size_t>(plain.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        const QImage row = image.copy(0, y, image.width(), 1).convertToFormat(format);
        if (row.isNull())
            return QImage();
        std::memcpy(plain.scanLine(y), row.constScanLine(0), rowBytes);
    }
    return plain;
}

} // namespace

std::optional<QByteArray> PngBytes(const QImage& image) {
    const QImage plain = EncodableImage(image);
    if (plain.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !plain.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

std::string ProposedExportName(const std::string& bikeName, const char* extension) {
    std::string name = bikeName.empty() ? std::string("gearing") : bikeName;
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    return name + extension;
}
