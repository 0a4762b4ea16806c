// Compares a screenshot with its golden picture within a small tolerance, so that the goldens
// guard the drawing without breaking on a rounding difference of one pixel.
//
//   fishfarm-pngdiff GOLDEN.png SHOT.png [DIFF.png]
//
// Exit 0 when alike, 1 when they differ (sizes, or too many pixels off), 2 when a file is
// unreadable. DIFF.png, when given, marks the differing pixels in red.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPixelSlack = 40;               // a pixel differs when a channel is off by more
constexpr double kMaxDifferingShare = 0.002;  // at most 0.2% of the pixels may differ
constexpr double kMaxMeanError = 1.0;         // mean channel error over the whole picture

SDL_Surface* load(const char* path) {
  SDL_Surface* raw = IMG_Load(path);
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(raw);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fishfarm-pngdiff GOLDEN.png SHOT.png [DIFF.png]\n");
    return 2;
  }
  SDL_Surface* a = load(argv[1]);
  SDL_Surface* b = load(argv[2]);
  if (!a || !b) {
    std::fprintf(stderr, "pngdiff: cannot read %s\n", !a ? argv[1] : argv[2]);
    return 2;
  }
  if (a->w != b->w || a->h != b->h) {
    std::fprintf(stderr, "pngdiff: sizes differ: %dx%d against %dx%d\n", a->w, a->h, b->w, b->h);
    return 1;
  }
  SDL_Surface* diff = argc > 3 ? SDL_CreateRGBSurfaceWithFormat(0, a->w, a->h, 32, SDL_PIXELFORMAT_ABGR8888) : nullptr;
  long differing = 0;
  double total = 0;
  for (int y = 0; y < a->h; ++y) {
    auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    Uint8* pd = diff ? static_cast<Uint8*>(diff->pixels) + y * diff->pitch : nullptr;
    for (int x = 0; x < a->w; ++x) {
      int worst = 0;
      for (int c = 0; c < 4; ++c) {
        int d = std::abs(int(pa[4 * x + c]) - int(pb[4 * x + c]));
        worst = std::max(worst, d);
        total += d;
      }
      if (worst > kPixelSlack) ++differing;
      if (pd) {
        Uint8 grey = Uint8(pa[4 * x] / 4 + 160);
        pd[4 * x] = worst > kPixelSlack ? 255 : grey;
        pd[4 * x + 1] = worst > kPixelSlack ? 0 : grey;
        pd[4 * x + 2] = worst > kPixelSlack ? 0 : grey;
        pd[4 * x + 3] = 255;
      }
    }
  }
  double pixels = double(a->w) * a->h;
  double share = differing / pixels, mean = total / (pixels * 4);
  bool alike = share <= kMaxDifferingShare && mean <= kMaxMeanError;
  std::printf("pngdiff: %ld pixels differ (%.3f%%), mean error %.3f: %s\n", differing, share * 100, mean,
              alike ? "alike" : "DIFFERENT");
  if (diff) {
    IMG_SavePNG(diff, argv[3]);
    SDL_FreeSurface(diff);
  }
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return alike ? 0 : 1;
}
