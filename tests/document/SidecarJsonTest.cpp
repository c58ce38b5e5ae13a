#include "document/SidecarJson.h"

#include <string>

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

json Parsed(const std::string& text) {
    auto parsed = SidecarJson::Parse(text, 64);
    EXPECT_TRUE(std::holds_alternative<json>(parsed)) << text;
    return std::holds_alternative<json>(parsed) ? std::get<json>(parsed) : json();
}

SidecarJson::Fault FaultOf(const std::string& text) {
    auto parsed = SidecarJson::Parse(text, 64);
    EXPECT_TRUE(std::holds_alternative<SidecarJson::Fault>(parsed)) << text;
    return std::holds_alternative<SidecarJson::Fault>(parsed) ? std::get<SidecarJson::Fault>(parsed)
                                                              : SidecarJson::Fault{};
}

} // namespace

// The text the sidecar has always been written in, so that a file saved before reads the same.
TEST(SidecarJson, DumpWritesWhatTheLibrarysOwnIndentedDumpWrites) {
    for (const char* text : {R"({})", R"({"a": []})", R"({"b": {}, "a": [1, -2, 3.5, "x\n"]})",
                             R"({"vexmor": 1, "chain": {"links": 112, "pitch_mm": 15.875},
                                 "n": null, "t": true, "deep": [[1, [2, {"k": "ü"}]]]})"}) {
        const json value = json::parse(text);
        EXPECT_EQ(SidecarJson::Dump(value), value.dump(2)) << text;
    }
}

TEST(SidecarJson, NumbersNoDoubleOrIntegerHoldsAreWrittenBackAsWritten) {
    const std::string kept[] = {"98765432109876543210987", "-98765432109876543210987", "1e-400",
                                "18446744073709551616"};
    for (const std::string& number : kept) {
        const json value = Parsed(R"({"x": [)" + number + "]}");
        EXPECT_TRUE(SidecarJson::IsKeptNumber(value.at("x").at(0))) << number;
        EXPECT_EQ(SidecarJson::Dump(value), "{\n  \"x\": [\n    " + number + "\n  ]\n}");
    }
    // The largest integers and ordinary decimals are numbers as before.
    for (const char* number : {"18446744073709551615", "-9223372036854775808", "0.1", "1e300"}) {
        const json value = Parsed(std::string(R"({"x": )") + number + "}");
        EXPECT_TRUE(value.at("x").is_number()) << number;
    }
}

// The fault says where: the key's own place for a key given twice.
TEST(SidecarJson, AKeyGivenTwiceInOneObjectIsAFaultAtItsSecondPlace) {
    const struct {
        std::string text;
        std::size_t offset;
        const char* key;
    } cases[] = {
        {R"({"a": 1, "a": 2})", 9, "a"},
        {R"({"x": {"k": [1, {"k": 1}], "k": 0}})", 27, "k"},
        {"{\"a\": 1,\n \"\\u0061\": 2}", 10, "a"},
        {R"({"a": {"b": 1}, "c": [{"b": 1}, {"b": 2, "z": 1, "b": 3}]})", 49, "b"},
    };
    for (const auto& c : cases) {
        const SidecarJson::Fault fault = FaultOf(c.text);
        EXPECT_EQ(fault.kind, SidecarJson::FaultKind::duplicateKey) << c.text;
        EXPECT_EQ(fault.offset, c.offset) << c.text;
        EXPECT_EQ(fault.key, c.key) << c.text;
    }
    EXPECT_EQ(Parsed(R"({"a": {"a": 1}, "b": {"a": [{"a": 2}]}})").at("b").at("a").size(), 1u);
}

TEST(SidecarJson, OtherFaultsSayWhereTheTextBreaks) {
    EXPECT_EQ(FaultOf("{\"a\": 1e999}").kind, SidecarJson::FaultKind::numberTooLarge);
    const SidecarJson::Fault syntax = FaultOf("{\"a\": 1,}");
    EXPECT_EQ(syntax.kind, SidecarJson::FaultKind::syntax);
    EXPECT_EQ(syntax.offset, 8u);
    auto deep = SidecarJson::Parse("{\"a\": [[[]]]}", 3);
    ASSERT_TRUE(std::holds_alternative<SidecarJson::Fault>(deep));
    EXPECT_EQ(std::get<SidecarJson::Fault>(deep).kind, SidecarJson::FaultKind::tooDeep);
    EXPECT_EQ(std::get<SidecarJson::Fault>(deep).offset, 8u);
}
