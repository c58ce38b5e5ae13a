#include "analysis/ExportFile.h"

#include <QBuffer>

#include "framework/SafeFileWriter.h"

std::optional<std::string> WriteExportFile(const std::string& path, const QByteArray& bytes,
                                           const SaveErrorText& errorText) {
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

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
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
