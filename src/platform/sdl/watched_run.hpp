#pragma once
// A run driven from outside the window (a scenario script), shown in the real window with the
// real renderer: its effect lines are carried out here (sounds, the banner) and its steps drawn.
#include <SDL.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/runtime/scene.hpp"
#include "platform/sdl/adapters.hpp"
#include "platform/sdl/app.hpp"

namespace ff::sdl {

class WatchedRun {
 public:
  WatchedRun(const SceneLook& look, const DesktopOptions& options);
  ~WatchedRun();
  WatchedRun(const WatchedRun&) = delete;
  WatchedRun& operator=(const WatchedRun&) = delete;
  // False when the window cannot be had (the reason was printed).
  bool ok() const { return win_.ok(); }
  // Effect lines written here ("sound.play NAME loops=N volume=V", "ad.banner ...") are carried out.
  std::ostream& effects() { return effects_; }
  // After every step or input of the run: reads window events, draws now and then.
  void afterStep(const Stage& stage);
  // Once at the end, while the stage lives: draws it and writes the screenshot if one was asked
  // for. False when the screenshot could not be written (the reason was printed).
  bool finish(const Stage& stage);

 private:
  class LineSink;
  void carryOut(const std::string& line);
  DesktopOptions options_;
  DesktopWindow win_;
  MixerSound sound_;
  std::unique_ptr<LineSink> sink_;
  std::ostream effects_;
  bool banner_ = false;
  bool closed_ = false;
  Uint64 lastDrawn_ = 0, gap_ = 0;
};

}  // namespace ff::sdl
