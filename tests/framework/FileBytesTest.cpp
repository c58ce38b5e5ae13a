#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "framework/CDiskFile.h"
#include "framework/FileBytes.h"
#include "support/TempFolder.h"

namespace {

std::string WriteText(const TempFolder& dir, const std::string& name, const std::string& text) {
    const std::string path = dir / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(FileBytes, HoldsTheFilesBytesAfterTheFileIsClosedAndWhenMoved) {
    TempFolder dir;
    std::string text = "time,speed\n0.0,12.5\n";
    text += '\0';
    text += "\xff end";
    const std::string path = WriteText(dir, "log.csv", text);
    auto file = std::make_unique<CDiskFile>();
    file->OpenForReading(path);
    FileBytes read(*file, text.size(), path);
    file.reset();
    EXPECT_EQ(read.Bytes(), text);

    FileBytes moved(std::move(read));
    EXPECT_EQ(moved.Bytes(), text);
}

TEST(FileBytes, AnEmptyFileHoldsNothing) {
    TempFolder dir;
    const std::string path = WriteText(dir, "empty.csv", "");
    CDiskFile file;
    file.OpenForReading(path);
    EXPECT_TRUE(FileBytes(file, 0, path).Bytes().empty());
}

// A log another program cuts shorter after it was measured: the bytes still there, never a
// fault on the part that went (a mapping of the measured length would take SIGBUS).
TEST(FileBytes, AFileCutShorterAfterItWasMeasuredGivesTheBytesItStillHas) {
    TempFolder dir;
    const std::string path = WriteText(dir, "cut.csv", "time,speed\n0.0,12.5\n");
    CDiskFile file;
    file.OpenForReading(path);
    const std::size_t measured = 64 * 1024; // well past the file's last page
    EXPECT_EQ(FileBytes(file, measured, path).Bytes(), "time,speed\n0.0,12.5\n");
}

} // namespace
