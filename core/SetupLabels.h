#pragma once

#include <string>
#include <vector>

// What tells compared gearings apart: each one's bike name, where it comes from (a file's
// name, "saved version", "current") and its sprockets.
struct SetupIdentity {
    std::string name;
    std::string source;
    double driveTeeth = 0;
    double drivenTeeth = 0;
};

struct SetupLabelPair {
    std::string current;
    std::string reference;
};

// The labels a comparison shows for its gearings, made of what differs between them: the
// name (the source when there is none); when another gearing has the same name, the source
// after it in parentheses; and when the sprockets are not the same for all, each one's teeth
// ("14/45") after that. One label per identity, in their order.
std::vector<std::string> SetupLabels(const std::vector<SetupIdentity>& setups);

// The same for two gearings.
SetupLabelPair SetupLabels(const SetupIdentity& current, const SetupIdentity& reference);
