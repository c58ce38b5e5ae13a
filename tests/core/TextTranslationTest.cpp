#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextTranslation.h"

namespace {

TEST(TextTranslation, GivesTheSourceUntilALookupIsInstalledAndWhenItHasNoTranslation) {
    EXPECT_EQ(Translate("Context", "計算"), "計算");
    SetTextLookup([](const char* context, const char* source) {
        return std::string(context) == "Context" && std::string(source) == "計算"
                   ? std::string("Calculate")
                   : std::string();
    });
    EXPECT_EQ(Translate("Context", "計算"), "Calculate");
    EXPECT_EQ(Translate("Other", "計算"), "計算");
    EXPECT_EQ(Translate("Context", "幅"), "幅");
    SetTextLookup({});
    EXPECT_EQ(Translate("Context", "計算"), "計算");
}

struct FillCase {
    const char* text;
    std::vector<std::string> args;
    const char* expected;
};

class FillArgumentsTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillArgumentsTest, ReplacesEachNumberOnceInAnyOrder) {
    const FillCase& c = GetParam();
    std::string result;
    switch (c.args.size()) {
    case 1:
        result = FillArguments(c.text, {c.args[0]});
        break;
    case 2:
        result = FillArguments(c.text, {c.args[0], c.args[1]});
        break;
    default:
        result = FillArguments(c.text, {});
    }
    EXPECT_EQ(result, c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillArgumentsTest,
    testing::Values(
        FillCase{"%1 が見つかりませんでした。", {"/a b"}, "/a b が見つかりませんでした。"},
        FillCase{"%2 before %1", {"one", "two"}, "two before one"},
        FillCase{"%1 and %1", {"x"}, "x and x"}, FillCase{"%1", {"holds %2"}, "holds %2"},
        FillCase{"%3 stays, 100% too, %", {"a", "b"}, "%3 stays, 100% too, %"},
        FillCase{"no markers", {}, "no markers"}));

} // namespace
