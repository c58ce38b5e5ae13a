#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/TorqueFileReader.h"
#include "support/CaseName.h"

namespace {

const TorqueCurve* CurveOf(const std::variant<TorqueCurve, TorqueFileError>& read) {
    return std::get_if<TorqueCurve>(&read);
}

struct FormCase {
    const char* what;
    std::string text;
};

class TorqueFileForms : public testing::TestWithParam<FormCase> {};

// Every form holds the same three points: 3000 rpm 45.5 N·m, 6000 rpm 60.25, 9000 rpm 52.
TEST_P(TorqueFileForms, ReadTheSameCurve) {
    const auto read = ReadTorqueFile(GetParam().text);
    const TorqueCurve* curve = CurveOf(read);
    ASSERT_TRUE(curve) << std::get<TorqueFileError>(read).message;
    ASSERT_EQ(curve->Points().size(), 3u);
    const TorquePoint expected[] = {{3000, 45.5}, {6000, 60.25}, {9000, 52}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(curve->Points()[i].rpm, expected[i].rpm);
        EXPECT_DOUBLE_EQ(curve->Points()[i].torqueNm, expected[i].torqueNm);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TorqueFileForms,
    testing::Values(
        FormCase{"comma, point", "3000,45.5\n6000,60.25\n9000,52\n"},
        FormCase{"comma and blanks, header", "RPM, Torque (Nm)\n3000, 45.5\n6000 ,60.25\n9000,52"},
        FormCase{"semicolon, decimal comma", "rpm;Nm\n3000;45,5\n6000;60,25\n9000;52\n"},
        FormCase{"semicolon, point, CRLF", "3000;45.5\r\n6000;60.25\r\n9000;52\r\n"},
        FormCase{"tab, decimal comma", "U/min\tNm\n3000\t45,5\n6000\t60,25\n9000\t52,0\n"},
        FormCase{"tab, point", "3000\t45.5\n6000\t60.25\n9000\t52\n"},
        FormCase{"spaces, point", "  3000   45.5\n6000 60.25\n\n9000    52\n"},
        FormCase{"spaces, decimal comma", "3000 45,5\n6000 60,25\n9000 52\n"},
        FormCase{"two header lines, byte-order mark",
                 "\xEF\xBB\xBFRun 3\nrpm,Nm\n3000,45.5\n6000,60.25\n9000,52\n"},
        // The mark sits right before the first point: left in place, it would spoil that
        // point's rpm and lose it.
        FormCase{"byte-order mark before the first point", "\xEF\xBB\xBF"
                                                           "3000,45.5\n6000,60.25\n9000,52\n"},
        FormCase{"header words only where the points have numbers",
                 "Dyno run 3; 2nd pull\nU/min;Nm\n3000;45,5\n6000;60,25\n9000;52\n"},
        FormCase{"rpm with decimals and a sign", "3000.0;+45,5\n6000,0;60,25\n9000;52\n"}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(TorqueFile, TurnsPowerIntoTorque) {
    const auto read = ReadTorqueFile("rpm,kW\n5000,30\n10000,70\n", TorqueColumn::PowerKw);
    const TorqueCurve* curve = CurveOf(read);
    ASSERT_TRUE(curve);
    EXPECT_NEAR(curve->Points()[0].torqueNm, 57.2958, 1e-4); // 30 kW / 523.6 rad/s
    EXPECT_NEAR(curve->Points()[1].torqueNm, 66.8451, 1e-4);
    const auto ps = ReadTorqueFile("10000;100\n11000;100\n", TorqueColumn::PowerPs);
    EXPECT_NEAR(CurveOf(ps)->Points()[0].torqueNm, 70.2349, 1e-4);
    const auto hp = ReadTorqueFile("10000 100\n11000 100\n", TorqueColumn::PowerHp);
    EXPECT_NEAR(CurveOf(hp)->Points()[0].torqueNm, 71.2091, 1e-4);
}

struct HeaderCase {
    const char* what;
    std::string header;
    double torqueAt10000; // N·m from the value 100 at 10000 rpm
};

class TorqueFileHeaderUnit : public testing::TestWithParam<HeaderCase> {};

TEST_P(TorqueFileHeaderUnit, DecidesWhatTheSecondColumnHolds) {
    const auto read =
        ReadTorqueFile(GetParam().header + "\n10000;100\n11000;100\n", TorqueColumn::FromHeader);
    const TorqueCurve* curve = CurveOf(read);
    ASSERT_TRUE(curve) << std::get<TorqueFileError>(read).message;
    EXPECT_NEAR(curve->Points()[0].torqueNm, GetParam().torqueAt10000, 1e-4);
}

// 100 kW at 10000 rpm is 95.4930 N·m, 100 PS 70.2349, 100 hp 71.2091.
INSTANTIATE_TEST_SUITE_P(
    Headers, TorqueFileHeaderUnit,
    testing::Values(
        HeaderCase{"no header", "", 100}, HeaderCase{"no unit", "Run 3;Power", 100},
        HeaderCase{"Nm", "rpm;Nm", 100}, HeaderCase{"N dot m", "U/min;N·m", 100},
        HeaderCase{"torque word", "RPM;Torque", 100}, HeaderCase{"katakana", "回転数;トルク", 100},
        HeaderCase{"kW", "rpm;Power (kW)", 95.4930}, HeaderCase{"KW upper case", "RPM;KW", 95.4930},
        HeaderCase{"PS", "U/min;Leistung [PS]", 70.2349}, HeaderCase{"CV", "tr/min;CV", 70.2349},
        HeaderCase{"hp", "rpm;hp", 71.2091}, HeaderCase{"whp", "RPM;WHP", 71.2091},
        HeaderCase{"unit repeated on two lines", "Units: kW\nrpm;kW", 95.4930},
        HeaderCase{"unit inside a word is no unit", "rpm;chpower;skw", 100},
        // 1 lb·ft = 4.4482216152605 N × 0.3048 m = 1.3558179 N·m; 1 kgf·m = 9.80665 N·m.
        HeaderCase{"lb dash ft", "rpm;Torque (lb-ft)", 135.58179},
        HeaderCase{"ft dot lb", "RPM;ft·lb", 135.58179},
        HeaderCase{"lbf dot ft", "rpm;lbf.ft", 135.58179},
        HeaderCase{"ft lbs", "rpm;ft-lbs", 135.58179},
        HeaderCase{"kgf dot m", "回転数;トルク (kgf·m)", 980.665},
        HeaderCase{"kg dash m", "rpm;kg-m", 980.665}, HeaderCase{"kgm", "rpm;kgm", 980.665}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(TorqueFile, HeaderNamingTwoUnitsIsRefusedAtTheSecond) {
    const auto read = ReadTorqueFile("Dyno run\nrpm;hp\nTorque in Nm\n10000;100\n11000;100\n",
                                     TorqueColumn::FromHeader);
    const auto* error = std::get_if<TorqueFileError>(&read);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 3u);
    EXPECT_NE(error->message.find("3行目"), std::string::npos) << error->message;
}

// A file of several columns: the torque column, else the power column, each read in its unit.
struct ColumnsCase {
    const char* what;
    std::string text;
    TorqueColumn chosen;
    std::size_t column; // 0-based
    double torqueAtFirst;
    const char* note; // in the notes
};

class TorqueFileColumns : public testing::TestWithParam<ColumnsCase> {};

TEST_P(TorqueFileColumns, TakeTheTorqueOrElseThePowerColumnAndSayWhich) {
    const auto read = ReadTorqueFileWithFacts(GetParam().text, GetParam().chosen);
    const auto* facts = std::get_if<TorqueFileRead>(&read);
    ASSERT_TRUE(facts) << std::get<TorqueFileError>(read).message;
    EXPECT_EQ(facts->column, GetParam().column);
    EXPECT_NEAR(facts->curve.Points()[0].torqueNm, GetParam().torqueAtFirst, 1e-4);
    std::string notes;
    for (const std::string& note : TorqueFileNotes(*facts))
        notes += note + "\n";
    EXPECT_NE(notes.find(GetParam().note), std::string::npos) << notes;
}

// 50 lb·ft = 67.79090 N·m; 50 hp at 5000 rpm = 37284.99 W / 523.599 rad/s = 71.20910 N·m.
INSTANTIATE_TEST_SUITE_P(
    Cases, TorqueFileColumns,
    testing::Values(
        ColumnsCase{"torque before power and AFR",
                    "RPM,Torque (lb-ft),Power (hp),AFR\n3000,50,28.6,13.1\n6000,60,68.5,12.9\n",
                    TorqueColumn::FromHeader, 1, 67.79090, "4列のうち 2列目のトルク (lb·ft)"},
        ColumnsCase{"power when there is no torque", "RPM;HP;AFR\n5000;50;13\n10000;100;12,8\n",
                    TorqueColumn::FromHeader, 1, 71.20910, "3列のうち 2列目の出力 (hp)"},
        ColumnsCase{"torque wins over power before it, rpm not first",
                    "Time\tRPM\tPower (kW)\tTorque (Nm)\n0.1\t3000\t10\t40\n0.2\t6000\t30\t50\n",
                    TorqueColumn::FromHeader, 3, 40, "4列のうち 4列目のトルク (N·m)"},
        ColumnsCase{"torque without a unit is newton metres, said",
                    "RPM,Torque,Power\n3000,45,20\n6000,50,40\n", TorqueColumn::FromHeader, 1, 45,
                    "単位がないため N·m"},
        ColumnsCase{"a chosen power unit reads the power column",
                    "RPM,Torque,Power\n5000,45,50\n6000,50,60\n", TorqueColumn::PowerHp, 2,
                    71.20910, "3列のうち 3列目の出力 (hp)"},
        ColumnsCase{"two columns with the torque word", "RPM;Torque\n3000;45\n6000;50\n",
                    TorqueColumn::FromHeader, 1, 45, "単位がないため N·m"}),
    [](const auto& info) { return CaseName(info.param.what); });

struct ColumnRefusedCase {
    const char* what;
    std::string text;
    std::size_t line;
    const char* named;
};

class TorqueFileColumnsRefused : public testing::TestWithParam<ColumnRefusedCase> {};

TEST_P(TorqueFileColumnsRefused, NameTheColumnOrTheHeader) {
    const auto read = ReadTorqueFile(GetParam().text, TorqueColumn::FromHeader);
    const auto* error = std::get_if<TorqueFileError>(&read);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_NE(error->message.find(GetParam().named), std::string::npos) << error->message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TorqueFileColumnsRefused,
    testing::Values(
        ColumnRefusedCase{"a column naming two units",
                          "RPM;Power (hp);Torque (Nm / lb-ft)\n3000;20;45\n6000;40;50\n", 1,
                          "3列目"},
        ColumnRefusedCase{"two units in a two column file",
                          "rpm,Torque (kgf·m or N·m)\n3000,45\n6000,50\n", 1, "2列目"},
        ColumnRefusedCase{"no torque and no power column", "RPM;AFR;Boost\n3000;13;1\n6000;12;1\n",
                          1, "1行目"},
        ColumnRefusedCase{"several columns without a header", "3000,45,1\n6000,50,2\n", 0,
                          "見出し"}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(TorqueFile, SaysWhereTheCurveWasMeasured) {
    const std::string points = "rpm;Nm\n3000;45\n6000;50\n";
    struct Case {
        std::string header;
        TorqueMeasuredAt at;
    };
    for (const Case& c : {Case{"", TorqueMeasuredAt::Unknown},
                          Case{"Measured at: crankshaft\n", TorqueMeasuredAt::Crankshaft},
                          Case{"Measured at: rear wheel\n", TorqueMeasuredAt::RearWheel},
                          Case{"測定位置: 後輪\n", TorqueMeasuredAt::RearWheel}}) {
        const auto read = ReadTorqueFileWithFacts(c.header + points, TorqueColumn::FromHeader);
        ASSERT_TRUE(std::holds_alternative<TorqueFileRead>(read)) << c.header;
        const TorqueFileRead& facts = std::get<TorqueFileRead>(read);
        EXPECT_EQ(facts.measuredAt, c.at) << c.header;
        const bool told = !TorqueFileNotes(facts).empty();
        EXPECT_EQ(told, c.at == TorqueMeasuredAt::RearWheel) << c.header;
    }
}

TEST(TorqueFile, CurveEndingBelowTheRevLimitIsFlagged) {
    const TorqueCurve curve = *TorqueCurve::FromPoints({{2000, 40}, {6000, 50}});
    const auto note = CurveEndNote(curve, 10000);
    ASSERT_TRUE(note);
    EXPECT_NE(note->find("6000 rpm"), std::string::npos) << *note;
    EXPECT_FALSE(CurveEndNote(curve, 6000));
    EXPECT_FALSE(CurveEndNote(curve, 0)); // no rev limit given
}

TEST(TorqueFile, ChosenUnitOverridesTheHeader) {
    const auto read = ReadTorqueFile("rpm;hp\n10000;100\n11000;100\n", TorqueColumn::PowerKw);
    ASSERT_TRUE(CurveOf(read));
    EXPECT_NEAR(CurveOf(read)->Points()[0].torqueNm, 95.4930, 1e-4);
}

struct RefusedCase {
    const char* what;
    std::string text;
    std::size_t line; // 0: the whole file
};

class TorqueFileRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(TorqueFileRefused, WithAMessageNamingTheLine) {
    const auto read = ReadTorqueFile(GetParam().text);
    const auto* error = std::get_if<TorqueFileError>(&read);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_FALSE(error->message.empty());
    if (GetParam().line > 0) {
        EXPECT_NE(error->message.find(std::to_string(GetParam().line) + "行目"), std::string::npos)
            << error->message;
    }
    for (const char c : error->message)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << "control character in the message";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TorqueFileRefused,
    testing::Values(
        RefusedCase{"empty", "", 0}, RefusedCase{"blank lines only", "\n \r\n\t\n", 0},
        RefusedCase{"header only", "rpm,Nm\n", 0}, RefusedCase{"one point", "rpm,Nm\n3000,45\n", 0},
        RefusedCase{"descending rpm", "rpm;Nm\n3000;45\n6000;50\n5000;52\n", 4},
        RefusedCase{"repeated rpm", "3000,45\n3000,50\n", 2},
        RefusedCase{"negative torque", "3000,45\n\n6000,-50\n", 3},
        RefusedCase{"zero rpm", "0,45\n6000,50\n", 1},
        RefusedCase{"text among the points", "3000,45\n6000,50\nend\n", 3},
        // A letter O for a zero: a number where the points have one makes the line
        // a point typed wrong, not a header.
        RefusedCase{"letter in the first point's torque", "1000,4O.5\n2000,50\n3000,55\n", 1},
        RefusedCase{"letter in the first point's rpm", "rpm;Nm\n1OOO;45\n2000;50\n3000;55\n", 2},
        RefusedCase{"number in a header's second column", "RPM,45\n2000,50\n3000,55\n", 1},
        RefusedCase{"three columns", "3000,45,1\n6000,50,2\n", 0},
        RefusedCase{"three columns after a point", "3000,45\n6000;50;2\n", 2},
        RefusedCase{"infinity", "3000,45\n6000,inf\n", 2},
        RefusedCase{"binary", std::string("3000,45\n\0\x01\x02\x7f", 12), 0},
        RefusedCase{"escape sequence", "3000,45\n\x1b[2J6000,50\n", 0}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(TorqueFile, RefusesAMillionLinesAndHugeFilesBeforeParsing) {
    std::string million;
    for (int i = 1; i <= 1000000; ++i)
        million += std::to_string(i) + "\n";
    const auto tooLong = ReadTorqueFile(million);
    ASSERT_TRUE(std::holds_alternative<TorqueFileError>(tooLong));

    std::string blankLines(kTorqueFileMaxBytes - 20, '\n');
    blankLines += "1000,5\n2000,6\n";
    const auto tooManyLines = ReadTorqueFile(blankLines);
    ASSERT_TRUE(std::holds_alternative<TorqueFileError>(tooManyLines));
    EXPECT_NE(std::get<TorqueFileError>(tooManyLines).message,
              std::get<TorqueFileError>(tooLong).message);
}

} // namespace
