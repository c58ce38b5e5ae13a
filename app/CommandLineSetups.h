#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CompareOptions.h"
#include "core/GearAnalysis.h"
#include "core/SetupList.h"

// The setups a command compares: the gearing file first, then each --compare file with its
// own record and its own sidecar, and each --pair as the file's bike on those teeth with the
// file's extras, in the order the command line gives them. The command line has no measured
// roll-out switch, so every setup rolls on its tyre as its file gives it.
class CommandLineSetups {
public:
    // The gearing file `file` as read (`record`) with the extras the command runs it on; then
    // every compared file read. Nothing, with the message on `err`, when one cannot be read.
    static std::optional<CommandLineSetups> Read(const std::string& file, const VehicleSpec& record,
                                                 const BikeExtras& extras,
                                                 const CompareOptions& compare, std::ostream& err);

    const SetupList& List() const { return m_list; }
    std::size_t Count() const { return m_list.Count(); }
    // Each setup's label (SetupList::Labels), the file's first.
    const std::vector<std::string>& Labels() const { return m_labels; }
    // Each setup analysed at `cruiseKmh`, the file's first.
    std::vector<GearAnalysis> Analyses(double cruiseKmh) const;
    // The gearing file a setup comes from: its own for a compared file, else the command's.
    const std::string& FileOf(std::size_t index) const;

private:
    SetupList m_list;
    std::string m_file;
    std::vector<std::string> m_labels;
};

// Pointers to every analysis after the first: the others a gear table or a chart compares.
std::vector<const GearAnalysis*> OtherAnalyses(const std::vector<GearAnalysis>& analyses);
