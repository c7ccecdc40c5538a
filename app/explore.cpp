#include "app/explore.h"

#include <pthread.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/explore_copy.h"
#include "app/explore_known_faults.h"
#include "app/explore_leave.h"
#include "app/explore_screen.h"
#include "app/explore_stores.h"
#include "app/held_scene.h"
#include "app/layout_exceptions.h"
#include "app/runner.h"
#include "app/spawn.h"
#include "core/screens/core_scenes.h"
#include "core/widgets/modal_salir_script.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/script/controls.h"
#include "engine/script/explore_events.h"
#include "engine/script/layout_check.h"
#include "engine/script/script_runner.h"
#include "engine/script/text_target.h"
#include "engine/storage/paths.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

namespace fs = std::filesystem;
using engine::script::ScreenShape;
using Clock = std::chrono::steady_clock;

// The shapes the layout test covers, and the colouring screens' upright 4:3.
constexpr ScreenShape kShapes[] = {{1280, 720},  {1920, 1080}, {2340, 1080}, {2048, 1536},
                                   {1536, 2048}, {1080, 2340}, {1080, 1920}, {800, 1280}};
constexpr double kSettleStep = 0.5;  // seconds a layout fault is given to go, at a time...
constexpr int kSettleSteps = 6;      // ...this many times
constexpr const char* kResultados = "Resultados";
constexpr std::string_view kFirstStep = "wait 0.05";  // a frame or two, at any frame rate
constexpr int kWayOutBlocked = 10;                    // the copy's code when its way out fails
constexpr int kLeaveBroken = 11;                      // the copy's code when leaving breaks its promise
constexpr std::string_view kLeaveButton = "BotonSalir", kLeaveYes = "BotonSiSalir";

// Log lines of a fault: a component, sequence or scene that threw.
constexpr std::string_view kCrashLines[] = {"Error in ", " failed to build: ", "Sequence stopped by an error"};
// Log lines of something a screen asks for that is not there.
constexpr std::string_view kUnknownLines[] = {"Scene not found",
                                              "Picture missing",
                                              "Picture name",
                                              "Audio clip not found",
                                              "Audio resource not found",
                                              "Video clip missing",
                                              "Font missing",
                                              "Contenido ",
                                              "Falta ",
                                              "falta ",
                                              "faltan ",
                                              "hacen falta",
                                              "no state \"",
                                              "not assigned",
                                              "No Trazalia assigned",
                                              "No image component",
                                              "No toggle at",
                                              "No slider assigned",
                                              "no picture objects",
                                              "no data for page",
                                              "no objects for page",
                                              "no record for page",
                                              "no answer fields",
                                              "no page before",
                                              "Tarjeta sin contenido",
                                              "sin plantilla",
                                              "sin número de página",
                                              "cannot deliver a binding",
                                              "no hay línea",
                                              "no hay recomendación",
                                              "no hay página"};

bool matchesAny(std::string_view line, std::span<const std::string_view> fragments) {
    return std::any_of(fragments.begin(), fragments.end(),
                       [&](std::string_view f) { return line.find(f) != std::string_view::npos; });
}

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

std::string nowText(const engine::DateTime& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
    return buf;
}

// A day and an hour of 2021..2025 drawn from the seed: the sky, the diary
// and the dates a run stores vary with it.
engine::DateTime nowFor(uint64_t seed) {
    std::mt19937_64 g(seed);
    return {2021 + static_cast<int>(g() % 5), 1 + static_cast<int>(g() % 12), 1 + static_cast<int>(g() % 28),
            static_cast<int>(g() % 24),       static_cast<int>(g() % 60),     0};
}

// Screens without a way out of their own, by design: developer screens
// that only --scene reaches, and the video question, whose answers lead to
// the video and the activity a submenu card named before it.
constexpr std::string_view kNoWayOut[] = {"DevGraficas",
                                          "DevLienzo",
                                          "DevResultados",
                                          "Dev_LienzoHerramientas",
                                          "Dev_YoSoyDialogo",
                                          "Dev_IntroContactoVisualVideo",
                                          "DiarioDeEmociones_Cuestionario",
                                          "ModalSaltarVideo"};

bool noWayOut(const std::string& scene) {
    return std::find(std::begin(kNoWayOut), std::end(kNoWayOut), scene) != std::end(kNoWayOut);
}

// Developer screens that empty a store on purpose: past one, the rows the
// folder held and the keys (which the next start sets from the rows) are
// not held to the history.
constexpr std::string_view kEmptyStores[] = {"DevBorrarCalificaciones", "DevBorrarDiario", "DevBorrarPreferencias",
                                             "DevReiniciarPreferencias"};

bool canvasScene(const std::string& scene) {
    return scene == "Autoestima_mandalas" || scene == "Autoestima_mandalas43";
}

// The rules the layout test holds each screen to at this shape: every rule
// lying wide, only the controls' upright; the canvas scenes, laid out for
// whatever shape they are shown at, every rule at every shape.
std::vector<engine::LayoutRule> layoutRules(const std::string& scene, int w, int h) {
    using R = engine::LayoutRule;
    if (canvasScene(scene) || w >= h) return {};
    return {R::ControlOffScreen, R::ControlCovered};
}

// The processor time of this thread: a frame's own cost, whatever else
// the machine runs.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A fresh folder that goes with its owner.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "ondrel-explore-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The last summary line a script run printed.
std::string summaryOf(const fs::path& out) {
    std::ifstream in(out);
    std::string line, last;
    while (std::getline(in, line))
        if (line.starts_with("script: ")) last = line;
    return last;
}

// The processor clock of the calling thread, for another thread to read.
clockid_t callerCpuClock() {
    clockid_t c{};
    return pthread_getcpuclockid(pthread_self(), &c) == 0 ? c : CLOCK_MONOTONIC;
}

double secondsOn(clockid_t c) {
    timespec t{};
    clock_gettime(c, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Ends the process when no frame ends for kHangSeconds of the app thread's
// processor time (a loop), or for kBlockedSeconds in all (a wait that never
// ends): a hang. Processor time, so a machine busy with other work, which
// slows every frame, is not taken for a hang.
class Watchdog {
public:
    explicit Watchdog(std::function<void()> onHang)
        : onHang_(std::move(onHang)), cpu_(callerCpuClock()), lastCpu_(secondsOn(cpu_)), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void pet() {
        std::lock_guard lock(mutex_);
        last_ = Clock::now();
        lastCpu_ = secondsOn(cpu_);
    }
    // While a replay runs in another process, no frame ends here.
    void hold(bool on) {
        std::lock_guard lock(mutex_);
        held_ = on;
        last_ = Clock::now();
        lastCpu_ = secondsOn(cpu_);
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::seconds(1));
            const bool looping = secondsOn(cpu_) - lastCpu_ > kHangSeconds;
            const bool blocked = Clock::now() - last_ > std::chrono::duration<double>(kBlockedSeconds);
            if (!done_ && !held_ && (looping || blocked)) {
                onHang_();
                std::_Exit(3);
            }
        }
    }

    std::function<void()> onHang_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false, held_ = false;
    Clock::time_point last_ = Clock::now();
    clockid_t cpu_;
    double lastCpu_;
    std::thread thread_;
};

// The record's name without its ending: explore-SCENE-WxH-SEED.
std::string recordStem(const Options& o) {
    return "explore-" + o.scene + "-" + sizeText(o.width, o.height) + "-" + std::to_string(*o.seed);
}

// Copies of the data and gallery folders as the run found them (an empty
// path: the run starts on a fresh folder).
struct StartFolders {
    fs::path data, gallery;
};

// A copy of `folder` at `copy` when it holds anything; else nothing.
fs::path keepAsFound(const std::string& folder, const fs::path& copy) {
    std::error_code ec;
    if (folder.empty() || fs::is_empty(folder, ec) || ec) return {};
    fs::remove_all(copy, ec);
    copyFolder(folder, copy);
    return copy;
}

class Explorer {
public:
    Explorer(engine::App& app, engine::Renderer& renderer, const Options& o, const StartFolders& start,
             std::vector<std::string>& log)
        : app_(app),
          renderer_(renderer),
          o_(o),
          start_(start),
          log_(log),
          picker_(*o.seed, {std::begin(kShapes), std::end(kShapes)}),
          runner_(app, &renderer),
          stores_(engine::Paths::current().data),
          leave_(app, stores_),
          leaveRng_(*o.seed ^ 0xD6E8FEB86659FD93ull),
          recordPath_(recordStem(o) + ".txt") {
        picker_.leaveBy(std::string(kLeaveButton), std::string(kLeaveYes));
    }

    int play();

private:
    struct Failure {
        std::string check, message;
        std::vector<std::string> expect;  // the script checks that show it (none: nothing but the steps)
    };

    std::vector<std::string> replayArgs(const std::string& data, const std::string& gallery,
                                        const std::string& script) const;
    std::string replayCommand(const std::string& script) const;
    void writeRecord(const std::vector<std::string>& extra = {});
    void appendRecord();
    void frameEnded();
    std::vector<std::string> takeLog();
    bool playEvent(const std::vector<std::string>& lines, std::optional<Failure>& failed);
    bool playTaps(const std::vector<std::string>& lines, std::optional<Failure>& failed);
    void record(const std::vector<std::string>& lines);
    std::optional<Failure> afterEvent(const std::vector<std::string>& log);
    std::optional<Failure> layout();
    std::optional<Failure> dialogTap(const std::vector<std::string>& lines) const;
    // The controls' values behind a dialog, each by the object itself (its
    // path as it was, to tell); and while its question holds the screen,
    // the frame behind it and where each sound of the screen stands.
    struct Behind {
        std::string scene, stores;
        std::map<const engine::Object*, std::pair<std::string, std::string>> values;
        std::optional<HeldScene> held;
        // What differs from `before`, each thing named: "the scene: A -> B",
        // "PATH: off -> on", "PATH (off) is gone"; "" when nothing does.
        std::string changesFrom(const Behind& before) const;
    };
    Behind behindDialog(const engine::Object& dialog) const;
    // Runs `body` on a copy of the app as it stands (explore_copy.h), which
    // writes what it found to the verdict; whether the copy was made, its
    // code (nothing: it did not end in time) and the verdict.
    struct CopyVerdict {
        bool made = false;
        std::optional<int> code;
        std::string verdict;
    };
    CopyVerdict onCopy(const std::function<int(std::ostream&)>& body);
    std::optional<Failure> wayOutReplay();
    std::optional<Failure> wayOutCopy();
    std::optional<Failure> wayOutHere();
    // `sequencesBefore`: the sequences running before the event (a screen
    // may run some all along).
    std::optional<Failure> leaveCopy(size_t sequencesBefore);
    // A known fault, told once.
    bool known(const Failure& f);
    // True when the failure ends the run (a known fault does not).
    bool fails(const std::optional<Failure>& f);
    void noteState();

    engine::App& app_;
    engine::Renderer& renderer_;
    const Options& o_;
    const StartFolders& start_;
    std::vector<std::string>& log_;
    size_t logRead_ = 0;
    Watchdog* watchdog_ = nullptr;
    bool copy_ = false;  // this is a copy trying the way out (explore_copy.h): no watchdog runs here
    engine::script::EventPicker picker_;
    engine::script::ScriptRunner runner_;
    StoreWatch stores_;
    LeaveWatch leave_;
    std::mt19937_64 leaveRng_;  // the moments a copy tries leaving, drawn apart from the events
    int leaveCopies_ = 0;
    std::string recordPath_;
    std::ofstream record_;            // the record, open to add the steps played since
    size_t recorded_ = 0;             // the steps in it
    std::vector<std::string> steps_;  // every step played so far
    std::set<std::string> known_;
    std::set<uint64_t> states_;
    std::set<uint64_t> laidOut_;  // keys of the screens that passed the layout check (explore_screen.h)
    int events_ = 0, knownCount_ = 0;
    int visits_ = 0;
    bool atResults_ = false;
    double frameStart_ = threadSeconds();
    double slowest_ = 0, slowestEver_ = 0;  // processor seconds of the slowest frame, this event and the run
};

// A folder of the start's copy, as the shell command makes it: a fresh one,
// or a fresh one holding the copy.
std::string folderWord(const fs::path& copy, const char* var, std::string& before) {
    if (copy.empty()) return "\"$(mktemp -d)\"";
    before += std::string(var) + "=$(mktemp -d) && cp -a " + copy.filename().string() + "/. \"$" + var + "\" && ";
    return std::string("\"$") + var + "\"";
}

// The arguments that play the run's steps again, painted as the run paints.
std::vector<std::string> Explorer::replayArgs(const std::string& data, const std::string& gallery,
                                              const std::string& script) const {
    std::vector<std::string> args{"--headless"};
    if (o_.paintEveryFrame) args.push_back("--paint-every-frame");
    args.insert(args.end(),
                {"--scene", o_.scene, "--size", sizeText(o_.width, o_.height), "--seed", std::to_string(*o_.seed),
                 "--now", nowText(*o_.now), "--data-dir", data, "--gallery-dir", gallery, "--script", script});
    return args;
}

std::string Explorer::replayCommand(const std::string& script) const {
    std::string before, command = "ondrel";
    const std::string data = folderWord(start_.data, "d", before), gallery = folderWord(start_.gallery, "g", before);
    for (const std::string& a : replayArgs(data, gallery, script)) command += " " + a;
    return before + command;
}

// The whole record, then kept open to add to.
void Explorer::writeRecord(const std::vector<std::string>& extra) {
    record_.close();
    record_.open(recordPath_, std::ios::binary | std::ios::trunc);
    record_ << "# A random run: --explore from seed " << *o_.seed << " on " << o_.scene << " at "
            << sizeText(o_.width, o_.height) << ". Played again by:\n#   " << replayCommand(recordPath_) << "\n";
    for (const std::string& s : steps_) record_ << s << "\n";
    for (const std::string& s : extra) record_ << s << "\n";
    record_.flush();
    recorded_ = extra.empty() ? steps_.size() : 0;  // after a failure's lines nothing is added
}

// The steps played since, so that a crash leaves them too.
void Explorer::appendRecord() {
    if (recorded_ == 0) return writeRecord();
    for (; recorded_ < steps_.size(); ++recorded_) record_ << steps_[recorded_] << "\n";
    record_.flush();
}

void Explorer::frameEnded() {
    const double now = threadSeconds();
    slowest_ = std::max(slowest_, now - frameStart_);
    slowestEver_ = std::max(slowestEver_, slowest_);
    frameStart_ = now;
    leave_.frameEnded();
    if (std::find(std::begin(kEmptyStores), std::end(kEmptyStores), app_.activeSceneName()) != std::end(kEmptyStores))
        stores_.emptiedOnPurpose();
    if (app_.activeSceneName() == kResultados) {
        if (!atResults_) ++visits_;
        atResults_ = true;
    }
}

std::vector<std::string> Explorer::takeLog() {
    std::vector<std::string> lines(log_.begin() + static_cast<std::ptrdiff_t>(logRead_), log_.end());
    logRead_ = log_.size();
    return lines;
}

// Plays the lines of one event; false when a step could not be played.
bool Explorer::playEvent(const std::vector<std::string>& lines, std::optional<Failure>& failed) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    const engine::script::Result r = runner_.run(engine::script::parse(text));
    if (r.ok() || app_.quitRequested()) return true;  // a child may close the app
    const bool threw = r.message.starts_with("the app threw");
    failed = Failure{threw ? "crash" : "play", r.message, {}};
    return false;
}

// The lines of an event, written down before they are played (a crash
// leaves them in the record too).
void Explorer::record(const std::vector<std::string>& lines) {
    steps_.insert(steps_.end(), lines.begin(), lines.end());
    appendRecord();
}

// Plays an event. A tap and its pause: the tap first, and when it set
// something going (a glide, a page turn, a delayed step), now and then a
// hurried tap on another control or a wait until the screen rests before
// the pause.
bool Explorer::playTaps(const std::vector<std::string>& lines, std::optional<Failure>& failed) {
    const bool oneTap = lines.size() == 2 && lines[0].starts_with("tap") && lines[1].starts_with("wait ");
    if (!oneTap) {
        record(lines);
        return playEvent(lines, failed);
    }
    const size_t sequences = app_.runningSequenceCount(), invokes = app_.pendingInvokeCount();
    record({lines[0]});
    if (!playEvent({lines[0]}, failed)) return false;
    std::vector<std::string> rest;
    if (!app_.quitRequested() && (app_.runningSequenceCount() > sequences || app_.pendingInvokeCount() > invokes))
        rest = picker_.followUp(app_, lines[0]);
    rest.push_back(lines[1]);
    record(rest);
    return playEvent(rest, failed);
}

std::optional<Explorer::Failure> Explorer::afterEvent(const std::vector<std::string>& log) {
    for (const std::string& line : log) {
        if (matchesAny(line, kCrashLines)) return Failure{"crash", line, {}};
        if (matchesAny(line, kUnknownLines)) return Failure{"log", line, {}};
    }
    if (slowest_ > kSlowFrame)
        return Failure{"frame",
                       "a frame took " + std::to_string(slowest_) + " s of processor time (bound " +
                           std::to_string(kSlowFrame) + " s)",
                       {}};
    if (auto broken = leave_.take()) return Failure{"leave", broken->message, broken->checks};
    for (const std::string& s : stores_.check({visits_, atResults_, log})) return Failure{"stores", s, {}};
    return layout();
}

// A fault may be a moment of an animation: the screen is given a few
// seconds to settle (the waits are steps of the run) before it counts. A
// screen that passed once passes again: it is not checked again.
std::optional<Explorer::Failure> Explorer::layout() {
    for (int tries = 0;; ++tries) {
        const auto rules = layoutRules(app_.activeSceneName(), engine::Screen::width(), engine::Screen::height());
        if (app_.loadPending()) return std::nullopt;
        const uint64_t key = screenKey(app_);
        if (laidOut_.contains(key)) return std::nullopt;
        // Only the contrast rule paints, and nothing reads the frame after it.
        engine::LayoutCheck check{layoutExceptions(), rules, rules.empty() ? &renderer_ : nullptr};
        check.restoreFrame = false;
        auto faults = engine::checkLayout(app_, check);
        if (tries == kSettleSteps)  // each known fault is told once; the others fail
            std::erase_if(faults, [&](const engine::LayoutFault& f) {
                return known({"layout", engine::describe(f), {}});
            });
        if (faults.empty()) {
            laidOut_.insert(key);
            return std::nullopt;
        }
        if (tries == kSettleSteps) {
            std::string message = std::to_string(faults.size()) + " layout fault(s) on " + app_.activeSceneName() +
                                  " at " + sizeText(engine::Screen::width(), engine::Screen::height()) + ":";
            for (const auto& f : faults) message += "\n  " + engine::describe(f);
            return Failure{"layout", message,
                           rules.empty() ? std::vector<std::string>{"expect layout"} : std::vector<std::string>{}};
        }
        const std::string wait = "wait " + std::to_string(kSettleStep).substr(0, 3);
        steps_.push_back(wait);
        std::optional<Failure> failed;
        if (!playEvent({wait}, failed)) return failed;
    }
}

// Where the first press of an event lands, as the runner will put it.
std::optional<engine::Vec2> pressPoint(const engine::App& app, const engine::script::Step& s) {
    using Op = engine::script::Op;
    auto inBox = [](const engine::Rect& b, engine::Vec2 f) {
        return engine::Vec2{b.x + f.x * b.w, b.y + b.h - f.y * b.h};
    };
    if (s.op == Op::TapPoint)
        return inBox({0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())},
                     *s.at);
    if (s.op != Op::Tap && s.op != Op::Press && s.op != Op::Drag && s.op != Op::DragAt && s.op != Op::Type)
        return std::nullopt;
    engine::Object* o = engine::script::findObject(app, s.subject);
    if (!o) return std::nullopt;
    if (s.at)
        if (auto box = engine::script::screenBoxOf(*o)) return inBox(*box, *s.at);
    return engine::script::screenPointOf(*o);
}

std::string pathOf(const engine::Object& o) { return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name(); }

// A press on an open dialog must land on the dialog: one that reaches a
// control behind it lets taps through.
std::optional<Explorer::Failure> Explorer::dialogTap(const std::vector<std::string>& lines) const {
    const auto dialog = engine::openDialog(app_);
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!dialog || !events) return std::nullopt;
    const auto steps = engine::script::parse(lines.front()).steps;
    const auto at = pressPoint(app_, steps.front());
    if (!at) return std::nullopt;
    engine::Object* hit = events->raycast(*at);
    engine::Object* control = hit ? engine::controlAbove(*hit) : nullptr;
    if (!control || engine::inside(*control, *dialog->object)) return std::nullopt;
    return Failure{"dialog",
                   "the dialog " + pathOf(*dialog->object) + " is open, and a tap on it reaches " + pathOf(*control) +
                       " (" + lines.front() + ")",
                   {}};
}

std::string Explorer::Behind::changesFrom(const Behind& before) const {
    std::vector<std::string> changes;
    if (scene != before.scene) changes.push_back("the scene: " + before.scene + " -> " + scene);
    if (stores != before.stores) changes.push_back("the stores: " + before.stores + " -> " + stores);
    for (const auto& [object, was] : before.values) {
        const auto now = values.find(object);
        if (now == values.end())
            changes.push_back(was.first + " (" + was.second + ") is gone");
        else if (now->second.second != was.second)
            changes.push_back(was.first + ": " + was.second + " -> " + now->second.second);
    }
    for (const auto& [object, now] : values)
        if (!before.values.count(object)) changes.push_back(now.first + " (" + now.second + ") appeared");
    if (held && before.held && !held->standsAs(*before.held))
        changes.push_back("the held screen: " + before.held->text() + " -> " + held->text());
    std::string text;
    for (const std::string& c : changes) text += (text.empty() ? "" : "; ") + c;
    return text;
}

// What a tap behind a dialog would change: the scene, the controls' values
// outside it, the stores. Each control is itself, wherever it lies: a turn
// of the screen may lay the screen out again under other parents.
Explorer::Behind Explorer::behindDialog(const engine::Object& dialog) const {
    Behind b;
    b.scene = app_.activeSceneName();
    b.stores = stores_.fingerprint(engine::Paths::current().gallery);
    app_.forEachObject([&](engine::Object& o) {
        if (!o.activeInHierarchy() || engine::inside(o, dialog)) return;
        std::string v;
        if (auto* t = o.getComponent<engine::Toggle>()) v += t->isOn() ? " on" : " off";
        if (auto* sl = o.getComponent<engine::Slider>()) v += " " + std::to_string(sl->value());
        if (auto* f = o.getComponent<engine::InputField>()) v += " \"" + f->text() + "\"";
        if (!v.empty()) b.values[&o] = {pathOf(o), v.substr(1)};
    });
    // A question stops the screen's time: nothing behind it moves, not even
    // its sounds.
    if (app_.sceneHeld()) b.held = heldScene(app_, dialog);
    return b;
}

std::optional<Explorer::Failure> Explorer::wayOutReplay() {
    if (noWayOut(app_.activeSceneName())) return std::nullopt;
    ScratchFolder scratch;
    if (scratch.path().empty()) return std::nullopt;
    const fs::path script = scratch.path() / "replay.txt", out = scratch.path() / "out.txt";
    std::vector<std::string> lines = steps_;
    lines.push_back("expect scene " + app_.activeSceneName());
    lines.push_back("expect way-out");
    {
        std::ofstream f(script, std::ios::binary);
        for (const std::string& l : lines) f << l << "\n";
    }
    if (!start_.data.empty()) copyFolder(start_.data, scratch.path() / "data");
    if (!start_.gallery.empty()) copyFolder(start_.gallery, scratch.path() / "gallery");
    watchdog_->hold(true);
    const int code = spawnProgram(
        fs::read_symlink("/proc/self/exe"),
        replayArgs((scratch.path() / "data").string(), (scratch.path() / "gallery").string(), script.string()), out);
    watchdog_->hold(false);
    if (code == 0) return std::nullopt;
    const std::string summary = summaryOf(out);
    const std::string wayOutLine = "script: line " + std::to_string(lines.size()) + ": ";
    if (code == 1 && summary.starts_with(wayOutLine))
        return Failure{"way-out", summary.substr(wayOutLine.size()), {"expect way-out"}};
    return Failure{
        "replay", "the steps so far do not play again the same (exit " + std::to_string(code) + "): " + summary, {}};
}

Explorer::CopyVerdict Explorer::onCopy(const std::function<int(std::ostream&)>& body) {
    ScratchFolder scratch;
    if (scratch.path().empty()) return {};
    const fs::path verdict = scratch.path() / "verdict.txt";
    watchdog_->hold(true);
    const std::optional<int> code = inCopy(scratch.path(), kBlockedSeconds, [&] {
        copy_ = true;
        stores_.movedTo(engine::Paths::current().data);
        std::ofstream out(verdict, std::ios::binary);
        return body(out);
    });
    watchdog_->hold(false);
    std::ifstream in(verdict);
    return {true, code, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
}

// The way out tried on a copy of the app as it stands.
std::optional<Explorer::Failure> Explorer::wayOutCopy() {
    if (noWayOut(app_.activeSceneName())) return std::nullopt;
    const auto [made, code, message] = onCopy([this](std::ostream& verdict) {
        const engine::script::Result r = runner_.run(engine::script::parse("expect way-out"));
        verdict << r.message;
        return r.ok() ? 0 : kWayOutBlocked;
    });
    if (!made || code == 0) return std::nullopt;
    if (code == kWayOutBlocked) return Failure{"way-out", message, {"expect way-out"}};
    return Failure{"way-out",
                   code ? "the copy trying the way out ended with code " + std::to_string(*code)
                        : "the copy trying the way out did not end in " + std::to_string(kBlockedSeconds) + " s",
                   {"expect way-out"}};
}

std::optional<Explorer::Failure> Explorer::wayOutHere() {
    const engine::script::Result r = runner_.run(engine::script::parse("expect way-out"));
    if (r.ok()) return std::nullopt;
    return Failure{"way-out", r.message, {"expect way-out"}};
}

// Leaving tried on a copy of the app as it stands, at a moment the event
// left a step of the screen pending (a delayed call, or a sequence it
// started: a page's feedback, its turn, the last page's hand-off): after a
// drawn delay "Salir", then "Sí". The promise broken there fails the run
// with the steps that repeat it and the checks that hold it.
std::optional<Explorer::Failure> Explorer::leaveCopy(size_t sequencesBefore) {
    const bool delayed = app_.pendingInvokeCount() > 0;
    const bool pending = delayed || app_.runningSequenceCount() > sequencesBefore;
    ModalSalirScript* dialog = pending ? leave_.closedDialog() : nullptr;
    if (!dialog || leaveCopies_ >= kLeaveCopies || !dialog->botonSi) return std::nullopt;
    auto draw = [this](double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(leaveRng_() >> 11) / static_cast<double>(1ull << 53);
    };
    if (!delayed && draw(0, 1) >= kLeaveCopyChance) return std::nullopt;
    const std::string button = engine::script::scriptPathOf(app_, *dialog->botonSalir);
    const std::string yes = engine::script::scriptPathOf(app_, *dialog->botonSi);
    if (button.empty() || yes.empty()) return std::nullopt;
    ++leaveCopies_;
    char wait[2][32];
    std::snprintf(wait[0], sizeof wait[0], "wait %.2f", draw(0.02, 1.6));
    std::snprintf(wait[1], sizeof wait[1], "wait %.2f", draw(0.35, 1.0));
    const std::vector<std::string> lines{wait[0], "tap " + button, wait[1], "tap " + yes,
                                         "wait " + std::to_string(static_cast<int>(kLeaveSeconds))};
    const auto [made, code, verdict] = onCopy([&](std::ostream& out) {
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        runner_.run(engine::script::parse(text));
        const auto broken = leave_.take();
        if (!broken) return 0;
        out << broken->message;
        for (const std::string& c : broken->checks) out << "\n\t" << c;
        return kLeaveBroken;
    });
    if (!made || code != kLeaveBroken) return std::nullopt;  // a copy that ended otherwise tells nothing
    std::istringstream in(verdict);
    std::string message, line;
    std::vector<std::string> expect = lines;
    while (std::getline(in, line))
        if (line.starts_with("\t"))
            expect.push_back(line.substr(1));
        else
            message += (message.empty() ? "" : "\n") + line;
    return Failure{"leave", message, expect};
}

bool Explorer::known(const Failure& f) {
    const KnownFault* k = knownFault(app_.activeSceneName(), f.check, f.message);
    if (!k) return false;
    if (known_.insert(f.check + f.message).second) {
        ++knownCount_;
        std::printf("explore: event %d: known fault (issue %.*s): %s: %s\n", events_, static_cast<int>(k->issue.size()),
                    k->issue.data(), f.check.c_str(), f.message.c_str());
    }
    return true;
}

bool Explorer::fails(const std::optional<Failure>& f) {
    if (!f || known(*f)) return false;
    std::vector<std::string> extra = f->expect;
    extra.push_back("# event " + std::to_string(events_) + ", " + f->check + ": " +
                    f->message.substr(0, f->message.find('\n')));
    writeRecord(extra);
    std::printf("explore: event %d on %s at %s: %s: %s\n", events_, app_.activeSceneName().c_str(),
                sizeText(engine::Screen::width(), engine::Screen::height()).c_str(), f->check.c_str(),
                f->message.c_str());
    const std::vector<std::string> recent = takeLog();
    std::printf("explore: seed %llu; the steps that repeat it are in %s:\n", static_cast<unsigned long long>(*o_.seed),
                recordPath_.c_str());
    std::ifstream in(recordPath_);
    for (std::string line; std::getline(in, line);) std::printf("    %s\n", line.c_str());
    return true;
}

// A state: the scene, the controls a child sees, and an open dialog.
void Explorer::noteState() {
    std::string key = app_.activeSceneName();
    for (const engine::Touchable& t : engine::touchables(app_)) {
        key += '|';
        key += pathOf(*t.object);
    }
    if (auto d = engine::openDialog(app_)) {
        key += "|dialog ";
        key += pathOf(*d->object);
    }
    states_.insert(std::hash<std::string>{}(key));
}

int Explorer::play() {
    std::printf("explore: %d events from seed %llu on %s at %s; the steps go to %s as they are played\n", o_.explore,
                static_cast<unsigned long long>(*o_.seed), o_.scene.c_str(), sizeText(o_.width, o_.height).c_str(),
                recordPath_.c_str());
    std::fflush(stdout);
    Watchdog watchdog([this] {
        std::printf(
            "explore: event %d on %s: no frame has ended for %g s of processor time (or %g s in all): the app "
            "hangs; the steps that repeat it "
            "are in %s\n",
            events_, app_.activeSceneName().c_str(), kHangSeconds, kBlockedSeconds, recordPath_.c_str());
        std::fflush(stdout);
    });
    watchdog_ = &watchdog;
    app_.addSystem(engine::Phase::EndOfFrame, [this, &watchdog](engine::App&) {
        if (!copy_) watchdog.pet();
        frameEnded();
    });
    if (app_.activeSceneName() == kResultados) visits_ = atResults_ = 1;
    int away = 0;
    // A child sees the first painted frame, once the scene's start hooks have
    // run: the first event is drawn from that, not from the scene as loaded.
    std::optional<Failure> failed;
    steps_.push_back(std::string(kFirstStep));
    writeRecord();
    if (!playEvent({steps_.back()}, failed) && fails(failed)) return 1;
    if (fails(afterEvent(takeLog()))) return 1;
    while (events_ < o_.explore && !app_.quitRequested()) {
        leave_.eventStarts();
        const std::vector<std::string> lines = picker_.next(app_);
        const auto dialog = engine::openDialog(app_);
        const Behind before = dialog ? behindDialog(*dialog->object) : Behind();
        if (fails(dialogTap(lines))) return 1;
        ++events_;
        atResults_ = app_.activeSceneName() == kResultados;
        slowest_ = 0;
        frameStart_ = threadSeconds();
        failed.reset();
        const size_t sequences = app_.runningSequenceCount();
        if (!playTaps(lines, failed) && fails(failed)) return 1;
        if (const auto now = engine::openDialog(app_); dialog && now && now->object == dialog->object) {
            const std::string changed = behindDialog(*dialog->object).changesFrom(before);
            if (!changed.empty() &&
                fails(Failure{"dialog", "behind the open dialog " + pathOf(*dialog->object) + ", " + changed, {}}))
                return 1;
        }
        if (fails(afterEvent(takeLog()))) return 1;
        noteState();
        if (app_.quitRequested()) break;
        if (events_ % kWayOutEvery == 0 && events_ < o_.explore && fails(wayOutCopy())) return 1;
        if (fails(leaveCopy(sequences))) return 1;
        if (events_ == kReplayAt && *o_.seed % kReplayEvery == 1 && fails(wayOutReplay())) return 1;
        away = app_.activeSceneName() == o_.scene ? 0 : away + 1;
        if (away >= kAwayEvents) break;
    }
    if (!app_.quitRequested() && !noWayOut(app_.activeSceneName())) {
        steps_.push_back("expect way-out");
        if (fails(wayOutHere())) return 1;
    }
    record_.close();
    std::error_code ec;
    fs::remove(recordPath_, ec);
    for (const fs::path& copy : {start_.data, start_.gallery})
        if (!copy.empty()) fs::remove_all(copy, ec);
    std::printf(
        "explore: %d events on %s at %s from seed %llu: %zu states, 0 failures, %d known; slowest frame %.2f s\n",
        events_, o_.scene.c_str(), sizeText(o_.width, o_.height).c_str(), static_cast<unsigned long long>(*o_.seed),
        states_.size(), knownCount_, slowestEver_);
    std::printf("explore: leaves %d here, %d tried on copies\n", leave_.accepted(), leaveCopies_);
    std::string hashes;
    for (uint64_t h : states_) {
        if (!hashes.empty()) hashes += ' ';
        hashes += std::to_string(h % 1000000007ull);
    }
    std::printf("explore: states %s\n", hashes.c_str());
    return 0;
}

}  // namespace

int explore(const Options& given) {
    Options o = given;
    o.headless = true;
    if (!o.seed) o.seed = std::random_device{}();
    if (!o.now) o.now = nowFor(*o.seed);
    if (o.scene.empty()) o.scene = std::string(kFirstScene);
    ScratchFolder scratch;
    // A folder given with something in it is a history the run starts on:
    // kept as it was, beside the record, for the replays to start from.
    const StartFolders start{keepAsFound(o.dataDir, recordStem(o) + ".data"),
                             keepAsFound(o.galleryDir, recordStem(o) + ".gallery")};
    // The folders given are only read: the run plays on copies of its own, so
    // nothing it invents reaches a child's data or pictures.
    for (std::string* folder : {&o.dataDir, &o.galleryDir}) {
        const fs::path copy = scratch.path() / (folder == &o.dataDir ? "data" : "gallery");
        if (!folder->empty()) copyFolder(*folder, copy);
        *folder = copy.string();
    }
    std::vector<std::string> log;
    engine::ScopedLogSink sink([&log](std::string_view line) { log.emplace_back(line); });
    const int code = run(
        o, [&](engine::App& app, engine::Renderer& renderer) { return Explorer(app, renderer, o, start, log).play(); });
    std::fflush(stdout);
    return code;
}

}  // namespace ondrel
