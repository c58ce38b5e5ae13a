#include "core/GearAnalysis.h"

#include <array>

#include "core/RoadSpeed.h"
#include "core/TextTranslation.h"
#include "core/TopSpeedCalculator.h"
#include "core/ZeroTest.h"

namespace {

// Each gear by its own text, so a language can name them as ordinals.
constexpr std::array<const char*, 6> kGearNames = {
    VX_TRANSLATE_NOOP("GearAnalysis", "1速"), VX_TRANSLATE_NOOP("GearAnalysis", "2速"),
    VX_TRANSLATE_NOOP("GearAnalysis", "3速"), VX_TRANSLATE_NOOP("GearAnalysis", "4速"),
    VX_TRANSLATE_NOOP("GearAnalysis", "5速"), VX_TRANSLATE_NOOP("GearAnalysis", "6速")};

constexpr double kThousandRpm = 1000;

// The main window's relation, so that the last gear's speed at the rev limit is its top speed.
RoadSpeed RoadSpeedOf(const VehicleSpec& s, double circumferenceKm) {
    return RoadSpeed(s.m_primaryRatio, s.m_secondaryRatio, circumferenceKm);
}

GearRow RowOf(int gear, double ratio, const GearAnalysis& a) {
    const VehicleSpec& s = a.calculated;
    GearRow row;
    row.gear = gear;
    row.ratio = ratio;
    row.overallRatio = (s.m_primaryRatio * s.m_secondaryRatio) * ratio;
    const RoadSpeed road = RoadSpeedOf(s, a.circumferenceKm);
    row.kmhPer1000Rpm = road.Kmh(kThousandRpm, ratio);
    row.speedAtLimitKmh = road.Kmh(s.m_revLimit, ratio);
    row.cruiseRpm = road.Rpm(a.cruiseKmh, ratio);
    row.cruiseAboveRevLimit = s.m_revLimit > 0 && row.cruiseRpm > s.m_revLimit;
    return row;
}

} // namespace

double GearAnalysis::RpmAt(const GearRow& row, double kmh) const {
    return RoadSpeedOf(calculated, circumferenceKm).Rpm(kmh, row.ratio);
}

const GearRow* GearAnalysis::Row(int gear) const {
    for (const GearRow& row : rows) {
        if (row.gear == gear)
            return &row;
    }
    return nullptr;
}

GearAnalysis AnalyseGearing(const VehicleSpec& record, double cruiseKmh) {
    GearAnalysis a;
    a.calculated = record;
    const TopSpeedResult result = CalculateTopSpeed(a.calculated);
    a.circumferenceKm = result.circumferenceKm;
    a.topSpeedText = result.speedText;
    a.cruiseKmh = cruiseKmh;

    const VehicleSpec& s = a.calculated;
    const double gears[] = {s.m_gear1, s.m_gear2, s.m_gear3, s.m_gear4, s.m_gear5, s.m_gear6};
    for (int i = 0; i < 6; ++i) {
        if (PassesZeroTest(gears[i]))
            a.rows.push_back(RowOf(i + 1, gears[i], a));
    }
    for (std::size_t i = 0; i + 1 < a.rows.size(); ++i) {
        GearRow& row = a.rows[i];
        row.hasNextGear = true;
        row.rpmAfterUpshift = (s.m_revLimit * a.rows[i + 1].ratio) / row.ratio;
        row.rpmDrop = s.m_revLimit - row.rpmAfterUpshift;
    }
    return a;
}

std::string GearName(int gear) {
    if (gear >= 1 && gear <= int(kGearNames.size())) {
        return Translate("GearAnalysis", kGearNames[gear - 1]);
    }
    return FillArguments(Translate("GearAnalysis", "%1速"), {std::to_string(gear)});
}
