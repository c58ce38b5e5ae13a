#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "framework/CDiskFile.h"
#include "framework/MappedFile.h"
#include "support/TempFolder.h"

namespace {

std::string WriteText(const TempFolder& dir, const std::string& name, const std::string& text) {
    const std::string path = dir / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(MappedFile, HoldsTheFilesBytesAfterTheFileIsClosedAndWhenMoved) {
    TempFolder dir;
    std::string text = "time,speed\n0.0,12.5\n";
    text += '\0';
    text += "\xff end";
    const std::string path = WriteText(dir, "log.csv", text);
    auto file = std::make_unique<CDiskFile>();
    file->OpenForReading(path);
    MappedFile mapped(*file, text.size(), path);
    file.reset();
    EXPECT_EQ(mapped.Bytes(), text);

    MappedFile moved(std::move(mapped));
    EXPECT_EQ(moved.Bytes(), text);
    EXPECT_TRUE(mapped.Bytes().empty()); // NOLINT(bugprone-use-after-move): what a move leaves
}

TEST(MappedFile, AnEmptyFileHoldsNothing) {
    TempFolder dir;
    const std::string path = WriteText(dir, "empty.csv", "");
    CDiskFile file;
    file.OpenForReading(path);
    EXPECT_TRUE(MappedFile(file, 0, path).Bytes().empty());
}

} // namespace
