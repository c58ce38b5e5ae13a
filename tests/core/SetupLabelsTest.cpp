#include <gtest/gtest.h>

#include "core/SetupLabels.h"

namespace {

struct LabelCase {
    const char* what;
    SetupIdentity current;
    SetupIdentity reference;
    const char* currentLabel;
    const char* referenceLabel;
};

class SetupLabelCase : public testing::TestWithParam<LabelCase> {};

TEST_P(SetupLabelCase, NameWhatDiffers) {
    const LabelCase& c = GetParam();
    const SetupLabelPair labels = SetupLabels(c.current, c.reference);
    EXPECT_EQ(labels.current, c.currentLabel) << c.what;
    EXPECT_EQ(labels.reference, c.referenceLabel) << c.what;
    EXPECT_NE(labels.current, labels.reference) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SetupLabelCase,
    testing::Values(
        LabelCase{"different bikes: their names",
                  {"CBR600RR", "cbr.vxm", 16, 43},
                  {"Ninja 250R", "ninja.vxm", 14, 45},
                  "CBR600RR 16/43",
                  "Ninja 250R 14/45"},
        LabelCase{"different bikes on the same sprockets",
                  {"MT-07", "mt07.vxm", 16, 43},
                  {"XSR700", "xsr.vxm", 16, 43},
                  "MT-07",
                  "XSR700"},
        LabelCase{"the same bike on other sprockets: files and teeth",
                  {"Kawasaki Ninja 250R", "ninja.vxm", 14, 45},
                  {"Kawasaki Ninja 250R", "ninja-46.vxm", 14, 46},
                  "Kawasaki Ninja 250R (ninja.vxm) 14/45",
                  "Kawasaki Ninja 250R (ninja-46.vxm) 14/46"},
        LabelCase{"the same bike against its saved version",
                  {"Kawasaki Ninja 250R", "現在", 14, 46},
                  {"Kawasaki Ninja 250R", "保存版", 14, 45},
                  "Kawasaki Ninja 250R (現在) 14/46",
                  "Kawasaki Ninja 250R (保存版) 14/45"},
        LabelCase{
            "no names: the sources", {"", "a.vxm", 0, 0}, {"", "b.vxm", 0, 0}, "a.vxm", "b.vxm"}));

} // namespace
