#include "core/SetupLabels.h"

#include <algorithm>

#include "core/NumberFormat.h"
#include "core/ZeroTest.h"

namespace {

std::string Teeth(const SetupIdentity& setup) {
    if (!PassesZeroTest(setup.driveTeeth) || !PassesZeroTest(setup.drivenTeeth))
        return {};
    return " " + FormatGeneral(setup.driveTeeth, 6) + "/" + FormatGeneral(setup.drivenTeeth, 6);
}

std::string Label(const SetupIdentity& setup, bool sameName, bool sameTeeth) {
    std::string label = setup.name.empty() ? setup.source : setup.name;
    if (sameName && !setup.name.empty())
        label += " (" + setup.source + ")";
    return sameTeeth ? label : label + Teeth(setup);
}

} // namespace

std::vector<std::string> SetupLabels(const std::vector<SetupIdentity>& setups) {
    const bool sameTeeth = std::all_of(setups.begin(), setups.end(), [&](const SetupIdentity& s) {
        return Teeth(s) == Teeth(setups.front());
    });
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < setups.size(); ++i) {
        bool sameName = false;
        for (std::size_t j = 0; j < setups.size(); ++j)
            sameName = sameName || (j != i && setups[j].name == setups[i].name);
        labels.push_back(Label(setups[i], sameName, sameTeeth));
    }
    return labels;
}

SetupLabelPair SetupLabels(const SetupIdentity& current, const SetupIdentity& reference) {
    const std::vector<std::string> labels = SetupLabels(std::vector{current, reference});
    return {labels[0], labels[1]};
}
