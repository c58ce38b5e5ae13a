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
    // As sidewalls print them: M/C, the load and speed in brackets or not, TL/TT, B for
    // bias-belted, a space inside the construction mark.
    {"180/55ZR17 M/C (73W)", 180, 55, 17, false, 629.8},
    {"180/55 ZR17 M/C (73W) TL", 180, 55, 17, false, 629.8},
    {"120/70ZR17M/C 58W", 120, 70, 17, false, 599.8},
    {"180/55 ZR 17", 180, 55, 17, false, 629.8},
    {"190/50R17 73W TL", 190, 50, 17, false, 621.8}, // 431.8 + 190
    {"130/80-17 65H", 130, 80, 17, false, 639.8},    // 431.8 + 208
    {"110/90-18 61S TT", 110, 90, 18, false, 655.2}, // 457.2 + 198
    {"3.00-21 51P", 76.2, 100, 21, true, 685.8},     // 533.4 + 2 · 76.2
    {"140/70B17", 140, 70, 17, false, 627.8},        // 431.8 + 196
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
    for (const char* printed : {"",
                                "180/55",
                                "180-55-17",
                                "180/55Z17",
                                "180/55 17",
                                "180/55ZR",
                                "4.0-18",
                                "4-18",
                                "4.00R18",
                                "180/55ZR17 73",
                                "180/55ZR17 W",
                                "180/55ZR17 ",
                                " 180/55ZR17",
                                "abc",
                                "180/0ZR17",
                                "180/55ZR0",
                                "1000/55ZR17",
                                "180/55ZR17 73W extra",
                                "180/55-17\n",
                                "0.00-18",
                                "180/55ZR17 (73W",
                                "180/55ZR17 M/C73W",
                                "180/55ZR17 TLX"}) {
        EXPECT_FALSE(TyreSize::Parse(printed)) << printed;
    }
    const std::string message = TyreSize::RefusalMessage();
    for (const char* form : {"180/55ZR17", "180/55 ZR17 73W", "120/70-17", "110/80R19", "4.00-18"})
        EXPECT_NE(message.find(form), std::string::npos) << form;
}

struct RefusalCase {
    const char* printed;
    const char* named; // what the message points at
};

TEST(TyreSize, RefusalNamesThePartItCouldNotRead) {
    const RefusalCase cases[] = {
        {"180/55Z17", "「Z17」"},
        {"180/55 17", "「17」"},
        {"180/55ZR17 73", "「73」"},
        {"180/55ZR17 M/C (73W) TX", "「TX」"},
        {"180/55ZR17 73W extra", "「extra」"},
        {"180/0ZR17", "「0ZR17」"},
        {"4.00R18", "「R18」"},
        {"180/55ZR", "リム径"},
        {"180/55-17\n", "「\\n」"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_FALSE(TyreSize::Parse(c.printed));
        const std::string message = TyreSize::RefusalMessage(c.printed);
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_NE(message.find("180/55ZR17"), std::string::npos) << message;
    }
}

} // namespace
