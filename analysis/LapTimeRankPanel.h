#pragma once

#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "core/SprocketPair.h"
#include "ride/RideLapTimes.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;

// The pairs of the sprocket grid ranked by their lap time on the imported ride's lap, fastest
// first. Ranking rides the lap once per pair, so it runs on a worker thread with a progress bar
// and a stop button: the window stays live, and a change to the lap, the bike or the grid
// stops it and clears what no longer holds.
class LapTimeRankPanel : public QWidget {
    Q_OBJECT

public:
    explicit LapTimeRankPanel(QWidget* parent = nullptr);
    ~LapTimeRankPanel() override;

    // What a ranking rides: the prepared lap (none before a ride is imported), the bike as the
    // form has it, and the pairs to rank with the bike's own among them.
    void SetLap(std::shared_ptr<const PreparedRideLap> lap);
    void SetBike(const RideSetup& bike);
    void SetPairs(std::vector<SprocketPair> pairs, std::optional<SprocketPair> current);

    void Start();
    void Stop();
    bool Running() const { return m_thread != nullptr; }
    // The last ranking finished, fastest first; empty while none holds.
    const std::vector<PairLapTime>& Results() const { return m_results; }

    QPushButton* RankButton() const { return m_rank; }
    QProgressBar* Progress() const { return m_progress; }
    QTableWidget* Table() const { return m_table; }
    QLabel* Note() const { return m_note; }

signals:
    void PairClicked(const SprocketPair& pair);
    // A ranking ran to its end and is shown.
    void Ranked();

private:
    // What the worker shares with the window: the stop flag it reads, the count it advances
    // and the ranking it leaves. The window reads the ranking only once the thread has ended.
    struct Job {
        std::atomic<bool> stop = false;
        std::atomic<std::size_t> done = 0;
        std::vector<PairLapTime> ranked;
    };

    bool HasCurve() const;
    bool Ready() const;
    void InputsChanged();
    void Finish();
    void ShowResults();
    void ShowState();

    std::shared_ptr<const PreparedRideLap> m_lap;
    std::optional<RideSetup> m_bike;
    std::vector<SprocketPair> m_pairs;
    std::optional<SprocketPair> m_current;
    std::vector<PairLapTime> m_results;
    std::shared_ptr<Job> m_job;
    QThread* m_thread = nullptr;

    QPushButton* m_rank = nullptr;
    QPushButton* m_stop = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_note = nullptr;
    QTableWidget* m_table = nullptr;
};
