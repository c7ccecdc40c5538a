#pragma once
// The events of a random player, as a child let loose on the app plays: a
// tap on a control it sees (mostly) or anywhere, double taps, long presses,
// drags along what takes drags and between controls, typing of every kind
// into a field, keys, swipes, a turn of the screen to another shape now and
// then, a hurried second tap right after one that set something going or
// a wait until what it set going ends, and waits of any length. Each event is written as lines of the
// script language, so a run is a script that plays again exactly.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/controls.h"

namespace engine {

class App;
class Object;

namespace script {

struct ScreenShape {
    int width, height;
};

// A path of names `findObject` resolves to this very object (the shortest
// such tail of its path, quoted where it needs to be); empty when none does.
std::string scriptPathOf(const App& app, const Object& object);
// A text as a script writes it: in double quotes, `"` and `\` escaped.
std::string scriptText(std::string_view text);

class EventPicker {
public:
    // `shapes`: the screen shapes a resize picks from.
    EventPicker(uint64_t seed, std::vector<ScreenShape> shapes);

    // The script lines of the next event, picked from what the app shows.
    std::vector<std::string> next(const App& app);

    // The app's leave button and its dialog's yes, by object name: now and
    // then, while the button shows, the next events tap it and then the
    // yes after a drawn delay, some of them right after a tap on a control
    // (an answer, then a change of mind). Drawn apart from the other
    // events, so a run where no leave is drawn plays as without.
    void leaveBy(std::string button, std::string yes);

    // Called right after a tap (`tapped`, its line) that set something
    // going: a glide, a page turn, a delayed step, a voice. Now and then
    // the lines of a hurried second tap on another control within about
    // 0.1 s (a short wait, the tap); now and then a wait until the screen
    // rests (a voice heard to its end, a page come in); else nothing.
    // Never in the middle of a leave.
    std::vector<std::string> followUp(const App& app, std::string_view tapped);

private:
    int below(int n);
    double between(double lo, double hi);
    bool chance(double p);
    std::string fraction();
    std::string fractions();
    std::string typed();
    std::vector<std::string> tapSomething(const App& app);
    std::string tapOn(const App& app, const Touchable& t, std::string* point = nullptr);
    std::vector<std::string> dragSomething(const App& app);
    std::vector<std::string> typeSomething(const App& app);
    std::vector<std::string> hurried(const App& app, std::string_view tapped);
    std::vector<std::string> resize();
    std::vector<std::string> leaveNow(const App& app);
    std::vector<std::string> leaveStep(const App& app);

    std::mt19937_64 rng_, leaveRng_;
    std::vector<ScreenShape> shapes_;
    std::string leaveButton_, leaveYes_;
    struct LeaveStep {
        std::string name;  // the object to tap
        double waitAfter;
    };
    std::vector<LeaveStep> leavePlan_;  // the taps still to come of a leave drawn
    bool leaveTapped_ = false;          // the last event was a tap of a leave
    std::vector<Touchable> shown_;      // what could be touched when the last event was drawn
};

}  // namespace script
}  // namespace engine
