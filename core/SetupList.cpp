#include "core/SetupList.h"

#include <algorithm>

#include "core/InputRanges.h"
#include "core/SetupLabels.h"
#include "core/TextTranslation.h"
#include "core/TopSpeedCalculator.h"
#include "core/WheelCircumference.h"

namespace {

std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameTyre(const VehicleSpec& a, const VehicleSpec& b) {
    return a.m_tireWidth == b.m_tireWidth && a.m_aspectRatio == b.m_aspectRatio &&
           a.m_rimDiameter == b.m_rimDiameter && a.m_outerDiameter == b.m_outerDiameter;
}

} // namespace

void SetupList::FollowCurrent(const VehicleSpec& calculated, const BikeExtras& extras,
                              const std::string& documentPath) {
    Setup& current = m_setups.front();
    current.record = calculated;
    current.extras = extras;
    current.path = documentPath;
    m_documentPath = documentPath;
    for (Setup& setup : m_setups)
        Resolve(setup);
}

// A pair is the open bike on its teeth; the saved version is the open bike's file, so both
// carry the open bike's extras as they stand.
void SetupList::Resolve(Setup& setup) const {
    const Setup& current = m_setups.front();
    if (setup.source == SetupSource::Pair) {
        setup.record = current.record;
        setup.record.m_driveTeeth = setup.pair.front;
        setup.record.m_drivenTeeth = setup.pair.rear;
        CalculateTopSpeed(setup.record);
    }
    if (setup.source == SetupSource::Pair || setup.source == SetupSource::Saved)
        setup.extras = current.extras;
}

bool SetupList::AddFile(const std::string& path, const VehicleSpec& record,
                        const BikeExtras& extras, const std::string& extrasProblem) {
    if (Full())
        return false;
    Setup setup;
    setup.source = SetupSource::File;
    setup.path = path;
    setup.record = record;
    CalculateTopSpeed(setup.record);
    setup.extras = extras;
    setup.extrasProblem = extrasProblem;
    m_setups.push_back(setup);
    return true;
}

bool SetupList::SetSaved(const std::string& path, const VehicleSpec& record) {
    const std::optional<std::size_t> listed = Find(SetupSource::Saved);
    if (!listed && Full())
        return false;
    Setup saved;
    saved.source = SetupSource::Saved;
    saved.path = path;
    saved.record = record;
    CalculateTopSpeed(saved.record);
    Resolve(saved);
    if (listed) {
        saved.shown = m_setups[*listed].shown;
        m_setups[*listed] = saved;
    } else {
        m_setups.push_back(saved);
    }
    return true;
}

bool SetupList::TogglePair(const SprocketPair& pair) {
    if (const auto listed = FindPair(pair)) {
        Remove(*listed);
        return true;
    }
    if (Full())
        return false;
    Setup setup;
    setup.source = SetupSource::Pair;
    setup.pair = pair;
    Resolve(setup);
    m_setups.push_back(setup);
    return true;
}

void SetupList::Remove(std::size_t index) {
    if (index > 0 && index < m_setups.size())
        m_setups.erase(m_setups.begin() + std::ptrdiff_t(index));
}

void SetupList::Move(std::size_t index, int step) {
    const std::ptrdiff_t to = std::ptrdiff_t(index) + step;
    if (index == 0 || index >= m_setups.size() || to < 1 || to >= std::ptrdiff_t(m_setups.size()))
        return;
    std::swap(m_setups[index], m_setups[std::size_t(to)]);
}

void SetupList::SetShown(std::size_t index, bool shown) {
    if (index > 0 && index < m_setups.size())
        m_setups[index].shown = shown;
}

void SetupList::ClearOthers() {
    m_setups.resize(1);
}

std::optional<std::size_t> SetupList::Find(SetupSource source) const {
    for (std::size_t i = 0; i < m_setups.size(); ++i) {
        if (m_setups[i].source == source)
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> SetupList::FindPair(const SprocketPair& pair) const {
    for (std::size_t i = 1; i < m_setups.size(); ++i) {
        if (m_setups[i].source == SetupSource::Pair && m_setups[i].pair == pair)
            return i;
    }
    return std::nullopt;
}

std::vector<std::size_t> SetupList::ShownIndexes() const {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < m_setups.size(); ++i) {
        if (i == 0 || m_setups[i].shown)
            shown.push_back(i);
    }
    return shown;
}

// The open bike is "current" beside its saved version or its own pairs, and its file's name
// beside other files, which name themselves by theirs.
std::vector<std::string> SetupList::Labels(const std::vector<std::size_t>& indexes) const {
    const bool beside = Find(SetupSource::Saved) || Find(SetupSource::Pair);
    std::vector<SetupIdentity> identities;
    for (std::size_t index : indexes) {
        const Setup& setup = m_setups[index];
        std::string source;
        switch (setup.source) {
        case SetupSource::Current:
            source = m_documentPath.empty() || beside ? Translate("Setups", "現在")
                                                      : FileName(m_documentPath);
            break;
        case SetupSource::Saved:
            source = Translate("Setups", "保存版");
            break;
        case SetupSource::File:
            source = FileName(setup.path);
            break;
        case SetupSource::Pair:
            source = Translate("Setups", "選んだ組み合わせ");
            break;
        }
        identities.push_back({setup.record.m_vehicleName, source, setup.record.m_driveTeeth,
                              setup.record.m_drivenTeeth});
    }
    return SetupLabels(identities);
}

std::optional<double> SetupList::RolloutOf(std::size_t index) const {
    const Setup& setup = m_setups[index];
    if (setup.source == SetupSource::Saved && !SameTyre(setup.record, Current().record))
        return std::nullopt;
    // A roll-out no tyre has would give speeds that mean nothing; the tyre's size stands.
    const std::optional<double> rollout = setup.extras.tyreRolloutMm;
    if (rollout && !InputRanges::kRolloutMm.Holds(*rollout))
        return std::nullopt;
    return rollout;
}

VehicleSpec SetupList::RecordToAnalyse(std::size_t index, bool useRollout) const {
    const VehicleSpec& record = m_setups[index].record;
    const std::optional<double> rollout = useRollout ? RolloutOf(index) : std::nullopt;
    return rollout ? RecordOnRollout(record, *rollout) : record;
}

VehicleSpec RecordOnRollout(const VehicleSpec& record, double rolloutMm) {
    VehicleSpec measured = record;
    measured.m_tireWidth = 0;
    measured.m_outerDiameter = MainWindowDiameterRollingMm(rolloutMm);
    return measured;
}
