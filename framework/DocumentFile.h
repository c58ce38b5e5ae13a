#pragma once

#include <optional>
#include <string>

class CDocument;

// The file side of opening and saving a document: opens the file, builds the archive, runs
// the document's Serialize and turns every failure into the message the user is shown.
// Each returns nothing on success, else that message.
std::optional<std::string> ReadDocumentFile(const std::string& path, CDocument& doc);
std::optional<std::string> WriteDocumentFile(const std::string& path, CDocument& doc);
