#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CompareOptions.h"

namespace {

// One command line's comparison options: what is taken (files as "F:name", pairs as "P:15/43")
// and what is left for the command, or the refusal.
struct Case {
    const char* name;
    std::vector<std::string> args;
    bool accepted;
    std::vector<std::string> taken;
    std::vector<std::string> rest;
};

std::vector<std::string> Taken(const CompareOptions& options) {
    std::vector<std::string> taken;
    for (const CompareOptions::Item& item : options.Items()) {
        taken.push_back(item.pair ? "P:" + std::to_string(item.pair->front) + "/" +
                                        std::to_string(item.pair->rear)
                                  : "F:" + item.file);
    }
    return taken;
}

class CompareOptionsCases : public testing::TestWithParam<Case> {};

TEST_P(CompareOptionsCases, TakesTheSetupsInOrderOrRefusesTheCommandLine) {
    const Case& c = GetParam();
    CompareOptions options;
    std::vector<std::string> rest;
    std::ostringstream err;
    EXPECT_EQ(options.Take(c.args, rest, err), c.accepted) << err.str();
    if (!c.accepted) {
        EXPECT_NE(err.str().find("see vexmor --help"), std::string::npos) << err.str();
        return;
    }
    EXPECT_EQ(Taken(options), c.taken);
    EXPECT_EQ(rest, c.rest);
}

const std::vector<std::string> kFiveOthers = {"--compare", "a.vxm", "--pair",    "15/43",
                                              "--compare", "b.vxm", "--compare", "c.vxm",
                                              "--pair",    "16/45"};

std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompareOptionsCases,
    testing::Values(Case{"none", {"bike.vxm", "--csv"}, true, {}, {"bike.vxm", "--csv"}},
                    Case{"repeated_in_order",
                         {"bike.vxm", "--compare", "a.vxm", "--mph", "--pair", "15/43", "--compare",
                          "b.vxm"},
                         true,
                         {"F:a.vxm", "P:15/43", "F:b.vxm"},
                         {"bike.vxm", "--mph"}},
                    Case{"five_fill_the_list",
                         kFiveOthers,
                         true,
                         {"F:a.vxm", "P:15/43", "F:b.vxm", "F:c.vxm", "P:16/45"},
                         {}},
                    Case{"sixth_compare", With(kFiveOthers, {"--compare", "d.vxm"}), false, {}, {}},
                    Case{"sixth_pair", With(kFiveOthers, {"--pair", "17/45"}), false, {}, {}},
                    Case{"teeth_at_the_limits", {"--pair", "8/100"}, true, {"P:8/100"}, {}},
                    Case{"compare_without_file", {"bike.vxm", "--compare"}, false, {}, {}},
                    Case{"compare_before_a_switch", {"--compare", "--mph"}, false, {}, {}},
                    Case{"pair_without_teeth", {"--pair"}, false, {}, {}},
                    Case{"pair_one_number", {"--pair", "15"}, false, {}, {}},
                    Case{"pair_no_rear", {"--pair", "15/"}, false, {}, {}},
                    Case{"pair_no_front", {"--pair", "/43"}, false, {}, {}},
                    Case{"pair_too_few_teeth", {"--pair", "7/43"}, false, {}, {}},
                    Case{"pair_too_many_teeth", {"--pair", "15/101"}, false, {}, {}},
                    Case{"pair_fraction", {"--pair", "15.5/43"}, false, {}, {}},
                    Case{"pair_trailing_text", {"--pair", "15/43x"}, false, {}, {}},
                    Case{"pair_sign", {"--pair", "+15/43"}, false, {}, {}},
                    Case{"pair_three_numbers", {"--pair", "15/43/2"}, false, {}, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CompareOptionsFiles, ListsOnlyTheComparedFilesForTheOutputsToSpare) {
    CompareOptions options;
    std::vector<std::string> rest;
    std::ostringstream err;
    ASSERT_TRUE(options.Take(kFiveOthers, rest, err));
    EXPECT_EQ(options.Files(), (std::vector<std::string>{"a.vxm", "b.vxm", "c.vxm"}));
}

TEST(CompareOptionsFiles, ComparesOneGearingFileOnly) {
    CompareOptions none, some;
    std::vector<std::string> rest;
    std::ostringstream err;
    ASSERT_TRUE(some.Take(std::vector<std::string>{"--pair", "15/43"}, rest, err));
    EXPECT_TRUE(none.CheckOneFile("--table", 2, err));
    EXPECT_TRUE(some.CheckOneFile("--table", 1, err));
    EXPECT_FALSE(some.CheckOneFile("--table", 2, err));
    EXPECT_NE(err.str().find("--table with --compare or --pair"), std::string::npos) << err.str();
}

} // namespace
