#include "core/PairSpeeds.h"

#include "core/GearAnalysis.h"

PairSpeeds::PairSpeeds(const VehicleSpec& record, double cruiseKmh)
    : m_record(record), m_cruiseKmh(cruiseKmh) {
    m_record.m_vehicleName.clear();
}

std::optional<PairSpeeds::Figures> PairSpeeds::At(const SprocketPair& pair) const {
    VehicleSpec record = m_record;
    record.m_driveTeeth = pair.front;
    record.m_drivenTeeth = pair.rear;
    const GearAnalysis analysis = AnalyseGearing(record, m_cruiseKmh);
    if (analysis.rows.empty())
        return std::nullopt;
    const GearRow& top = analysis.rows.back();
    return Figures{top.speedAtLimitKmh, top.cruiseRpm};
}
