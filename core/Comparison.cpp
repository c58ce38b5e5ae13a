#include "core/Comparison.h"

#include "core/PlausibilityNotes.h"

void Comparison::FollowCurrent(const VehicleSpec& typed, const VehicleSpec& calculated,
                               const BikeExtras& extras, const std::string& documentPath) {
    m_typed = typed;
    m_calculated = calculated;
    m_extras = extras;
    m_setups.FollowCurrent(calculated, extras, documentPath);
}

void Comparison::Analyse(bool useRollout) {
    m_shown = m_setups.ShownIndexes();
    m_analyses.clear();
    for (std::size_t index : m_shown) {
        m_analyses.push_back(
            AnalyseGearing(m_setups.RecordToAnalyse(index, useRollout), m_cruise.CruiseKmh()));
    }
    m_labels = m_setups.Labels(m_shown);
}

GearTable Comparison::Table() const {
    std::vector<const GearAnalysis*> others;
    for (std::size_t k = 1; k < m_analyses.size(); ++k)
        others.push_back(&m_analyses[k]);
    GearTable table(Current(), others, m_cruise.Unit(), m_cruise.Cruise());
    table.SetLabels(m_labels);
    return table;
}

std::vector<std::string> Comparison::Notes() const {
    return GearingNotes(m_typed, Current(), m_cruise.Unit());
}
