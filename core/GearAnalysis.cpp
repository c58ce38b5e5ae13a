#include "core/GearAnalysis.h"

#include <array>

#include "core/TextTranslation.h"
#include "core/TopSpeedCalculator.h"
#include "core/ZeroTest.h"

namespace {

// Each gear by its own text, so a language can name them as ordinals.
constexpr std::array<const char*, 6> kGearNames = {
    VX_TRANSLATE_NOOP("GearAnalysis", "1速"), VX_TRANSLATE_NOOP("GearAnalysis", "2速"),
    VX_TRANSLATE_NOOP("GearAnalysis", "3速"), VX_TRANSLATE_NOOP("GearAnalysis", "4速"),
    VX_TRANSLATE_NOOP("GearAnalysis", "5速"), VX_TRANSLATE_NOOP("GearAnalysis", "6速")};

constexpr double kMinutesPerHour = 60;
constexpr double kThousandRpm = 1000;

// The main window's speed formula, operation for operation, at engine speed `rpm`.
double SpeedAt(double rpm, double gear, const VehicleSpec& s, double circumferenceKm) {
    return ((((rpm / gear) / s.m_primaryRatio) / s.m_secondaryRatio) * circumferenceKm) *
           kMinutesPerHour;
}

double RpmAtSpeed(double kmh, double gear, const VehicleSpec& s, double circumferenceKm) {
    return ((((kmh / kMinutesPerHour) / circumferenceKm) * s.m_primaryRatio) * s.m_secondaryRatio) *
           gear;
}

GearRow RowOf(int gear, double ratio, const GearAnalysis& a) {
    const VehicleSpec& s = a.calculated;
    GearRow row;
    row.gear = gear;
    row.ratio = ratio;
    row.overallRatio = (s.m_primaryRatio * s.m_secondaryRatio) * ratio;
    row.kmhPer1000Rpm = SpeedAt(kThousandRpm, ratio, s, a.circumferenceKm);
    row.speedAtLimitKmh = SpeedAt(s.m_revLimit, ratio, s, a.circumferenceKm);
    row.cruiseRpm = RpmAtSpeed(a.cruiseKmh, ratio, s, a.circumferenceKm);
    row.cruiseAboveRevLimit = s.m_revLimit > 0 && row.cruiseRpm > s.m_revLimit;
    return row;
}

} // namespace

double GearAnalysis::RpmAt(const GearRow& row, double kmh) const {
    return RpmAtSpeed(kmh, row.ratio, calculated, circumferenceKm);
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
