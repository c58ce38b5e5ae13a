#pragma once

#include <string>
#include <string_view>

// The fields of a document template's document string, seven texts separated by line
// feeds: window title, document name, new-file name, filter name, filter extension, file
// type id, file type name. A missing field is empty.
struct DocTemplateStrings {
    std::string windowTitle;     // the frame's title, after the document's
    std::string docName;         // the title of a new document
    std::string filterName;      // the open and save dialogs' filter
    std::string filterExtension; // with its dot; appended on save when a name has none

    static DocTemplateStrings Parse(std::string_view docString);
};
