// Placeholder until the gearing-file layer lands; replaced by DocumentFile.cpp.
#include "framework/DocumentFile.h"

std::optional<std::string> ReadDocumentFile(const std::string&, CDocument&) {
    return std::string("not implemented");
}

std::optional<std::string> WriteDocumentFile(const std::string&, CDocument&) {
    return std::string("not implemented");
}
