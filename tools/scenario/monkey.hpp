#pragma once
// Random play: a seeded stream of player actions over the whole game (clicks on buttons a player
// could click, drags of shown handles onto drop zones and elsewhere, the hardware keys,
// deactivation, idle stretches), with the game's invariants checked after every event. Every
// action is one a scenario script can express, so a run prints as a scenario file.
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/runtime/kind.hpp"

namespace ff::scenario {

struct MonkeyOptions {
  uint64_t seed = 1;
  int64_t events = 1000;
  // Where the slots live; "" makes a fresh temporary folder. Every level is opened by preset
  // slots at the start.
  std::string dataFolder;
  // Prints every action as a scenario line as it happens; with traceEffects, every effect line
  // and root step change too, as comments, so the output stays a valid scenario file.
  std::ostream* script = nullptr;
  bool traceEffects = false;
  // An event that runs longer than this (real time) is a hang.
  int hangSeconds = 60;
};

struct MonkeyResult {
  bool ok = true;
  int64_t events = 0;     // events played
  int64_t failedAt = -1;  // index of the event after which an invariant failed
  std::string violation;
  int64_t launches = 0;
  int64_t frames = 0;
  int stepsVisited = 0;         // how many of the root's 21 steps the run saw
  int64_t peakEffectLines = 0;  // the most effect lines the log held at once
};

// Plays the game; stops at the first violated invariant. Returns false in `ok` when the game
// has no root to launch (violation says so, failedAt stays -1).
// Makes a crash print the seed and event index of random play.
void installCrashReport();

MonkeyResult runMonkey(const KindLibrary& library, const MonkeyOptions& options);

}  // namespace ff::scenario
