/*
 * Pins down the gearing file codec byte by byte. WriteGearingFile must produce, and
 * ReadGearingFile must accept, 120 bytes holding fifteen doubles, least significant byte first, in
 * the order of kVehicleSpecNumberFields, followed by the vehicle name. The name has a one-byte
 * length, or 0xFF and a 16-bit count, or 0xFF, 0xFFFF and a 32-bit count. It is stored as CP932
 * bytes, or as UTF-16 units after the bytes FF FE FF when CP932 cannot hold it exactly. Tables
 * list the written forms, forms only a reader must accept, and inputs rejected with unexpectedEnd
 * or badFormat.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "document/GearingFile.h"

#include "support/CaseName.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The fifteen numbers of a record whose numbers are all +0.0: the first 120 bytes of most
// cases below, which differ only in what follows them.
Bytes ZeroNumbers() {
    return Bytes(120, 0x00);
}

// Takes head by value, so callers can pass temporaries and get back a new vector.
Bytes Concat(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Returns the part after the 120 bytes of numbers: the length prefix, any wide marker, and the
// name.
Bytes NameTail(const VehicleSpec& record) {
    const Bytes file = WriteGearingFile(record);
    return Bytes(file.begin() + 120, file.end());
}

VehicleSpec Named(std::string name) {
    VehicleSpec record;
    record.m_vehicleName = std::move(name);
    return record;
}

// On a read error it records a failure and returns a default record, so the test still runs and
// reports its later checks.
VehicleSpec ReadOk(const Bytes& bytes) {
    const auto result = ReadGearingFile(bytes);
    if (!std::holds_alternative<VehicleSpec>(result)) {
        ADD_FAILURE() << "the bytes did not read";
        return {};
    }
    return std::get<VehicleSpec>(result);
}

// Gear 1.0 as an IEEE double is 0x3FF0000000000000, stored low byte first. The name ABC takes a
// count byte of 3 and three ASCII bytes, so the file is 120 + 1 + 3 = 124 bytes.
TEST(GearingFile, WorkedExampleIsExactly124Bytes) {
    VehicleSpec record;
    record.m_gear1 = 1.0;
    record.m_vehicleName = "ABC";

    Bytes expected = ZeroNumbers();
    const std::uint8_t one[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    std::memcpy(expected.data(), one, 8);
    expected.insert(expected.end(), {0x03, 0x41, 0x42, 0x43});

    EXPECT_EQ(WriteGearingFile(record), expected);

    const VehicleSpec read = ReadOk(expected);
    EXPECT_EQ(read.m_gear1, 1.0);
    // Compared by bit pattern, because EXPECT_EQ on doubles would treat -0.0 as equal to +0.0.
    for (const auto& field : kVehicleSpecNumberFields) {
        if (field.member != &VehicleSpec::m_gear1) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read.*field.member), 0u) << field.name;
        }
    }
    EXPECT_EQ(read.m_vehicleName, "ABC");
}

TEST(GearingFile, NumbersStandInRecordOrderLeastSignificantByteFirst) {
    VehicleSpec record;
    record.m_revLimit = 12000.0;
    const Bytes file = WriteGearingFile(record);
    // 88 = 8 × 11, so m_revLimit is the twelfth number. 12000.0 is 0x40C7700000000000, written low
    // byte first.
    const Bytes at88(file.begin() + 88, file.begin() + 96);
    EXPECT_EQ(at88, (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x70, 0xC7, 0x40}));

    // Each field has its own slot: a distinct value per field lands at 8 * index.
    for (std::size_t i = 0; i < kVehicleSpecNumberFields.size(); ++i)
        record.*kVehicleSpecNumberFields[i].member = static_cast<double>(i + 1);
    const Bytes all = WriteGearingFile(record);
    for (std::size_t i = 0; i < kVehicleSpecNumberFields.size(); ++i) {
        double value;
        std::memcpy(&value, all.data() + 8 * i, 8);
        EXPECT_EQ(value, static_cast<double>(i + 1)) << kVehicleSpecNumberFields[i].name;
    }
    // m_driveTeeth reads back as 15, which puts it at index 14, the last of the fifteen slots.
    EXPECT_EQ(ReadOk(all).m_driveTeeth, 15.0);
}

// Any bit pattern, in any slot, passes unchanged both ways.
class NumberBitPattern : public testing::TestWithParam<std::uint64_t> {};

TEST_P(NumberBitPattern, PassesUnchangedInEveryField) {
    const std::uint64_t bits = GetParam();
    for (const auto& field : kVehicleSpecNumberFields) {
        VehicleSpec record;
        // bit_cast sets the exact pattern, so NaN payloads and signs are not altered by a numeric
        // conversion.
        record.*field.member = std::bit_cast<double>(bits);
        const Bytes file = WriteGearingFile(record);
        // The field's index is its distance from the start of the table, and its slot starts 8
        // bytes per index into the file.
        const auto offset = static_cast<std::size_t>(&field - kVehicleSpecNumberFields.data()) * 8;
        // The bytes are assembled low byte first, so this check does not depend on the host's byte
        // order.
        std::uint64_t stored = 0;
        for (int i = 0; i < 8; ++i)
            stored |= std::uint64_t{file[offset + i]} << (8 * i);
        EXPECT_EQ(stored, bits) << field.name;
        // Compared as bits, because a NaN never compares equal as a double.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadOk(file).*field.member), bits) << field.name;
    }
}

INSTANTIATE_TEST_SUITE_P(GearingFile, NumberBitPattern,
                         testing::Values(0x8000000000000000u,   // negative zero
                                         0x7FF0000000000000u,   // +infinity
                                         0xFFF0000000000000u,   // -infinity
                                         0x7FF8000000000000u,   // quiet NaN
                                         0xFFF8DEADBEEF0001u,   // negative NaN with payload
                                         0x7FF0000000000001u,   // signalling NaN
                                         0x0000000000000001u,   // smallest subnormal
                                         0x7FEFFFFFFFFFFFFFu)); // largest finite

struct PrefixCase {
    std::size_t nameLength;
    Bytes prefix;
};

class NameLengthPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(NameLengthPrefix, IsWrittenInTheShortestFormThatHoldsIt) {
    const auto& [length, prefix] = GetParam();
    const Bytes file = WriteGearingFile(Named(std::string(length, 'x')));
    // The file is the numbers, the prefix and one byte per ASCII character, with no terminator or
    // padding.
    ASSERT_EQ(file.size(), 120 + prefix.size() + length);
    EXPECT_EQ(Bytes(file.begin() + 120, file.begin() + 120 + prefix.size()), prefix);
    EXPECT_EQ(ReadOk(file).m_vehicleName.size(), length);
}

// 254 is the most a single byte holds, because 0xFF escapes to a 16-bit count: 255 becomes FF FF
// 00, and 300 (0x012C) becomes FF 2C 01. The 16-bit form stops at 65533, because 0xFFFE there is
// the wide marker and 0xFFFF escapes again. So 65534 takes FF FF FF and the 32-bit count FE FF 00
// 00.
INSTANTIATE_TEST_SUITE_P(
    GearingFile, NameLengthPrefix,
    testing::Values(PrefixCase{0, {0x00}}, PrefixCase{3, {0x03}}, PrefixCase{254, {0xFE}},
                    PrefixCase{255, {0xFF, 0xFF, 0x00}}, PrefixCase{300, {0xFF, 0x2C, 0x01}},
                    PrefixCase{65533, {0xFF, 0xFD, 0xFF}},
                    PrefixCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}}));

struct NameBytesCase {
    const char* what;
    std::string name; // UTF-8
    Bytes tail;       // the bytes after the numbers
};

// Names written and read back through the same bytes: CP932 where CP932 holds the name,
// the wide form where it would lose a character.
class NameEncoding : public testing::TestWithParam<NameBytesCase> {};

TEST_P(NameEncoding, WritesTheseBytesAndReadsThemBack) {
    const auto& c = GetParam();
    // Checked both ways: the bytes the writer makes, and the name the reader gets from those same
    // bytes after zero numbers.
    EXPECT_EQ(NameTail(Named(c.name)), c.tail);
    EXPECT_EQ(ReadOk(Concat(ZeroNumbers(), c.tail)).m_vehicleName, c.name);
}

// A narrow count is in CP932 bytes, so 車 counts 2 and each half-width katakana counts 1. The wide
// form is FF FE FF, a count of UTF-16 units, and the units low byte first. The emoji becomes the
// surrogate pair D83D DE00, and the Hangul syllable becomes U+D55C.
INSTANTIATE_TEST_SUITE_P(
    GearingFile, NameEncoding,
    testing::Values(
        NameBytesCase{"double-byte kanji counts two", "車", {0x02, 0x8E, 0xD4}},
        NameBytesCase{"half-width katakana counts one", "ｾﾛｰ", {0x03, 0xBE, 0xDB, 0xB0}},
        NameBytesCase{"mixed", "Z900 車", {0x07, 'Z', '9', '0', '0', ' ', 0x8E, 0xD4}},
        NameBytesCase{"backslash is the single byte 5C", "A\\B", {0x03, 'A', 0x5C, 'B'}},
        NameBytesCase{"an emoji takes the wide form",
                      "A😀",
                      {0xFF, 0xFE, 0xFF, 0x03, 'A', 0x00, 0x3D, 0xD8, 0x00, 0xDE}},
        NameBytesCase{
            "a Hangul syllable takes the wide form", "한", {0xFF, 0xFE, 0xFF, 0x01, 0x5C, 0xD5}},
        // CP932 stores the yen sign as 5C, which reads back as a backslash.
        NameBytesCase{
            "a character CP932 reads back as another", "¥", {0xFF, 0xFE, 0xFF, 0x01, 0xA5, 0x00}}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(GearingFile, WideNameOfMoreThan254UnitsUsesTheLongerCount) {
    std::string name = "😀";
    for (int i = 0; i < 300; ++i)
        name += "한";
    const Bytes tail = NameTail(Named(name)); // 302 units
    // The emoji is two units and each 한 is one, making 302 units (0x012E). That is too many for
    // one byte, so the count is FF followed by 2E 01, and each unit takes 2 bytes.
    EXPECT_EQ(Bytes(tail.begin(), tail.begin() + 6), (Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0x2E, 0x01}));
    EXPECT_EQ(tail.size(), 6u + 2 * 302);
    EXPECT_EQ(ReadOk(Concat(ZeroNumbers(), tail)).m_vehicleName, name);
}

struct ReadCase {
    const char* what;
    Bytes tail;
    std::string name;
};

// Forms a reader must accept though this writer does not produce them.
class AcceptedName : public testing::TestWithParam<ReadCase> {};

TEST_P(AcceptedName, ReadsAs) {
    EXPECT_EQ(ReadOk(Concat(ZeroNumbers(), GetParam().tail)).m_vehicleName, GetParam().name);
}

// Readers must accept long length forms for short names, a wide name cut at its first zero unit,
// trailing bytes, and names of exactly 64 KiB. A lone surrogate, or bytes forming no CP932
// character, become U+FFFD: 0x80 gives one, and the pair 85 40 gives another.
INSTANTIATE_TEST_SUITE_P(
    GearingFile, AcceptedName,
    testing::Values(
        ReadCase{"16-bit length", {0xFF, 0x03, 0x00, 'A', 'B', 'C'}, "ABC"},
        ReadCase{"32-bit length", {0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 'A', 'B', 'C'}, "ABC"},
        ReadCase{"wide", {0xFF, 0xFE, 0xFF, 0x02, 'A', 0x00, 'B', 0x00}, "AB"},
        ReadCase{"wide ends at its first zero unit",
                 {0xFF, 0xFE, 0xFF, 0x03, 'A', 0x00, 0x00, 0x00, 'B', 0x00},
                 "A"},
        ReadCase{
            "wide with a 16-bit count", {0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 0xCA, 0x8E}, "車"},
        ReadCase{"wide of length zero", {0xFF, 0xFE, 0xFF, 0x00}, ""},
        ReadCase{"wide with an unpaired surrogate",
                 {0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 'A', 0x00},
                 "\uFFFDA"},
        ReadCase{
            "bytes after the name are ignored", {0x03, 'A', 'B', 'C', 0xFF, 0xFE, 0x00}, "ABC"},
        ReadCase{"a name of exactly 64 KiB",
                 Concat({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}, Bytes(64 * 1024, 'A')),
                 std::string(64 * 1024, 'A')},
        ReadCase{"bytes that are no CP932 character become U+FFFD",
                 {0x04, 'A', 0x80, 0x85, 0x40},
                 "A\uFFFD\uFFFD"},
        ReadCase{"a lead byte at the end of the name", {0x02, 'A', 0x8E}, "A\uFFFD"}),
    [](const auto& info) { return CaseName(info.param.what); });

struct BadCase {
    const char* what;
    Bytes bytes;
    GearingFileError error;
};

class RejectedFile : public testing::TestWithParam<BadCase> {};

TEST_P(RejectedFile, FailsWith) {
    const auto result = ReadGearingFile(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<GearingFileError>(result)) << GetParam().what;
    EXPECT_EQ(std::get<GearingFileError>(result), GetParam().error) << GetParam().what;
}

// Shorthand for the cases that run out of bytes.
constexpr auto kEnd = GearingFileError::unexpectedEnd;

// Running out of bytes anywhere is unexpectedEnd, even under an announced length of 0xFFFFFFFF
// bytes or units. A name over 64 KiB is badFormat even when every byte is present: here 65537
// bytes, or 32769 wide units (65538 bytes). A second wide marker is also badFormat.
INSTANTIATE_TEST_SUITE_P(
    GearingFile, RejectedFile,
    testing::Values(
        BadCase{"inside a number", Bytes(119, 0x00), kEnd},
        BadCase{"all numbers, no length", ZeroNumbers(), kEnd},
        BadCase{"inside the 16-bit length", Concat(ZeroNumbers(), {0xFF, 0x03}), kEnd},
        BadCase{"inside the 32-bit length", Concat(ZeroNumbers(), {0xFF, 0xFF, 0xFF, 0x03}), kEnd},
        BadCase{"inside the name", Concat(ZeroNumbers(), {0x03, 'A', 'B'}), kEnd},
        BadCase{"inside the wide count", Concat(ZeroNumbers(), {0xFF, 0xFE, 0xFF}), kEnd},
        BadCase{"inside the wide text", Concat(ZeroNumbers(), {0xFF, 0xFE, 0xFF, 0x02, 'A', 0x00}),
                kEnd},
        BadCase{"a 4 GB name in a 130-byte file",
                Concat(ZeroNumbers(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'A', 'B', 'C'}),
                kEnd},
        BadCase{"a wide name of 4 G units",
                Concat(ZeroNumbers(), {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
                kEnd},
        BadCase{"a name of 64 KiB and one byte that the file holds",
                Concat(ZeroNumbers(), Concat({0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x01, 0x00},
                                             Bytes(64 * 1024 + 1, 'A'))),
                GearingFileError::badFormat},
        BadCase{"a wide name of 32 Ki units and one that the file holds",
                Concat(ZeroNumbers(),
                       Concat({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x80, 0x00, 0x00},
                              Bytes(64 * 1024 + 2, 'A'))),
                GearingFileError::badFormat},
        BadCase{"a wide marker twice",
                Concat(ZeroNumbers(), {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}),
                GearingFileError::badFormat}),
    [](const auto& info) { return CaseName(info.param.what); });

} // namespace
