// Start-up of the desktop game up to its first picture on screen: the same steps as the game's
// own start (window and renderer, sound, slots, every kind built, the stage launched and
// stepped once, the frame drawn and presented), then the time since the process was started
// and the peak memory so far are printed.
//
//   bench-first-frame DATA_DIR [START_EPOCH_SECONDS]
// DATA_DIR holds the best-score slots; START_EPOCH_SECONDS is the wall-clock time just before the process was started
// (bash's $EPOCHREALTIME); without it the time is counted from main().
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/scene_look.hpp"
#include "game.hpp"
#include "platform/sdl/adapters.hpp"
#include "platform/sdl/app.hpp"
#include "platform/storage/file_slots.hpp"

namespace {

double epochSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  const double entered = epochSeconds();
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench-first-frame DATA_DIR [START_EPOCH_SECONDS]\n");
    return 2;
  }
  const std::string data = argv[1];
  const double started = argc > 2 ? std::atof(argv[2]) : entered;

  ff::sdl::DesktopWindow win(ff::desktop::gameLook(), true, false);
  if (!win.ok()) return 1;
  ff::sdl::MixerSound sound(ff::sdl::soundFolders());
  ff::FileSlotStore slots(data);
  ff::sdl::StandInAds ads;
  ff::sdl::WindowDevice device(win.window());
  ff::sdl::SystemRandom random;
  ff::Platform platform{&sound, &slots, &ads, &device, &random, {}};
  ff::KindLibrary library;
  ff::buildGame(library);
  ff::Stage stage(library, platform);
  stage.launch();
  stage.step();
  win.present(stage, ads.bannerShown());
  const double shown = epochSeconds();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("first frame after %.1f ms (%.1f ms of them in main), peak memory %.1f MB\n", (shown - started) * 1000,
              (shown - entered) * 1000, double(usage.ru_maxrss) / 1024);
  return 0;
}
