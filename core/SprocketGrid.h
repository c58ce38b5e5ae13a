#pragma once

#include <optional>
#include <vector>

#include "core/ChainFitter.h"
#include "core/CruiseSpeed.h"
#include "core/SpeedometerError.h"
#include "core/SprocketPair.h"
#include "core/VehicleSpec.h"

// Every figure of one sprocket pair against the bike's current pair.
struct PairFigures {
    SprocketPair pair;
    double ratio = 0.0;              // rear ÷ front
    double ratioChangePercent = 0.0; // against the current pair
    bool huntingTooth = false;
    std::optional<double> topSpeedKmh; // at the rev limit in top gear; nothing without a gear
    std::optional<double> cruiseRpm;   // at the cruising speed in top gear
    std::optional<ChainFit> chain;     // nothing without the bike's chain
    // The dash at a true speed, as a factor, with the tyre unchanged; nothing without a sensor.
    std::optional<double> speedoIndicatedOverTrue;
};

// A range of tooth counts, both ends included.
struct TeethRange {
    int from = 0;
    int to = 0;

    // `teeth` ± `spread`, kept within the counts a sprocket may have.
    static TeethRange Around(int teeth, int spread);
    int Count() const { return to - from + 1; }
};

// Front × rear sprocket pairs for a bike, fronts ascending then rears ascending (the front is
// the row). Built whole from its inputs; nothing is kept from one build to the next.
class SprocketGrid {
public:
    struct Inputs {
        VehicleSpec record; // as typed or as calculated
        double cruiseKmh = kDefaultCruiseSpeed;
        SprocketPair current;
        TeethRange fronts;
        TeethRange rears;
        std::optional<ChainSetup> chain;
        std::optional<SpeedSensor> sensor;
    };

    // The pair a record's sprocket boxes hold: whole counts from 8 to 100, else nothing.
    static std::optional<SprocketPair> CurrentPair(const VehicleSpec& record);
    // Current front ± 2 and rear ± 4.
    static Inputs DefaultInputs(const VehicleSpec& record, const SprocketPair& current);

    explicit SprocketGrid(const Inputs& inputs);

    const std::vector<PairFigures>& Pairs() const { return m_pairs; }
    // False when a chain was given that cannot wrap the current pair: the chain figures are
    // then left out.
    bool ChainWrapsCurrentPair() const { return m_chainWrapsCurrentPair; }

private:
    std::vector<PairFigures> m_pairs;
    bool m_chainWrapsCurrentPair = true;
};
