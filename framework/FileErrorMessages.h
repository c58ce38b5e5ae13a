#pragma once

#include <optional>
#include <string>

#include "framework/CFileException.h"

// The texts the user is shown when a document cannot be opened or saved: Japanese, with
// katakana in its half-width form.

// A file that ends before its layout is complete (or breaks it).
std::string UnexpectedFileFormatMessage();
// Any other failure of an open, such as memory running out.
std::string OpenFailedMessage();
// Any other failure of a save.
std::string SaveFailedMessage();
// The message of a file-error cause, with %1 replaced by `fullPath`.
std::string FileErrorMessage(CFileException::Cause cause, const std::string& fullPath);

// An export or picture that would be written over the gearing file `name` it comes from.
std::string GearingFileItselfMessage(const std::string& name);
// An export or picture that would be written over the sidecar `name` of the gearing file it
// comes from, which holds the bike's extras.
std::string SidecarItselfMessage(const std::string& name);

// What happened to an output (an export, a file a command-line switch makes) at `path`, named
// `shownPath` in the message, when the cause alone would mislead: a folder in its place, a FIFO
// that no process reads, something that is no file at all, a reader that closed its pipe.
// Nothing otherwise: the cause's own message then says it.
std::optional<std::string> OutputFailureMessage(const CFileException& e, const std::string& path,
                                                const std::string& shownPath);
