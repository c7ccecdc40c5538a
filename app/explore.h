#pragma once
// `ondrel --explore STEPS`: a child let loose on a screen. Plays STEPS
// random events drawn from the seed (engine/script/explore_events.h) on
// the first scene, and after each checks what must always hold: no crash,
// no component failure and no frame over its bound of processor time; the
// layout check; an open dialog takes every tap; the stores' invariants,
// against what the data folder held when the run began (a child's history,
// explore_history.h); the leave promise (explore_leave.h), also on a copy
// of the app leaving at the moments a step is pending; no log line of an
// unknown scene, object, picture, clip or content; and, on a copy of the
// app now and then and on the app itself at the end, that the screen's own
// way out reaches a menu. The steps are written as a script as they are
// played; a failure prints the seed, the check and the script, which plays
// the run again (`--script`, from a copy of the folder as it was) and can
// be kept as a test.
#include "app/options.h"

namespace ondrel {

// The way out is tried every kWayOutEvery events on a copy of the app as
// it stands (a forked process, on copies of the stores). One run in
// kReplayEvery (by seed) also plays its first kReplayAt events again in a
// fresh process and tries the way out there: the run plays again the same.
inline constexpr int kWayOutEvery = 10;
inline constexpr int kReplayAt = 15;
inline constexpr int kReplayEvery = 4;
// After an event that leaves a delayed call of the screen pending, a copy
// of the app tries leaving; after one that only started a sequence, now
// and then (kLeaveCopyChance); at most kLeaveCopies times a run.
inline constexpr double kLeaveCopyChance = 0.25;
inline constexpr int kLeaveCopies = 16;
inline constexpr int kAwayEvents = 20;          // events away from the first scene that end a run
inline constexpr double kSlowFrame = 5;         // processor seconds a frame may take (sanitizers included)
inline constexpr double kHangSeconds = 60;      // processor seconds without a frame: the app hangs
inline constexpr double kBlockedSeconds = 600;  // seconds in all without a frame: the same

// 0 when every check held (known faults aside), 1 at the first failure,
// 2 when the run could not start.
int explore(const Options& options);

}  // namespace ondrel
