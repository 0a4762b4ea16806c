// The desktop game: the game's kinds on the SDL adapters.
//
//   fishfarm [--fullscreen] [--data DIR]
//   fishfarm --frames N --screenshot FILE.png      run N frames headless-fast, write the picture
//   fishfarm --script FILE.scn [--screenshot FILE.png]
//   fishfarm --gallery [--frames N --screenshot FILE.png]   every picture on one board
//
// Keys: Escape or Backspace = Back, F1 = Menu, F2 = Home, F11 = full screen.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game.hpp"
#include "platform/sdl/app.hpp"
#include "platform/sdl/gallery.hpp"
#include "platform/sdl/script_run.hpp"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: fishfarm [--fullscreen] [--data DIR] [--frames N] [--screenshot FILE.png]\n"
               "       fishfarm --script FILE.scn [--data DIR] [--screenshot FILE.png]\n"
               "       fishfarm --gallery [--frames N] [--screenshot FILE.png]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ff::sdl::DesktopOptions options;
  std::string script;
  bool gallery = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--script" && value(script)) continue;
    if (a == "--screenshot" && value(options.screenshot)) continue;
    if (a == "--data" && value(options.dataFolder)) continue;
    if (a == "--frames" && value(v)) {
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      if (!end || *end || n < 0 || n > 10000000) return usage();
      options.frames = int(n);
      continue;
    }
    if (a == "--fullscreen") {
      options.fullscreen = true;
      continue;
    }
    if (a == "--gallery") {
      gallery = true;
      continue;
    }
    return usage();
  }
  if (!script.empty()) return ff::sdl::runScript(script, options);
  ff::KindLibrary library;
  if (gallery) {
    ff::sdl::buildGallery(library);
    library.link(false);
    options.rootKind = "gallery";
  } else {
    ff::buildGame(library);
  }
  return ff::sdl::playDesktop(library, options);
}
