#pragma once
// What the stores of a run must hold after every event: both files pass
// SQLite's check; every activity's star and best-score keys are what its
// score rows give, up to the last row; every row the folder held when the
// run began is still there; at most one new score row for each visit of the
// results screen, and none away from it; no row a screen reported as not
// saved. A run may start on a child's history: the rows found at the start
// are the history's, not the run's.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ondrel {

class StoreWatch {
public:
    // Reads what the folder holds now: the history the run starts on.
    explicit StoreWatch(std::filesystem::path dataFolder);
    // A screen emptied a store on purpose (a developer screen): from now on
    // the rows held at the start may be gone and the keys wait for the next
    // start to follow the rows.
    void emptiedOnPurpose() { emptied_ = true; }
    // A copy of the app works on a copy of the folder (explore_copy.h).
    void movedTo(std::filesystem::path dataFolder) {
        folder_ = std::move(dataFolder);
        stamp_.clear();
    }

    // The visits of the results screen so far (each entry is one); whether
    // the event just played was at the results screen in any frame.
    struct Event {
        int visits = 0;
        bool atResults = false;
        std::vector<std::string> log;  // the event's log lines
    };
    // What broke, one line each; empty when everything holds.
    std::vector<std::string> check(const Event& event);
    // The number of score rows, diary rows and pictures in the gallery:
    // what a screen behind a dialog would change.
    std::string fingerprint(const std::filesystem::path& gallery) const;

    // The rows and every key as they stand: what leaving must not change.
    struct Snapshot {
        int scores = 0, diary = 0;
        std::map<std::string, std::string> keys;  // each value as a script's `expect pref` writes it
    };
    Snapshot snapshot() const;
    // What changed from `before` to now, one line each; with the script
    // checks that hold `before` (`expect rows`, `expect pref`) in `checks`.
    std::vector<std::string> changedSince(const Snapshot& before, std::vector<std::string>& checks) const;

private:
    // A table's rows up to an ID: those held at the start stay.
    struct Held {
        int rows = 0, lastId = 0;
    };
    // What of the start's rows is gone, one line a table.
    std::vector<std::string> lost() const;
    std::vector<std::string> checkNow(const Event& event);
    std::string stamp() const;
    static constexpr int kFullCheckEvery = 10;

    std::filesystem::path folder_;
    Held scoresHeld_, diaryHeld_;
    bool emptied_ = false;
    std::string stamp_;  // the files as the last check that passed found them
    int unchanged_ = 0;  // checks since, with nothing written
    int rows_ = 0;       // score rows after the last event
    int diaryRows_ = 0;
};

}  // namespace ondrel
