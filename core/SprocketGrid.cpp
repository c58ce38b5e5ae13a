#include "core/SprocketGrid.h"

#include <algorithm>
#include <cmath>

#include "core/PairSpeeds.h"

namespace {

constexpr int kFrontSpread = 2;
constexpr int kRearSpread = 4;

std::optional<int> WholeTeeth(double teeth) {
    if (!(teeth >= kFewestTeeth && teeth <= kMostTeeth) || teeth != std::floor(teeth))
        return std::nullopt;
    return static_cast<int>(teeth);
}

} // namespace

TeethRange TeethRange::Around(int teeth, int spread) {
    return {std::max(kFewestTeeth, teeth - spread), std::min(kMostTeeth, teeth + spread)};
}

std::optional<SprocketPair> SprocketGrid::CurrentPair(const VehicleSpec& record) {
    const auto front = WholeTeeth(record.m_driveTeeth);
    const auto rear = WholeTeeth(record.m_drivenTeeth);
    if (!front || !rear)
        return std::nullopt;
    return SprocketPair{*front, *rear};
}

SprocketGrid::Inputs SprocketGrid::DefaultInputs(const VehicleSpec& record,
                                                 const SprocketPair& current) {
    Inputs inputs;
    inputs.record = record;
    inputs.current = current;
    inputs.fronts = TeethRange::Around(current.front, kFrontSpread);
    inputs.rears = TeethRange::Around(current.rear, kRearSpread);
    return inputs;
}

SprocketGrid::SprocketGrid(const Inputs& in) {
    const PairSpeeds speeds(in.record, in.cruiseKmh);
    std::optional<ChainFitter> fitter;
    if (in.chain) {
        fitter = ChainFitter::For(*in.chain, in.current);
        m_chainWrapsCurrentPair = fitter.has_value();
    }
    m_pairs.reserve(std::max(0, in.fronts.Count()) * std::max(0, in.rears.Count()));
    for (int front = in.fronts.from; front <= in.fronts.to; ++front) {
        for (int rear = in.rears.from; rear <= in.rears.to; ++rear) {
            PairFigures f;
            f.pair = {front, rear};
            f.ratio = f.pair.Ratio();
            f.ratioChangePercent = f.pair.RatioChangePercent(in.current);
            f.huntingTooth = f.pair.IsHuntingTooth();
            if (const auto s = speeds.At(f.pair)) {
                f.topSpeedKmh = s->topSpeedKmh;
                f.cruiseRpm = s->cruiseRpm;
            }
            if (fitter)
                f.chain = fitter->Fit(f.pair);
            if (in.sensor)
                f.speedoIndicatedOverTrue =
                    SpeedometerError(*in.sensor, {in.current.Ratio(), f.ratio, 1.0, 1.0})
                        .IndicatedOverTrue();
            m_pairs.push_back(f);
        }
    }
}
