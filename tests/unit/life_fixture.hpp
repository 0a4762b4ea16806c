#pragma once
// A tiny farm screen for the fish life cycle's clips: the fields, pop-up counters, notices and
// fish sales that the holders and clocks reach by name, with a level's dial and holders.
#include <memory>
#include <string>

#include "data/kinds.hpp"
#include "life/life.hpp"
#include "platform/headless/headless.hpp"
#include "platform/runtime/runtime.hpp"

namespace ff::testing {

class LifeFarm {
 public:
  // `dayLength`, when given, is the starting text of the day clock's `timerG1txt` in place of
  // the layout's.
  explicit LifeFarm(int level, bool withHolders = true, const char* dayLength = nullptr);

  Clip& at(std::string_view path) const { return stage_->find(path); }
  std::string text(std::string_view path) const { return at(path).text(); }
  double number(std::string_view path) const { return at(path).number(); }
  void set(std::string_view path, std::string_view t) { at(path).setText(t); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) stage_->step();
  }
  void seconds(int s) { frames(s * kFramesPerSecond); }
  // Advances one frame at a time until the condition holds; returns the frames advanced, or
  // -1 after `most` frames.
  template <class F>
  int until(F&& cond, int most = 20000) {
    for (int i = 0; i < most; ++i) {
      if (cond()) return i;
      stage_->step();
    }
    return cond() ? most : -1;
  }
  // How many times a counting clip (pop-up counter, notice, fish sale entry) has been played.
  int shown(std::string_view path) const { return static_cast<int>(at(path).var("shown", 0)); }
  std::string popup(const std::string& outer) const;
  // The feeding, refill and dose rewinds: two moves inside one handler.
  void rewind(std::string_view holder, int k);
  Stage& stage() { return *stage_; }
  HeadlessPlatform& platform() { return platform_; }

 private:
  KindLibrary library_;
  HeadlessPlatform platform_{"/nonexistent-life-test"};
  std::unique_ptr<Stage> stage_;
};

}  // namespace ff::testing
