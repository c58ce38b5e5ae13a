#include "app/CommandLineSetups.h"

#include <new>

#include "core/TopSpeedCalculator.h"
#include "core/VisibleText.h"
#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"

namespace {

// A compared file as the window reads one: its record, its own extras and why its sidecar
// could not be read. A file that cannot be opened is the command's failure.
bool AddFile(SetupList& list, const std::string& path, std::ostream& err) {
    CVexmorDoc doc;
    try {
        if (const auto error = doc.OnOpenDocument(path)) {
            err << "vexmor: " << VisibleText(path + ": " + *error) << '\n';
            return false;
        }
    } catch (const std::bad_alloc&) {
        err << "vexmor: " << VisibleText(path) << ": " << OpenFailedMessage() << '\n';
        return false;
    }
    return list.AddFile(path, doc.Record(), doc.Extras(), doc.TakeSidecarMessage());
}

} // namespace

std::optional<CommandLineSetups> CommandLineSetups::Read(const std::string& file,
                                                         const VehicleSpec& record,
                                                         const BikeExtras& extras,
                                                         const CompareOptions& compare,
                                                         std::ostream& err) {
    CommandLineSetups setups;
    setups.m_file = file;
    VehicleSpec calculated = record;
    CalculateTopSpeed(calculated);
    setups.m_list.FollowCurrent(calculated, extras, file);
    for (const CompareOptions::Item& item : compare.Items()) {
        if (!item.pair) {
            if (!AddFile(setups.m_list, item.file, err))
                return std::nullopt;
        } else if (!setups.m_list.FindPair(*item.pair)) {
            // The same pair twice is one setup; toggling it would take it out again.
            setups.m_list.TogglePair(*item.pair);
        }
    }
    // Pairs follow the file's record and extras as they stand now.
    setups.m_list.FollowCurrent(calculated, extras, file);
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < setups.m_list.Count(); ++i)
        all.push_back(i);
    setups.m_labels = setups.m_list.Labels(all);
    return setups;
}

std::vector<GearAnalysis> CommandLineSetups::Analyses(double cruiseKmh) const {
    std::vector<GearAnalysis> analyses;
    for (std::size_t i = 0; i < m_list.Count(); ++i)
        analyses.push_back(AnalyseGearing(m_list.RecordToAnalyse(i, false), cruiseKmh));
    return analyses;
}

const std::string& CommandLineSetups::FileOf(std::size_t index) const {
    const Setup& setup = m_list.At(index);
    return setup.source == SetupSource::File ? setup.path : m_file;
}

std::vector<const GearAnalysis*> OtherAnalyses(const std::vector<GearAnalysis>& analyses) {
    std::vector<const GearAnalysis*> others;
    for (std::size_t i = 1; i < analyses.size(); ++i)
        others.push_back(&analyses[i]);
    return others;
}
