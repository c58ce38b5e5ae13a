#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "framework/CFileException.h"

// The message a failed save shows for a cause and the file's full path.
using SaveErrorText = std::function<std::string(CFileException::Cause, const std::string&)>;

// Writes an export through the program's one safe writer: the target is replaced only once
// the whole file is written. `documentPath` is the open document's file (empty when it has
// none): an export that names it, under any name, is refused, as the command line refuses its
// input, since the title would still promise an unchanged document; so is one that names its
// sidecar, which holds the bike's extras. Nothing on success, else
// the message to show.
std::optional<std::string> WriteExportFile(const std::string& path, const QByteArray& bytes,
                                           const SaveErrorText& errorText,
                                           const std::string& documentPath);

// The bytes of `bytes`, as the safe writer takes them.
std::span<const std::uint8_t> BytesOf(const QByteArray& bytes);

// The name a save dialog proposes for an export: the bike's name (a '/' made '_'), or
// "gearing" when it has none, followed by `extension`.
std::string ProposedExportName(const std::string& bikeName, const char* extension);

// The image as PNG bytes, encoded in memory; nothing when there is no picture to encode (an
// image that could not be allocated is null) or the encoder failed, for want of memory most
// often. A PNG that is not whole must never reach a file.
std::optional<QByteArray> PngBytes(const QImage& image);
