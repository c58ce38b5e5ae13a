#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>
#include <vector>

#include "ride/LogFormat.h"
#include "ride/RideLogReader.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace {

std::string Fixture(const std::string& name) {
    const char* folder = std::getenv("VEXMOR_TEST_DATA");
    return std::string(folder ? folder : "tests/data") + "/ride/" + name;
}

const RideLog& Log(const std::variant<RideLog, RideLogError>& read) {
    if (const auto* error = std::get_if<RideLogError>(&read))
        ADD_FAILURE() << error->message;
    static const RideLog kEmpty;
    const auto* log = std::get_if<RideLog>(&read);
    return log ? *log : kEmpty;
}

std::vector<double> Speeds(const RideLog& log) {
    std::vector<double> speeds;
    for (const RideSample& s : log.samples)
        speeds.push_back(s.speedKmh);
    return speeds;
}

std::vector<double> Rpms(const RideLog& log) {
    std::vector<double> rpms;
    for (const RideSample& s : log.samples)
        rpms.push_back(s.rpm);
    return rpms;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(actual[i])) << "at " << i;
        else
            EXPECT_NEAR(actual[i], expected[i], 1e-3) << "at " << i;
    }
}

// Each fixture is a short log of its logger's real shape; the figures are worked out by hand
// from its rows (units converted: 1 m/s = 3.6 km/h, 1 mph = 1.609344 km/h, 1 knot = 1.852).
struct FormatCase {
    const char* file;
    LogFormat format;
    std::vector<double> speedsKmh;
    std::vector<double> rpms;
    std::vector<int> laps;
    bool distanceFromLog;
    RideDrops dropped;
};

const double N = kNoValue;

const FormatCase kFormats[] = {
    // Speed in m/s as its units row says, taken from the first of the two "speed" columns; the
    // OBD-only row gives its rpm to the next GPS row.
    {"racechrono.csv",
     LogFormat::RaceChrono,
     {72.0, 73.8, 75.6, 77.4, 79.2},
     {N, 9000, 9100, 9100, 9300},
     {1, 2},
     true,
     {}},
    {"trackaddict.csv",
     LogFormat::TrackAddict,
     {80.4672, 82.076544, 83.685888, 85.295232},
     {7000, 7140, 7280, 7420},
     {0, 1},
     false,
     {}},
    // A repeated row and one speed spike (101 → 160 → 103 in a tenth of a second).
    {"harrys.csv",
     LogFormat::Harrys,
     {100, 101, 103, 104},
     {9000, 9090, 9270, 9360},
     {1, 2},
     true,
     {0, 0, 1, 1}},
    // Laps from the beacon marker at 0.25 s.
    {"aim.csv",
     LogFormat::Aim,
     {100, 101, 102, 103, 104},
     {9000, 9090, 9180, 9270, 9360},
     {1, 2},
     true,
     {}},
    // 10 and 12.5 m/s from the extension; then one point without a fix; then 0.0001° of
    // latitude a second (11.1195 m on the mean Earth radius): 40.030 km/h.
    {"track.gpx",
     LogFormat::Gpx,
     {36.0, 45.0, 40.0302, 40.0302},
     {N, N, N, N},
     {},
     false,
     {1, 0, 0, 0}},
    // 20, 22 and 24 knots; a moment without a fix (GGA and RMC both say so: one), one sentence
    // with a wrong checksum, and a GSV sentence that is no sample.
    {"ride.nmea", LogFormat::Nmea, {37.04, 40.744, 44.448}, {N, N, N}, {}, false, {1, 1, 0, 0}},
};

class ReadsEachFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ReadsEachFormat, TakesTimeSpeedRpmAndLapsAndCountsWhatItDrops) {
    const FormatCase& c = GetParam();
    const auto read = ReadRideLogFile(Fixture(c.file));
    const RideLog& log = Log(read);
    EXPECT_EQ(log.format, c.format);
    ExpectNear(Speeds(log), c.speedsKmh);
    ExpectNear(Rpms(log), c.rpms);
    EXPECT_EQ(log.Laps(), c.laps);
    EXPECT_EQ(log.distanceFromLog, c.distanceFromLog);
    EXPECT_EQ(log.dropped.noFix, c.dropped.noFix);
    EXPECT_EQ(log.dropped.badChecksum, c.dropped.badChecksum);
    EXPECT_EQ(log.dropped.badTime, c.dropped.badTime);
    EXPECT_EQ(log.dropped.spikes, c.dropped.spikes);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReadsEachFormat, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return CaseName(info.param.file); });

TEST(RideLogReader, KeepsTheLogsOwnTimesAndPositions) {
    const RideLog racechrono = Log(ReadRideLogFile(Fixture("racechrono.csv")));
    ASSERT_EQ(racechrono.samples.size(), 5u);
    EXPECT_DOUBLE_EQ(racechrono.samples[4].timeS, 0.16); // elapsed_time, not the Unix time
    EXPECT_DOUBLE_EQ(racechrono.samples[4].distanceM, 3.3);

    const RideLog gpx = Log(ReadRideLogFile(Fixture("track.gpx")));
    ASSERT_EQ(gpx.samples.size(), 4u);
    EXPECT_DOUBLE_EQ(gpx.samples[0].timeS, 1715940900.0); // 2024-05-17T10:15:00Z
    EXPECT_DOUBLE_EQ(gpx.samples[3].timeS, 1715940904.0); // 12:15:04+02:00 is 10:15:04Z

    const RideLog nmea = Log(ReadRideLogFile(Fixture("ride.nmea")));
    ASSERT_EQ(nmea.samples.size(), 3u);
    EXPECT_DOUBLE_EQ(nmea.samples[0].timeS, 1715940900.0);
    EXPECT_NEAR(nmea.samples[2].latitude, -52.0004, 1e-9);
    EXPECT_NEAR(nmea.samples[2].longitude, -7.508333333, 1e-9);
}

TEST(RideLogReader, IntegratesTheDistanceFromTheSpeedsWhenTheLogHasNone) {
    const RideLog log = Log(ReadRideLogFile(Fixture("trackaddict.csv")));
    ASSERT_EQ(log.samples.size(), 4u);
    // Trapezoids of 0.1 s between 50, 51, 52 and 53 mph: 15.45 mph·s = 6.90689 m.
    EXPECT_NEAR(log.samples[3].distanceM, 15.45 * 1609.344 / 3600, 1e-9);
}

TEST(RideLogReader, ReadsAPlainCsvThroughTheRidersColumns) {
    ColumnMapping mapping;
    mapping.separator = ';';
    mapping.decimalComma = true;
    mapping.time = 0;
    mapping.speed = 1;
    mapping.rpm = 2;
    mapping.lap = 3;
    const RideLog log = Log(ReadRideLogFile(Fixture("plain.csv"), {LogFormat::Csv, mapping}));
    ExpectNear(Speeds(log), {100.5, 101.0, 102.5});
    ExpectNear(Rpms(log), {9000, 9050, 9100});
    EXPECT_EQ(log.Laps(), (std::vector<int>{1, 2}));
}

TEST(RideLogReader, GuessesAPlainCsvsColumnsFromItsHeader) {
    const std::string csv = "Time (s);Speed (mph);Engine RPM;Lap\n0;50;7000;1\n1;60;8000;1\n";
    const RideLog log = Log(ReadRideLog(csv, "plain.csv"));
    EXPECT_EQ(log.format, LogFormat::Csv);
    ExpectNear(Speeds(log), {80.4672, 96.56064});
    ExpectNear(Rpms(log), {7000, 8000});
}

TEST(RideLogReader, DetectsTheFormatFromTheContentNotTheName) {
    const std::string gpx = ReadText(Fixture("track.gpx"));
    EXPECT_EQ(Log(ReadRideLog(gpx, "ride.csv")).format, LogFormat::Gpx);
    EXPECT_EQ(DetectLogFormat(ReadText(Fixture("aim.csv"))), LogFormat::Aim);
    EXPECT_EQ(DetectLogFormat(ReadText(Fixture("harrys.csv"))), LogFormat::Harrys);
    EXPECT_EQ(DetectLogFormat(ReadText(Fixture("ride.nmea"))), LogFormat::Nmea);
}

struct RefusalCase {
    const char* what;
    std::string bytes;
    std::size_t line;
    std::string message;
};

TEST(RideLogReader, RefusesWhatIsNoRideNamingTheFileAndTheLine) {
    const RefusalCase cases[] = {
        {"binary", std::string("Time,Speed (MPH)\n0,\0\x01", 21), 0,
         "log.csv: 走行ログではなくバイナリファイルです"},
        {"no speed column", "a,b\n1,2\n", 0, "log.csv: 時刻と速度の列が見つかりません"},
        {"one sample", "Time,Speed (MPH)\n0,50\n", 0,
         "log.csv: 使える時刻と速度のある記録がありません"},
        {"all times backwards", "Time,Speed (MPH)\n5,50\n4,50\n3,50\n", 0,
         "log.csv: 使える時刻と速度のある記録がありません"},
        {"speed not a number", "Time,Speed (MPH)\n0,50\n1,fast\n2,52\n", 3,
         "log.csv: 3行目: 時刻と速度を数として読めません"},
        {"a million columns", std::string(1000000, ',') + "\n1\n", 0,
         "log.csv: 時刻と速度の列が見つかりません"},
        {"broken XML", "<?xml version=\"1.0\"?>\n<gpx>\n<trk>\n</gpx>\n", 4,
         "log.csv: 4行目: GPX (XML) として読めません"},
    };
    for (const RefusalCase& c : cases) {
        const auto read = ReadRideLog(c.bytes, "log.csv");
        const auto* error = std::get_if<RideLogError>(&read);
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->line, c.line) << c.what;
        EXPECT_EQ(error->message, c.message) << c.what;
    }
}

TEST(RideLogReader, CountsPositionsOffTheGlobeOrAtZeroZeroAsWithoutAFix) {
    const std::string csv = "Time,Latitude,Longitude,Speed (Km/h)\n0,52,13,100\n1,95,13,101\n"
                            "2,0,0,102\n3,52,-181,103\n4,52,13,104\n";
    const RideLog log = Log(ReadRideLog(csv, "log.csv"));
    ExpectNear(Speeds(log), {100, 104});
    EXPECT_EQ(log.dropped.noFix, 3u);
}

TEST(RideLogReader, RefusesAFifoWithoutWaitingOnIt) {
    TempFolder folder;
    const std::string fifo = folder / "ride.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto read = ReadRideLogFile(fifo);
    ASSERT_TRUE(std::holds_alternative<RideLogError>(read));
    EXPECT_EQ(std::get<RideLogError>(read).message, fifo + ": 通常のファイルではありません");
}

TEST(RideLogReader, RefusesALogLargerThan500MiBBeforeReadingIt) {
    TempFolder folder;
    const std::string path = folder / "huge.csv";
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kRideLogMaxBytes + 1)), 0); // sparse
    ::close(fd);
    const auto read = ReadRideLogFile(path);
    ASSERT_TRUE(std::holds_alternative<RideLogError>(read));
    EXPECT_EQ(std::get<RideLogError>(read).message,
              path + ": 走行ログが大きすぎます (500 MiB まで)");
}

TEST(RideLogReader, NamesAMissingFileAsTheProgramDoes) {
    const auto read = ReadRideLogFile("/nonexistent-folder/ride.csv");
    ASSERT_TRUE(std::holds_alternative<RideLogError>(read));
    EXPECT_NE(std::get<RideLogError>(read).message.find("/nonexistent-folder/ride.csv"),
              std::string::npos);
}

} // namespace
