#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/BikeExtras.h"

// The sidecar's known keys (README, "The bike's sidecar file"): how BikeExtras sits in the
// JSON object and back.

// The extras that `root` holds. A known key whose value is of the wrong kind gives nothing
// and, through `problem`, the key's dotted name and what it must be.
struct ExtrasProblem {
    std::string key;      // such as "chain.pitch_mm"
    std::string expected; // a shown text: what the value must be
};
std::optional<BikeExtras> ExtrasFromJson(const nlohmann::json& root, ExtrasProblem& problem);

// Writes `extras` into `root`: the known keys it holds are set, the known keys it lacks are
// removed, a section left empty by that goes, and every other key stays.
void MergeExtrasIntoJson(const BikeExtras& extras, nlohmann::json& root);
