#include "platform/sdl/app.hpp"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/adapters.hpp"
#include "platform/sdl/redraw.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/step_clock.hpp"
#include "platform/storage/data_folder.hpp"
#include "platform/storage/file_slots.hpp"

namespace ff::sdl {
namespace {

constexpr int kWindowW = 1280, kWindowH = 720;

bool keyFor(SDL_Keycode k, Key& out) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: out = Key::Back; return true;
    case SDLK_F1:
    case SDLK_MENU: out = Key::Menu; return true;
    case SDLK_F2:
    case SDLK_AC_HOME: out = Key::Home; return true;
    default: return false;
  }
}

// What a press at this point would reach: a shown button or a clip with a press handler.
Clip* pressTarget(const Stage& stage, double x, double y) {
  for (Clip* c = stage.topmostAt(x, y); c && !c->isNull(); c = &c->parent())
    if (c->kind().button ? stage.clickable(*c) : c->hasPressHandler()) return c;
  return nullptr;
}

// Whether the window is out of sight: hidden or minimised (nothing is drawn then).
bool windowUnseen(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

// Window events after which the picture must be drawn again: it was uncovered, shown, or
// changed its size.
bool windowLostPicture(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
  }
}

// What --verbose says at the end: how evenly the steps came and what a drawing cost, after the
// first five seconds (the start-up, and the first drawing of every picture).
class FrameLog {
 public:
  void stepped(Uint64 at, double freq) {
    if (++steps_ <= kSettling) {
      lastStep_ = at;
      draws_ = 0;
      drawSum_ = 0;
      return;
    }
    {
      const double ms = double(at - lastStep_) * 1000 / freq;
      gaps_ += 1;
      gapSum_ += ms;
      gapMin_ = std::min(gapMin_, ms);
      gapMax_ = std::max(gapMax_, ms);
    }
    lastStep_ = at;
  }
  void drew(Uint64 from, Uint64 to, double freq) {
    draws_ += 1;
    drawSum_ += double(to - from) * 1000 / freq;
  }
  void print() const {
    if (gaps_ == 0) return;
    std::fprintf(stderr,
                 "fishfarm: frames: steps %.1f ms apart (%.1f to %.1f), %lld drawings of %.1f ms, one every %.1f "
                 "steps\n",
                 gapSum_ / double(gaps_), gapMin_, gapMax_, draws_, draws_ ? drawSum_ / double(draws_) : 0.0,
                 draws_ ? double(gaps_ + 1) / double(draws_) : 0.0);
  }

 private:
  static constexpr long long kSettling = 5 * kFramesPerSecond;
  Uint64 lastStep_ = 0;
  long long steps_ = 0, gaps_ = 0, draws_ = 0;
  double gapSum_ = 0, gapMin_ = 1e9, gapMax_ = 0, drawSum_ = 0;
};

}  // namespace

bool softwareRasteriser(std::string_view rendererName, std::string_view glRenderer) {
  auto lower = [](std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
  };
  if (lower(rendererName).find("opengl") == std::string::npos) return false;
  const std::string gl = lower(glRenderer);
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (gl.find(rasteriser) != std::string::npos) return true;
  return false;
}

bool graphicsDeviceName(std::string_view folder, std::string_view name) {
  if (folder == "/dev/dri") return name.starts_with("renderD") || name.starts_with("card");
  if (folder == "/dev") return name.starts_with("nvidia") && name.size() > 6 && std::isdigit((unsigned char)name[6]);
  return false;
}

namespace {

// Whether the machine has a graphics device that an OpenGL driver could draw with. Without one
// OpenGL can only rasterise in software, and loading it to find that out would cost the game
// some 70 MB: SDL's software renderer is taken at once. Elsewhere than on Linux: always.
bool graphicsDevicePresent() {
#ifdef __linux__
  for (const char* folder : {"/dev/dri", "/dev"}) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (graphicsDeviceName(folder, entry.path().filename().native())) return true;
  }
  return false;
#else
  return true;
#endif
}

// What draws behind an OpenGL renderer (its GL_RENDERER string); empty for any other renderer
// or when it cannot be asked.
std::string glRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return "";
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// SDL's software renderer among its drivers (-1 lets SDL choose by the flags when it has none
// of that name).
int softwareDriverIndex() {
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software") return i;
  }
  return -1;
}

SDL_Window* openWindow(const SceneLook& look) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow("Fish Farm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowW, kWindowH, flags);
  if (!window) return nullptr;
  SDL_SetWindowMinimumSize(window, 480, 270);
  if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(icon)) {
      SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
      SDL_RenderClear(r);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      Painter p(r);
      look.drawIcon(p, 64);
      SDL_RenderFlush(r);
      SDL_DestroyRenderer(r);
      SDL_SetWindowIcon(window, icon);
    }
    SDL_FreeSurface(icon);
  }
  return window;
}

}  // namespace

DesktopWindow::DesktopWindow(const SceneLook& look, bool shown, bool fullscreen, bool verbose) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "fishfarm: no video: %s\n", SDL_GetError());
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The window is shown once its renderer is settled: it may have to be made again.
  window_ = openWindow(look);
  if (!window_) {
    std::fprintf(stderr, "fishfarm: no window: %s\n", SDL_GetError());
    return;
  }
  std::string replaced;
  // A renderer asked for by name (SDL_RENDER_DRIVER) is taken whatever it runs on.
  const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  const bool tryAccelerated = named || graphicsDevicePresent();
  if (tryAccelerated)
    renderer_ = SDL_CreateRenderer(window_, -1,
                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  else
    replaced = "an accelerated one: no graphics device";
  // An "accelerated" renderer that rasterises on the processor (Mesa's llvmpipe, softpipe,
  // swrast) costs far more than SDL's own software renderer for the same picture: the window is
  // made again without GL and drawn by the software renderer, shown straight from memory.
  if (renderer_ && !named) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    const std::string gl = glRendererOf(renderer_);
    if (softwareRasteriser(info.name, gl)) {
      replaced = std::string(info.name) + " on " + gl;
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
      SDL_DestroyWindow(window_);
      window_ = openWindow(look);
      if (!window_) {
        std::fprintf(stderr, "fishfarm: no window: %s\n", SDL_GetError());
        return;
      }
    }
  }
  if (!renderer_) {
    // Shown straight from memory, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, softwareDriverIndex(), SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer_) {
    std::fprintf(stderr, "fishfarm: no renderer: %s\n", SDL_GetError());
    return;
  }
  if (verbose) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    const std::string gl = glRendererOf(renderer_);
    std::fprintf(stderr, "fishfarm: renderer: %s%s%s%s%s\n", info.name, gl.empty() ? "" : " on ", gl.c_str(),
                 replaced.empty() ? "" : ", in place of ", replaced.c_str());
  }
  if (shown) SDL_ShowWindow(window_);
  if (fullscreen) setFullscreen(true);
  scene_ = std::make_unique<SceneRenderer>(renderer_, look);
  // Without its font every word of the game would be missing: it does not start.
  if (!scene_->text().ready())
    std::fprintf(stderr,
                 "fishfarm: cannot use the font %s; it comes with the package %s (or set FISHFARM_FONT_DIR to a "
                 "folder holding DejaVuSans.ttf)\n",
                 scene_->text().problem().c_str(), kFontPackage);
}

bool DesktopWindow::ok() const { return scene_ && scene_->text().ready(); }

DesktopWindow::~DesktopWindow() {
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Full screen is a window without a frame that covers its display, and then also the window
// manager's full-screen state. With no window manager only the first takes: a request for full
// screen alone would leave the window as it was while SDL takes it for the size of the display,
// and the picture would be cropped. With one the second puts the window over the display exactly,
// above any panels, wherever the manager placed the frameless window.
void DesktopWindow::setFullscreen(bool on) {
  if (on == fullscreen_) return;
  if (on) {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_RaiseWindow(window_);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  fullscreen_ = on;
}

StageFit DesktopWindow::fit() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return fitStage(w, h);
}

void DesktopWindow::toStage(int x, int y, double& stageX, double& stageY) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const StageFit f = fitStage(ow, oh);
  // Window points to output pixels (more of them on a high-density display).
  stageX = f.stageX(ww > 0 ? double(x) * ow / ww : x);
  stageY = f.stageY(wh > 0 ? double(y) * oh / wh : y);
}

void DesktopWindow::present(const Stage& stage, bool banner) {
  // The size of the output is read afresh each time: after a resize or a change to or from full
  // screen the stage is fitted and letterboxed again.
  const StageFit f = fit();
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 18, 22, 28, 255);
  for (const SDL_Rect& bar : f.bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  SDL_RenderSetViewport(renderer_, &f.stage);
  SDL_RenderSetScale(renderer_, f.scale, f.scale);
  scene_->draw(stage, banner);
  SDL_RenderPresent(renderer_);
}

WindowAction windowAction(const SDL_Event& e) {
  if (e.type == SDL_QUIT) return WindowAction::Quit;
  if (e.type != SDL_WINDOWEVENT) return WindowAction::None;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return WindowAction::Deactivate;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: return WindowAction::Activate;
    default: return WindowAction::None;
  }
}

int playDesktop(const KindLibrary& library, const SceneLook& look, const DesktopOptions& options) {
  bool fast = options.frames >= 0;
  // Best scores go to --data (made when missing), else to the per-user folder; with neither the
  // game is played without storing them, never in whatever folder it was started from.
  std::string folder = options.dataFolder, why;
  if (!folder.empty() && !makeDataFolder(folder, why)) {
    std::fprintf(stderr, "fishfarm: cannot use %s as the --data folder: %s\n", folder.c_str(), why.c_str());
    return 2;
  }
  if (folder.empty()) folder = userDataFolder(why);
  if (folder.empty())
    std::fprintf(stderr, "fishfarm: no folder for best scores (%s); they are kept only until the game ends\n",
                 why.c_str());
  std::optional<FileSlotStore> files;
  SessionSlots session;
  if (!folder.empty()) files.emplace(folder);
  SlotStore& slots = files ? static_cast<SlotStore&>(*files) : session;
  DesktopWindow win(look, true, options.fullscreen, options.verbose);
  if (!win.ok()) return 1;
  MixerSound sound(soundFolders());
  StandInAds ads;
  WindowDevice device(win.window());
  SystemRandom random;
  Platform platform;
  platform.sound = &sound;
  platform.slots = &slots;
  platform.ads = &ads;
  platform.device = &device;
  platform.random = &random;
  platform.adSettings = AdSettings::fromEnvironment();

  Stage stage(library, platform);
  if (options.opening)
    if (int status = options.opening(stage, slots)) return status;
  if (!stage.launched()) stage.launch(options.rootKind);
  if (fast) {
    for (int i = 0; i < options.frames && !stage.exited(); ++i) stage.step();
    if (!options.screenshot.empty() && !win.scene().screenshot(stage, ads.bannerShown(), options.screenshot)) {
      std::fprintf(stderr, "fishfarm: could not write %s: %s\n", options.screenshot.c_str(), SDL_GetError());
      return 1;
    }
    return 0;
  }

  StepClock clock;
  bool active = true, inside = true;
  ClipRef pressedButton;
  SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  const double freq = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter(), lastDrawn = last;
  ShownState drawn;
  bool exposed = true;  // nothing drawn yet
  FrameLog log;
  auto handle = [&](const SDL_Event& e, bool& quit) {
    switch (windowAction(e)) {
      case WindowAction::Quit: quit = true; break;
      case WindowAction::Deactivate:
        if (active) stage.deactivate();
        active = false;
        break;
      case WindowAction::Activate: active = true; break;
      case WindowAction::None: break;
    }
    if (e.type == SDL_WINDOWEVENT && windowLostPicture(e.window.event)) exposed = true;
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) exposed = true;
    double x = 0, y = 0;
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) win.toStage(e.button.x, e.button.y, x, y);
    if (e.type == SDL_MOUSEMOTION) win.toStage(e.motion.x, e.motion.y, x, y);
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
      Clip* target = pressTarget(stage, x, y);
      pressedButton = target && target->kind().button ? target->ref() : ClipRef();
      stage.pointerDown(x, y);
    }
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) pressedButton = ClipRef();
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_LEAVE) inside = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_ENTER) inside = true;
    if (e.type == SDL_MOUSEMOTION) {
      stage.pointerMove(x, y);
      SDL_SetCursor(stage.dragged() || pressTarget(stage, x, y) ? hand : arrow);
    }
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) stage.pointerUp(x, y);
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
      Key k;
      if (e.key.keysym.sym == SDLK_F11) {
        win.setFullscreen(!win.fullscreen());
        exposed = true;
      } else if (keyFor(e.key.keysym.sym, k)) {
        stage.key(k);
      }
    }
  };
  while (!stage.exited() && !device.exitRequested()) {
    // Asleep until the next step is due, a drawing is owed, or input comes.
    const bool unseen = windowUnseen(win.window());
    const double wait =
        secondsToWait(clock.untilNextStep(), double(SDL_GetPerformanceCounter() - lastDrawn) / freq, unseen);
    bool quit = false;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, int(std::ceil(wait * 1000)))) {
      handle(e, quit);
      while (!quit && SDL_PollEvent(&e)) handle(e, quit);
    }
    if (quit) break;
    Uint64 now = SDL_GetPerformanceCounter();
    int due = clock.advance(double(now - last) / freq);
    last = now;
    for (int i = 0; i < due && !stage.exited(); ++i) stage.step();
    if (due > 0) log.stepped(now, freq);
    // The button under the pointer lights up, and looks pushed while the press that began on it
    // is held.
    const Clip* over = inside ? pressTarget(stage, stage.pointerX(), stage.pointerY()) : nullptr;
    const Clip* lit = over && over->kind().button ? over : nullptr;
    ShownState shown{stage.shownRevision(), lit, lit && lit == pressedButton.get(), ads.bannerShown()};
    RedrawMoment moment;
    moment.unseen = windowUnseen(win.window());
    moment.exposed = exposed;
    moment.motionDue = double(stage.now()) / double(kUnitsPerMs) / 1000.0 >= win.scene().nextLookAt();
    moment.sinceDrawn = double(now - lastDrawn) / freq;
    if (needsDrawing(drawn, shown, moment)) {
      win.scene().setPointer(lit, shown.held);
      win.present(stage, shown.banner);
      drawn = shown;
      exposed = false;
      lastDrawn = now;
      log.drew(now, SDL_GetPerformanceCounter(), freq);
    }
  }
  if (options.atQuit) options.atQuit(slots);
  if (options.verbose) log.print();
  int status = 0;
  if (!options.screenshot.empty() && !win.scene().screenshot(stage, ads.bannerShown(), options.screenshot)) {
    std::fprintf(stderr, "fishfarm: could not write %s: %s\n", options.screenshot.c_str(), SDL_GetError());
    status = 1;
  }
  sound.stopAll();
  if (arrow) SDL_FreeCursor(arrow);
  if (hand) SDL_FreeCursor(hand);
  return status;
}

}  // namespace ff::sdl
