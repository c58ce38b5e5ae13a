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
// the whole file is written. Nothing on success, else the message to show.
std::optional<std::string> WriteExportFile(const std::string& path, const QByteArray& bytes,
                                           const SaveErrorText& errorText);

// The bytes of `bytes`, as the safe writer takes them.
std::span<const std::uint8_t> BytesOf(const QByteArray& bytes);

// The name a save dialog proposes for an export: the bike's name (a '/' made '_'), or
// "gearing" when it has none, followed by `extension`.
std::string ProposedExportName(const std::string& bikeName, const char* extension);

// The image as PNG bytes, encoded in memory.
QByteArray PngBytes(const QImage& image);
