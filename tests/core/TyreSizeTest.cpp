#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "core/TyreSize.h"

namespace {

struct TyreCase {
    const char* printed;
    double widthMm;
    double aspect;
    double rim;
    bool assumed;
    double diameterMm; // rim · 25.4 + 2 · width · aspect
};

const TyreCase kTaken[] = {
    {"180/55ZR17", 180, 55, 17, false, 629.8}, // 431.8 + 198
    {"180/55 ZR17 73W", 180, 55, 17, false, 629.8},
    {"180/55zr17", 180, 55, 17, false, 629.8},
    {"120/70-17", 120, 70, 17, false, 599.8}, // 431.8 + 168
    {"130/90-16", 130, 90, 16, false, 640.4}, // 406.4 + 234
    {"110/80R19", 110, 80, 19, false, 658.6}, // 482.6 + 176
    {"110/80 R19 59V", 110, 80, 19, false, 658.6},
    {"4.00-18", 101.6, 100, 18, true, 660.4}, // 457.2 + 2 · 101.6
    {"3.50-18", 88.9, 100, 18, true, 635.0},  // 457.2 + 2 · 88.9
};

TEST(TyreSize, PrintedSizesGiveDiameterAndCircumferenceWithTruePi) {
    for (const TyreCase& c : kTaken) {
        SCOPED_TRACE(c.printed);
        const auto size = TyreSize::Parse(c.printed);
        ASSERT_TRUE(size);
        EXPECT_NEAR(size->widthMm, c.widthMm, 1e-9);
        EXPECT_EQ(size->aspectPercent, c.aspect);
        EXPECT_EQ(size->rimInch, c.rim);
        EXPECT_EQ(size->aspectAssumed, c.assumed);
        EXPECT_NEAR(size->OuterDiameterMm(), c.diameterMm, 1e-9);
        EXPECT_NEAR(size->CircumferenceMm(), std::numbers::pi * c.diameterMm, 1e-9);
    }
}

TEST(TyreSize, AnythingElseIsRefusedWithTheFormsItTakes) {
    for (const char* printed :
         {"", "180/55", "180-55-17", "180/55Z17", "180/55 17", "180/55ZR", "4.0-18", "4-18",
          "4.00R18", "180/55ZR17 73", "180/55ZR17 W", "180/55ZR17 ", " 180/55ZR17", "abc",
          "180/0ZR17", "180/55ZR0", "1000/55ZR17", "180/55ZR17 73W extra", "180/55-17\n"}) {
        EXPECT_FALSE(TyreSize::Parse(printed)) << printed;
    }
    const std::string message = TyreSize::RefusalMessage();
    for (const char* form : {"180/55ZR17", "180/55 ZR17 73W", "120/70-17", "110/80R19", "4.00-18"})
        EXPECT_NE(message.find(form), std::string::npos) << form;
}

} // namespace
