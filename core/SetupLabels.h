#pragma once

#include <string>

// What tells one of two compared gearings from the other: its bike's name, where it comes
// from (a file's name, "saved version", "current") and its sprockets.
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

// The labels a comparison shows for its two gearings, made of what differs between them: the
// name (the source when there is none); when the names are equal, the source after it in
// parentheses; and when the sprockets differ, each one's teeth ("14/45") after that.
SetupLabelPair SetupLabels(const SetupIdentity& current, const SetupIdentity& reference);
