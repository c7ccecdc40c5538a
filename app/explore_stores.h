#pragma once
// What the stores of a run must hold after every event: both files pass
// SQLite's check; every activity's star and best-score keys are what its
// score rows give, up to the last row; at most one score row for each visit
// of the results screen, and none away from it; no row a screen reported
// as not saved.
#include <filesystem>
#include <string>
#include <vector>

namespace ondrel {

class StoreWatch {
public:
    explicit StoreWatch(std::filesystem::path dataFolder);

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

private:
    std::filesystem::path folder_;
    int rows_ = 0;  // score rows after the last event
    int diaryRows_ = 0;
};

}  // namespace ondrel
