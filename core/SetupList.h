#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/Setup.h"

// What the analysis compares: the open bike first, then up to five more setups in the rider's
// order, each shown or hidden. Every difference is the other setup against the open bike, so
// a figure reads as what the change would do, the same on every page.
//
// The list follows the open bike: a pair is the current record with the pair's teeth and the
// current extras, and the saved version takes the current extras; both change with every
// calculation. It belongs to the open document: New and Open clear it.
class SetupList {
public:
    static constexpr std::size_t kMostSetups = 6;

    // The open bike as the form calculated it, its extras and its file (empty: none yet).
    void FollowCurrent(const VehicleSpec& calculated, const BikeExtras& extras,
                       const std::string& documentPath);

    // Adds another gearing file with its own extras; false when the list is full.
    bool AddFile(const std::string& path, const VehicleSpec& record, const BikeExtras& extras,
                 const std::string& extrasProblem = {});
    // Sets the saved version's record, adding it when it is not listed; false when full.
    bool SetSaved(const std::string& path, const VehicleSpec& record);
    // Adds `pair` when it is not listed and removes it when it is; false when it was to be
    // added and the list is full.
    bool TogglePair(const SprocketPair& pair);
    // Removes the setup at `index` (never the open bike).
    void Remove(std::size_t index);
    // Moves the setup at `index` one place up (-1) or down (+1) among the others.
    void Move(std::size_t index, int step);
    void SetShown(std::size_t index, bool shown);
    // Keeps the open bike alone.
    void ClearOthers();

    std::size_t Count() const { return m_setups.size(); }
    bool Full() const { return Count() >= kMostSetups; }
    const Setup& At(std::size_t index) const { return m_setups[index]; }
    const Setup& Current() const { return m_setups.front(); }
    std::optional<std::size_t> Find(SetupSource source) const;
    std::optional<std::size_t> FindPair(const SprocketPair& pair) const;
    // The indexes of the shown setups, the open bike first (it is always shown).
    std::vector<std::size_t> ShownIndexes() const;

    // The labels of the setups at `indexes` (SetupLabels): what tells each from the others.
    std::vector<std::string> Labels(const std::vector<std::size_t>& indexes) const;
    // The record of the setup at `index` to analyse. With `useRollout`, a setup that rolls on
    // the tyre whose roll-out was measured rolls on that roll-out: a file on its own, the open
    // bike and its pairs on the open bike's, the saved version on it when its tyre is the same.
    VehicleSpec RecordToAnalyse(std::size_t index, bool useRollout) const;

private:
    std::optional<double> RolloutOf(std::size_t index) const;
    void Resolve(Setup& setup) const;

    std::vector<Setup> m_setups{Setup{}};
    std::string m_documentPath;
};

// `record` with an outer diameter on which the main window's relation rolls exactly
// `rolloutMm` per wheel turn; the tyre size is dropped so that it does not override it.
VehicleSpec RecordOnRollout(const VehicleSpec& record, double rolloutMm);
