#pragma once

#include <optional>

#include "core/SprocketPair.h"
#include "core/VehicleSpec.h"

// Top speed at the rev limit and engine speed at the cruising speed, both in the top gear, for
// a sprocket pair fitted to a bike. They come from the gear analysis of the record with the
// pair's teeth, so they equal what the gear table and the main window show for that pair.
class PairSpeeds {
public:
    struct Figures {
        double topSpeedKmh = 0.0;
        double cruiseRpm = 0.0;
    };

    PairSpeeds(const VehicleSpec& record, double cruiseKmh);

    // Nothing when the record has no gear with a ratio.
    std::optional<Figures> At(const SprocketPair& pair) const;

private:
    VehicleSpec m_record; // without its name, which the figures do not need
    double m_cruiseKmh;
};
