#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "framework/CommandEntry.h"
#include "framework/CommandIds.h"

namespace {

// A target with one plain command and one whose menu item follows a flag.
struct Lamp {
    int switched = 0;
    bool on = false;
};

constexpr CommandEntry<Lamp> kLampCommands[] = {
    {.id = 10,
     .menuText = "Switch",
     .keys = {CtrlKey('L')},
     .handle = [](Lamp& lamp) { ++lamp.switched; }},
    {.id = 11,
     .checkMark = true,
     .handle = [](Lamp& lamp) { lamp.on = !lamp.on; },
     .update = [](Lamp& lamp, CommandState& state) { state.checked = lamp.on; }},
};

// Up to three tables; those a case does not name stay empty.
struct IdCase {
    const char* name;
    std::array<std::vector<int>, 3> tables;
    bool distinct;
};

class CommandIdsAreDistinctTest : public testing::TestWithParam<IdCase> {};

TEST_P(CommandIdsAreDistinctTest, RefusesAnIdTwiceWithinOrAcrossTables) {
    const auto& tables = GetParam().tables;
    EXPECT_EQ(CommandIdsAreDistinct({tables[0], tables[1], tables[2]}), GetParam().distinct);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandIdsAreDistinctTest,
    testing::Values(IdCase{"AllDistinct", {{{1, 2}, {3}, {4, 5}}}, true},
                    IdCase{"OneTable", {{{1, 2}}}, true},
                    IdCase{"TwiceInOneTable", {{{1, 2, 1}}}, false},
                    IdCase{"TwiceInTheLastTable", {{{1}, {2, 3, 3}}}, false},
                    IdCase{"SharedByTwoTables", {{{1, 2}, {3, 2}}}, false},
                    IdCase{"SharedByTheFirstAndTheThird", {{{7}, {8}, {9, 7}}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandEntryTest, IdsAndFacesFollowTheTablesOrder) {
    constexpr auto ids = CommandIdsOf(kLampCommands);
    static_assert(ids == std::array{10, 11});
    constexpr auto faces = CommandFacesOf(kLampCommands);
    static_assert(faces[0].keys[0].key == 'L' && faces[0].keys[0].ctrl &&
                  faces[0].keys[1].key == 0);
    static_assert(faces[1].checkMark && !faces[1].menuText && !faces[1].grayed);
    EXPECT_STREQ(faces[0].menuText, "Switch");
}

TEST(CommandEntryTest, AnEntryWithoutAHandlerIsRefused) {
    static_assert(EveryCommandHasAHandler(kLampCommands));
    constexpr CommandEntry<Lamp> unserved[] = {{.id = 12, .menuText = "Dim"}};
    EXPECT_FALSE(EveryCommandHasAHandler(unserved));
}

TEST(CommandEntryTest, TheFilledTableRunsTheHandlersOnItsTargetAndAsksItsUpdateRule) {
    Lamp lamp;
    CommandTable table;
    FillCommandTable<Lamp>(table, lamp, kLampCommands);
    EXPECT_EQ(table.Ids(), (std::vector<int>{10, 11}));

    (*table.FindHandler(10))();
    (*table.FindHandler(11))();
    EXPECT_EQ(lamp.switched, 1);
    EXPECT_TRUE(lamp.on);

    // Without an update rule the item keeps what it shows.
    EXPECT_EQ(table.FindUpdate(10), nullptr);
    CommandState state;
    (*table.FindUpdate(11))(state);
    EXPECT_EQ(state.checked, true);
    lamp.on = false;
    (*table.FindUpdate(11))(state);
    EXPECT_EQ(state.checked, false);
}

} // namespace
