#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ride/LogLines.h"

namespace {

std::vector<std::string> Lines(std::string_view bytes) {
    std::vector<std::string> lines;
    LogLines reader(bytes);
    std::string_view line;
    while (reader.Next(line))
        lines.push_back(std::string(line) + "@" + std::to_string(reader.Number()));
    return lines;
}

TEST(LogLines, SplitsAtEveryKindOfLineEndAndNumbersTheLines) {
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"a\nb", {"a@1", "b@2"}},
        {"a\r\nb\r\n", {"a@1", "b@2"}},
        {"a\rb\rc", {"a@1", "b@2", "c@3"}},
        {"a\r\r\nb", {"a@1", "@2", "b@3"}},
        {"\xEF\xBB\xBFx\n\ny", {"x@1", "@2", "y@3"}}, // the byte-order mark is no text
        {"", {}},
        {"\r\n", {"@1"}},
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(Lines(bytes), lines) << bytes;
}

} // namespace
