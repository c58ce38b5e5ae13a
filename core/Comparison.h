#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/BikeExtras.h"
#include "core/CruiseSetting.h"
#include "core/GearAnalysis.h"
#include "core/GearTable.h"
#include "core/SetupList.h"
#include "core/VehicleSpec.h"

// Everything the analysis window's pages follow, in one place: the open bike as the form holds
// it, the setups compared with it, the unit and cruising speed, and each shown setup analysed
// afresh. A page reads it and never keeps a comparison of its own, so the Gears table, the
// acceleration figures and the sheet cannot disagree on what is compared or on a sign.
class Comparison {
public:
    SetupList& Setups() { return m_setups; }
    const SetupList& Setups() const { return m_setups; }
    CruiseSetting& Cruise() { return m_cruise; }
    const CruiseSetting& Cruise() const { return m_cruise; }

    // The open bike as typed and as the form calculated it, its extras and its file (empty:
    // never saved). The saved version and the pairs follow it.
    void FollowCurrent(const VehicleSpec& typed, const VehicleSpec& calculated,
                       const BikeExtras& extras, const std::string& documentPath);
    // Analyses every shown setup afresh: the cruising speed, the roll-out switch or the open
    // bike may have changed since. With `useRollout`, each setup that rolls on the measured
    // tyre rolls on its roll-out (SetupList::RecordToAnalyse).
    void Analyse(bool useRollout);

    const VehicleSpec& Typed() const { return m_typed; }
    const VehicleSpec& Calculated() const { return m_calculated; }
    const BikeExtras& Extras() const { return m_extras; }
    // The shown setups, the open bike first; each with its analysis and its label.
    std::size_t ShownCount() const { return m_analyses.size(); }
    const Setup& Shown(std::size_t k) const { return m_setups.At(m_shown[k]); }
    const std::vector<GearAnalysis>& Analyses() const { return m_analyses; }
    const std::vector<std::string>& Labels() const { return m_labels; }
    const GearAnalysis& Current() const { return m_analyses.front(); }

    // The gear table of the shown setups, each other one against the open bike.
    GearTable Table() const;
    // What is worth a look in the open bike's figures, the cruise column's note first.
    std::vector<std::string> Notes() const;

private:
    SetupList m_setups;
    CruiseSetting m_cruise;
    VehicleSpec m_typed;
    VehicleSpec m_calculated;
    BikeExtras m_extras;
    std::vector<std::size_t> m_shown{0};
    std::vector<GearAnalysis> m_analyses{GearAnalysis{}};
    std::vector<std::string> m_labels{std::string()};
};
