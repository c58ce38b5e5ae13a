#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "core/PerformanceModel.h"
#include "core/TyreSize.h"
#include "core/Units.h"
#include "support/CaseName.h"

// The acceleration model against magazine road tests: three bikes far enough apart (a 1969
// middleweight four, a 1973 big four, a 1997 hyper-tourer) that their quarter-mile order is
// beyond doubt. Every figure below was read in the source named beside it; none is tuned.
//
// What each row feeds the model, and how:
// - Mass: the published wet (kerb) mass plus a 75 kg rider.
// - Torque: the published peak figures as a simple shape. Held at the peak torque below its
//   rpm (the model holds a curve's first point), straight to the torque the peak power gives
//   at the peak-power rpm (T = P/ω), then straight to the torque that keeps the peak power at
//   the published red line. Where no red line was found the curve ends at the peak-power rpm
//   and the record carries no rev limit, so the rider shifts there.
// - Power is in horsepower (745.7 W) as the sources print it.
// - Gearing: the published ratios. Where a source gives only overall ratios, the primary is 1,
//   the secondary is the top gear's overall ratio and each gear is its overall ratio over that,
//   so every gear's product is the published overall ratio.
// - CdA 0.40 m² for all three. No measured figure for these bikes was found; J. Katz,
//   Automotive Aerodynamics (Wiley 2016), p. 302, puts C_D·A of motorcycles with their rider
//   between 0.30 and 0.50 m² (https://fliphtml5.com/osspz/kdgs/Automotive_Aerodynamics/320),
//   and 0.40 is the middle of that range (and the model's default). One mid-range value for
//   all keeps the check from being fitted bike by bike.
// - Everything else is the model's default: 90 % drivetrain efficiency, rolling resistance
//   0.015, air 1.204 kg/m³, launch at the peak-torque rpm, at most 1 g, 0.2 s per upshift.

namespace {

struct Gearing {
    std::vector<double> gears; // each gear's own ratio, lowest first
    double primary = 0.0;
    double secondary = 0.0;
};

// A source that gives only overall ratios, lowest gear first.
Gearing FromOverallRatios(const std::vector<double>& overall) {
    Gearing gearing{{}, 1.0, overall.back()};
    for (const double ratio : overall)
        gearing.gears.push_back(ratio / overall.back());
    return gearing;
}

struct RoadTestedBike {
    const char* what = "";
    Gearing gearing;
    const char* rearTyre = "";
    double redLineRpm = 0.0; // 0: none published
    double peakTorqueNm = 0.0;
    double peakTorqueRpm = 0.0;
    double peakPowerHp = 0.0;
    double peakPowerRpm = 0.0;
    double wetMassKg = 0.0;
    double quarterMileS = 0.0; // the road test's
    double topSpeedKmh = 0.0;  // the road test's
};

// The bike's name in place of its bytes when a case fails.
void PrintTo(const RoadTestedBike& bike, std::ostream* out) {
    *out << bike.what;
}

constexpr double kRiderKg = 75.0;
constexpr double kCdaM2 = 0.40;

std::vector<RoadTestedBike> Bikes() {
    return {
        // Honda CBR1100XX Super Blackbird, 1997 (European, carburettors).
        // Road test: Performance Bikes (UK), reprinted as "King of Speed" by Simon Hargreaves,
        // Cycle World, December 1996
        // (https://cycleworld.azurewebsites.net/article/1996/12/1/king-of-speed): quarter mile
        // 10.53 s at 134.5 mph; 174 mph through the timing lights at Bruntingthorpe.
        // Everything else: motorcyclespecs.co.za, "Honda CBR 1100XX Super Blackbird 1997"
        // (https://motorcyclespecs.co.za/model/Honda/honda_cbr1100xx_96.html): gears 36/13
        // 2.769, 32/16 2.000, 30/19 1.579, 28/21 1.333, 28/24 1.167, 25/24 1.042; primary
        // 88/56 1.571; sprockets 17/45; rear tyre 180/55 ZR17; 164 hp at 10000 rpm; 124 N·m
        // at 7250 rpm; "engine redline 11800 rpm"; wet 254 kg.
        {.what = "Honda CBR1100XX 1997",
         .gearing = {{2.769, 2.000, 1.579, 1.333, 1.167, 1.042}, 88.0 / 56, 45.0 / 17},
         .rearTyre = "180/55ZR17",
         .redLineRpm = 11800,
         .peakTorqueNm = 124,
         .peakTorqueRpm = 7250,
         .peakPowerHp = 164,
         .peakPowerRpm = 10000,
         .wetMassKg = 254,
         .quarterMileS = 10.53,
         .topSpeedKmh = 174 * kKmPerMile},
        // Kawasaki Z1 900, 1973.
        // All figures: motorcyclespecs.co.za, "Kawasaki Z1 900" (road test credited to Cycle
        // and Cycle World; https://www.motorcyclespecs.co.za/model/kawasaki/kawasaki_z1%2072.htm):
        // overall ratios 12.79, 8.84, 6.74, 5.58, 4.92; rear tyre 4.00 S18; 82 hp at
        // 8500 rpm; 73.5 N·m at 7000 rpm; wet 247.6 kg; 0-60 mph 4.8 s; standing quarter mile
        // 12.61 s at 105.63 mph; top speed 217 km/h (135 mph). No red line figure was found,
        // so the curve ends at 8500 rpm.
        {.what = "Kawasaki Z1 900 1973",
         .gearing = FromOverallRatios({12.79, 8.84, 6.74, 5.58, 4.92}),
         .rearTyre = "4.00-18",
         .redLineRpm = 0,
         .peakTorqueNm = 73.5,
         .peakTorqueRpm = 7000,
         .peakPowerHp = 82,
         .peakPowerRpm = 8500,
         .wetMassKg = 247.6,
         .quarterMileS = 12.61,
         .topSpeedKmh = 135 * kKmPerMile},
        // Honda CB750 Four K0, 1969.
        // All figures but the red line: motorcyclespecs.co.za, "Honda CB 750K 1969" (road
        // test credited to Cycle magazine and Motorcycle Sport;
        // https://www.motorcyclespecs.co.za/model/Honda/honda_cb750k_69.html): overall ratios
        // 13.99, 9.54, 7.45, 6.14, 5.26; rear tyre 4.00-18; 67 hp (50 kW) at 8000 rpm; 60 N·m
        // (44 lb·ft) at 7000 rpm; wet 226 kg (499 lb); standing quarter mile 13.5 s at
        // 100.9 mph; top speed 123.2 mph (198 km/h).
        // Red line: the tachometer's red band from 8500 rpm, honda-sohc.co.uk, "Introduction"
        // (http://www.honda-sohc.co.uk/introduction.html).
        {.what = "Honda CB750 Four 1969",
         .gearing = FromOverallRatios({13.99, 9.54, 7.45, 6.14, 5.26}),
         .rearTyre = "4.00-18",
         .redLineRpm = 8500,
         .peakTorqueNm = 60,
         .peakTorqueRpm = 7000,
         .peakPowerHp = 67,
         .peakPowerRpm = 8000,
         .wetMassKg = 226,
         .quarterMileS = 13.5,
         .topSpeedKmh = 123.2 * kKmPerMile},
    };
}

TorqueCurve PublishedShape(const RoadTestedBike& bike) {
    std::vector<TorquePoint> points{
        {bike.peakTorqueRpm, bike.peakTorqueNm},
        {bike.peakPowerRpm,
         TorqueFromPower(bike.peakPowerRpm, bike.peakPowerHp, PowerUnit::Horsepower)}};
    if (bike.redLineRpm > bike.peakPowerRpm)
        points.push_back({bike.redLineRpm, TorqueFromPower(bike.redLineRpm, bike.peakPowerHp,
                                                           PowerUnit::Horsepower)});
    return *TorqueCurve::FromPoints(points);
}

PerformanceModel ModelOf(const RoadTestedBike& bike) {
    VehicleSpec record;
    double* const gears[] = {&record.m_gear1, &record.m_gear2, &record.m_gear3,
                             &record.m_gear4, &record.m_gear5, &record.m_gear6};
    for (std::size_t i = 0; i < bike.gearing.gears.size(); ++i)
        *gears[i] = bike.gearing.gears[i];
    record.m_primaryRatio = bike.gearing.primary;
    record.m_secondaryRatio = bike.gearing.secondary;
    record.m_outerDiameter = TyreSize::Parse(bike.rearTyre)->OuterDiameterMm();
    record.m_revLimit = bike.redLineRpm;

    PerformanceInputs in;
    in.torque = PublishedShape(bike);
    in.massKg = bike.wetMassKg + kRiderKg;
    in.cdaM2 = kCdaM2;
    auto built = PerformanceModel::Build(AnalyseGearing(record), in);
    if (const auto* problem = std::get_if<std::string>(&built))
        ADD_FAILURE() << bike.what << ": " << *problem;
    return std::get<PerformanceModel>(built);
}

double QuarterMileS(const RoadTestedBike& bike) {
    const auto time = ModelOf(bike).Run().t400mS;
    EXPECT_TRUE(time) << bike.what << " never covers the quarter mile";
    return time.value_or(0.0);
}

class RoadTestedBikeCase : public testing::TestWithParam<RoadTestedBike> {};

TEST_P(RoadTestedBikeCase, QuarterMileLandsWithinFivePercentOfTheRoadTest) {
    // The model times 400 m, 2.3 m short of the quarter mile: 0.04 to 0.05 s at the 45 to
    // 60 m/s these bikes cross the line at, small beside the 5 % allowed.
    const RoadTestedBike& bike = GetParam();
    EXPECT_NEAR(QuarterMileS(bike), bike.quarterMileS, 0.05 * bike.quarterMileS);
}

TEST_P(RoadTestedBikeCase, TopSpeedLandsWithinThreePercentOfTheRoadTest) {
    const RoadTestedBike& bike = GetParam();
    EXPECT_NEAR(ModelOf(bike).TopSpeed().kmh, bike.topSpeedKmh, 0.03 * bike.topSpeedKmh);
}

INSTANTIATE_TEST_SUITE_P(Bikes, RoadTestedBikeCase, testing::ValuesIn(Bikes()),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(RoadTestedBikes, QuarterMileTimesComeInTheRoadTestsOrder) {
    std::vector<RoadTestedBike> bikes = Bikes();
    std::sort(bikes.begin(), bikes.end(),
              [](const auto& a, const auto& b) { return a.quarterMileS < b.quarterMileS; });
    for (std::size_t i = 0; i + 1 < bikes.size(); ++i)
        EXPECT_LT(QuarterMileS(bikes[i]), QuarterMileS(bikes[i + 1]))
            << bikes[i].what << " before " << bikes[i + 1].what;
}

} // namespace
