/*
 * Splits a document string at each line feed into its fields.
 */
#include "framework/DocTemplateStrings.h"

#include <vector>

DocTemplateStrings DocTemplateStrings::Parse(std::string_view docString) {
    std::vector<std::string> fields;
    for (;;) {
        const auto nl = docString.find('\n');
        fields.emplace_back(docString.substr(0, nl));
        if (nl == std::string_view::npos) {
            break;
        }
        docString.remove_prefix(nl + 1);
    }
    // Padding to seven fields makes missing ones empty; fields past the seventh are dropped.
    fields.resize(7);
    // Only fields 0, 1, 3 and 4 are kept.
    return DocTemplateStrings{fields[0], fields[1], fields[3], fields[4]};
}
