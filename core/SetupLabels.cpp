#include "core/SetupLabels.h"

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

SetupLabelPair SetupLabels(const SetupIdentity& current, const SetupIdentity& reference) {
    const bool sameName = current.name == reference.name;
    const bool sameTeeth = Teeth(current) == Teeth(reference);
    return {Label(current, sameName, sameTeeth), Label(reference, sameName, sameTeeth)};
}
