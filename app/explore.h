#pragma once
// `ondrel --explore STEPS`: a child let loose on a screen. Plays STEPS
// random events drawn from the seed (engine/script/explore_events.h) on
// the first scene, and after each checks what must always hold: no crash,
// no component failure and no frame over its bound of processor time; the
// layout check; an open dialog takes every tap; the stores' invariants; no
// log line of an unknown scene, object, picture, clip or content; and,
// from a replay of the steps so far now and then and at the end, that the
// screen's own way out reaches a menu. The steps are written as a script
// as they are played; a failure prints the seed, the check and the script,
// which plays the run again (`--script`) and can be kept as a test.
#include "app/options.h"

namespace ondrel {

// The replays that try the way out: after this many events, then after
// twice as many each time (so replays cost about as much as the run).
inline constexpr int kFirstWayOut = 15;
inline constexpr int kAwayEvents = 20;          // events away from the first scene that end a run
inline constexpr double kSlowFrame = 5;         // processor seconds a frame may take (sanitizers included)
inline constexpr double kHangSeconds = 60;      // processor seconds without a frame: the app hangs
inline constexpr double kBlockedSeconds = 600;  // seconds in all without a frame: the same

// 0 when every check held (known faults aside), 1 at the first failure,
// 2 when the run could not start.
int explore(const Options& options);

}  // namespace ondrel
