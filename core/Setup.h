#pragma once

#include <optional>
#include <string>

#include "core/BikeExtras.h"
#include "core/SprocketPair.h"
#include "core/VehicleSpec.h"

// Where a compared setup comes from.
enum class SetupSource {
    Current, // the open bike as the form calculated it
    Saved,   // the open bike's file as last saved
    File,    // another gearing file, with its own sidecar
    Pair,    // the open bike on other sprockets
};

// One bike as it is compared: its record and its own extras. A file brings its own sidecar;
// the saved version and a sprocket pair are the open bike, so they carry its extras. A setup
// never takes another bike's engine: one without a torque curve has none.
struct Setup {
    SetupSource source = SetupSource::Current;
    std::string path;  // the file of a Saved or File setup
    SprocketPair pair; // the teeth of a Pair setup
    VehicleSpec record;
    BikeExtras extras;
    std::string extrasProblem; // why a file's sidecar could not be read; empty when it could
    bool shown = true;
};
