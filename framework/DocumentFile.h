#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class CDocument;

// The file side of opening and saving a document: opens the file, builds the archive, runs
// the document's Serialize and turns every failure into the message the user is shown.
// Each returns nothing on success, else that message.

// How far a failed read got. A file that could not be opened has not touched the document;
// once reading has begun, the document may hold part of the file.
enum class ReadFailure { CouldNotOpen, FailedWhileReading };

// On failure, `failure` (when given) says which of the two happened.
std::optional<std::string> ReadDocumentFile(const std::string& path, CDocument& doc,
                                            ReadFailure* failure = nullptr);
std::optional<std::string> WriteDocumentFile(const std::string& path, CDocument& doc);

// The document's file as bytes, built in memory through Serialize, or the message to show
// when Serialize fails.
std::variant<std::vector<std::uint8_t>, std::string> DocumentBytes(CDocument& doc);
