#include <gtest/gtest.h>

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

} // namespace
