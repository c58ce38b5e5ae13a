#include <gtest/gtest.h>

#include "core/GearAnalysis.h"
#include "core/SetupList.h"
#include "support/ExampleVehicles.h"

namespace {

// The example bike (15/45, 197.8 km/h at 10000 rpm) open as /bikes/x.vxm, named "X".
SetupList OpenExample(const BikeExtras& extras = {}) {
    VehicleSpec record = ExampleBike();
    record.m_vehicleName = "X";
    SetupList list;
    list.FollowCurrent(record, extras, "/bikes/x.vxm");
    return list;
}

BikeExtras WithTorque(double newtonMetres) {
    BikeExtras extras;
    PerformanceInputs inputs;
    inputs.torque = *TorqueCurve::FromPoints({{3000, newtonMetres}, {9000, newtonMetres}});
    extras.performance = inputs;
    return extras;
}

double TopSpeed(const SetupList& list, std::size_t index, bool rollout = false) {
    return AnalyseGearing(list.RecordToAnalyse(index, rollout)).rows.back().speedAtLimitKmh;
}

TEST(SetupList, TheOpenBikeStaysFirstAndAtMostFiveMoreFollowInTheRidersOrder) {
    SetupList list = OpenExample();
    EXPECT_TRUE(list.TogglePair({15, 43}));
    EXPECT_TRUE(list.AddFile("/bikes/y.vxm", ExampleBike(), {}));
    EXPECT_TRUE(list.SetSaved("/bikes/x.vxm", ExampleBike()));
    list.Move(3, -1);
    EXPECT_EQ(list.At(2).source, SetupSource::Saved);
    EXPECT_EQ(list.At(3).source, SetupSource::File);
    list.Move(1, -1); // the open bike never moves
    EXPECT_EQ(list.At(0).source, SetupSource::Current);
    EXPECT_TRUE(list.TogglePair({15, 44}));
    EXPECT_TRUE(list.TogglePair({15, 46}));
    EXPECT_TRUE(list.Full());
    EXPECT_FALSE(list.TogglePair({15, 47}));
    EXPECT_FALSE(list.AddFile("/bikes/z.vxm", ExampleBike(), {}));
    list.SetShown(2, false);
    EXPECT_EQ(list.ShownIndexes(), (std::vector<std::size_t>{0, 1, 3, 4, 5}));
    list.Remove(0);
    EXPECT_EQ(list.Count(), 6u);
    list.ClearOthers();
    EXPECT_EQ(list.Count(), 1u);
}

TEST(SetupList, ASecondClickOnAPairTakesItOut) {
    SetupList list = OpenExample();
    list.TogglePair({15, 43});
    ASSERT_TRUE(list.FindPair({15, 43}));
    list.TogglePair({15, 43});
    EXPECT_FALSE(list.FindPair({15, 43}));
    EXPECT_EQ(list.Count(), 1u);
}

// 15/43 against 15/45: 45/43 of the speed, +4.7 %; the pair follows the open bike's edits.
TEST(SetupList, APairIsTheOpenBikeOnItsTeethAndFollowsIt) {
    SetupList list = OpenExample();
    list.TogglePair({15, 43});
    EXPECT_NEAR(TopSpeed(list, 1) / TopSpeed(list, 0), 45.0 / 43.0, 1e-12);
    VehicleSpec edited = ExampleBike();
    edited.m_revLimit = 12000;
    list.FollowCurrent(edited, {}, "/bikes/x.vxm");
    EXPECT_EQ(list.At(1).record.m_revLimit, 12000);
    EXPECT_EQ(list.At(1).record.m_drivenTeeth, 43);
    EXPECT_NEAR(list.At(1).record.m_secondaryRatio, 43.0 / 15.0, 1e-12);
}

// A 2000 mm roll-out: 10000 rpm / 2 / 3 * 0.002 km * 60 = 200.0 km/h on 15/45, and on 15/43
// 10000 / 2 / (43/15) * 0.002 * 60 = 209.30 km/h: the pair rolls on the same tyre.
TEST(SetupList, TheMeasuredRolloutAppliesToEverySetupOnTheSameTyre) {
    BikeExtras extras;
    extras.tyreRolloutMm = 2000;
    SetupList list = OpenExample(extras);
    list.TogglePair({15, 43});
    VehicleSpec otherTyre = ExampleBike();
    otherTyre.m_aspectRatio = 60;
    list.SetSaved("/bikes/x.vxm", otherTyre);
    list.AddFile("/bikes/y.vxm", ExampleBike(), {}); // no roll-out of its own
    EXPECT_NEAR(TopSpeed(list, 0, true), 200.0, 1e-9);
    EXPECT_NEAR(TopSpeed(list, 1, true), 10000.0 / 2 / (43.0 / 15.0) * 0.002 * 60, 1e-9);
    EXPECT_NEAR(TopSpeed(list, 2, true), TopSpeed(list, 2, false), 1e-12) << "another tyre";
    EXPECT_NEAR(TopSpeed(list, 3, true), TopSpeed(list, 3, false), 1e-12) << "another bike";
    EXPECT_NEAR(TopSpeed(list, 1, false) / TopSpeed(list, 0, false), 45.0 / 43.0, 1e-12);
}

TEST(SetupList, ARolloutNoTyreHasIsNotRolledOn) {
    BikeExtras extras;
    extras.tyreRolloutMm = 20; // typed in centimetres, say
    SetupList list = OpenExample(extras);
    EXPECT_NEAR(TopSpeed(list, 0, true), TopSpeed(list, 0, false), 1e-12);
}

TEST(SetupList, AFileKeepsItsOwnExtrasWhileSavedVersionAndPairsTakeTheOpenBikes) {
    SetupList list = OpenExample(WithTorque(60));
    list.AddFile("/bikes/cbr.vxm", ExampleBike(), WithTorque(40));
    list.AddFile("/bikes/bare.vxm", ExampleBike(), {}, "bare.vxm.json: not JSON");
    list.SetSaved("/bikes/x.vxm", ExampleBike());
    list.TogglePair({16, 45});
    EXPECT_EQ(list.At(1).extras.performance->torque.Points()[0].torqueNm, 40);
    EXPECT_FALSE(list.At(2).extras.performance) << "never the open bike's engine";
    EXPECT_EQ(list.At(2).extrasProblem, "bare.vxm.json: not JSON");
    EXPECT_EQ(list.At(3).extras.performance->torque.Points()[0].torqueNm, 60);
    EXPECT_EQ(list.At(4).extras.performance->torque.Points()[0].torqueNm, 60);
    list.FollowCurrent(ExampleBike(), WithTorque(70), "/bikes/x.vxm");
    EXPECT_EQ(list.At(1).extras.performance->torque.Points()[0].torqueNm, 40);
    EXPECT_EQ(list.At(4).extras.performance->torque.Points()[0].torqueNm, 70);
}

struct LabelsCase {
    const char* what;
    std::vector<std::string> expected;
    void (*build)(SetupList&);
};

class SetupListLabels : public testing::TestWithParam<LabelsCase> {};

TEST_P(SetupListLabels, SayWhatDiffers) {
    SetupList list = OpenExample();
    GetParam().build(list);
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < list.Count(); ++i)
        all.push_back(i);
    EXPECT_EQ(list.Labels(all), GetParam().expected) << GetParam().what;
}

VehicleSpec Named(const char* name, double drivenTeeth = 45) {
    VehicleSpec record = ExampleBike();
    record.m_vehicleName = name;
    record.m_drivenTeeth = drivenTeeth;
    return record;
}

INSTANTIATE_TEST_SUITE_P(
    Setups, SetupListLabels,
    testing::Values(LabelsCase{"another bike: names alone",
                               {"X", "Y"},
                               [](SetupList& l) { l.AddFile("/b/y.vxm", Named("Y"), {}); }},
                    LabelsCase{"equal names: each one's file",
                               {"X (x.vxm)", "X (y.vxm)", "Z"},
                               [](SetupList& l) {
                                   l.AddFile("/b/y.vxm", Named("X"), {});
                                   l.AddFile("/b/z.vxm", Named("Z"), {});
                               }},
                    LabelsCase{"saved version and pairs: current, saved, teeth for all",
                               {"X (現在) 15/45", "X (保存版) 15/46", "X (選んだ組み合わせ) 15/43",
                                "X (選んだ組み合わせ) 14/45"},
                               [](SetupList& l) {
                                   l.SetSaved("/bikes/x.vxm", Named("X", 46));
                                   l.TogglePair({15, 43});
                                   l.TogglePair({14, 45});
                               }}));

} // namespace
