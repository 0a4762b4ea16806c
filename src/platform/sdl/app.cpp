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
#include "platform/sdl/startup_timer.hpp"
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

DesktopWindow::DesktopWindow(const SceneLook& look, bool shown, bool fullscreen, bool verbose, StartupTimer* startup) {
  auto finished = [startup](const char* step) {
    if (startup) startup->finished(step);
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "fishfarm: no video: %s\n", SDL_GetError());
    return;
  }
  finished("video");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The window is shown once its renderer is settled: it may have to be made again.
  window_ = openWindow(look);
  if (!window_) {
    std::fprintf(stderr, "fishfarm: no window: %s\n", SDL_GetError());
    return;
  }
  finished("window");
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
  finished("renderer");
  if (shown) SDL_ShowWindow(window_);
  if (fullscreen) setFullscreen(true);
  finished("showing the window");
  scene_ = std::make_unique<SceneRenderer>(renderer_, look);
  finished("font");
  {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name) == "software")
      if (const Uint32 format = SDL_GetWindowPixelFormat(window_); format != SDL_PIXELFORMAT_UNKNOWN)
        scene_->setTargetFormat(format);
  }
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

void drawFitted(SDL_Renderer* renderer, SceneRenderer& scene, const Stage& stage, bool banner) {
  // The size of the output is read afresh each time: after a resize or a change to or from full
  // screen the stage is fitted and letterboxed again.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  scene.drawWindow(stage, banner, w, h);
}

void DesktopWindow::present(const Stage& stage, bool banner) {
  drawFitted(renderer_, *scene_, stage, banner);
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

namespace {

// Where best scores go: --data (made when missing), else the per-user folder; with neither the
// game is played without storing them, never in whatever folder it was started from.
class ScoreStore {
 public:
  // False (with the reason printed) when the --data folder cannot be used.
  bool open(const std::string& dataFolder) {
    std::string folder = dataFolder, why;
    if (!folder.empty() && !makeDataFolder(folder, why)) {
      std::fprintf(stderr, "fishfarm: cannot use %s as the --data folder: %s\n", folder.c_str(), why.c_str());
      return false;
    }
    if (folder.empty()) folder = userDataFolder(why);
    if (folder.empty())
      std::fprintf(stderr, "fishfarm: no folder for best scores (%s); they are kept only until the game ends\n",
                   why.c_str());
    if (!folder.empty()) files_.emplace(folder);
    return true;
  }
  SlotStore& slots() { return files_ ? static_cast<SlotStore&>(*files_) : session_; }

 private:
  std::optional<FileSlotStore> files_;
  SessionSlots session_;
};

// What the game reaches the machine through while it plays in the window.
struct WindowServices {
  WindowServices(SDL_Window* window, SlotStore& slots, StartupTimer& startup) : sound(soundFolders()), device(window) {
    startup.finished("sound device");
    platform = Platform{&sound, &slots, &ads, &device, &random, AdSettings::fromEnvironment()};
  }
  MixerSound sound;
  StandInAds ads;
  WindowDevice device;
  SystemRandom random;
  Platform platform;
};

// Writes what the window would show now to the --screenshot file, when one is asked for; false
// (with the reason printed) when it could not be written.
bool writeScreenshot(DesktopWindow& win, const Stage& stage, bool banner, const DesktopOptions& options) {
  const std::string& path = options.screenshot;
  if (path.empty() || win.scene().screenshot(stage, banner, path, options.shotW, options.shotH)) return true;
  std::fprintf(stderr, "fishfarm: could not write %s: %s\n", path.c_str(), SDL_GetError());
  return false;
}

// The pointer's two looks: a hand over what a press would reach, an arrow elsewhere.
class Cursors {
 public:
  Cursors()
      : arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
        hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}
  ~Cursors() {
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
  }
  Cursors(const Cursors&) = delete;
  Cursors& operator=(const Cursors&) = delete;
  void show(bool overTarget) { SDL_SetCursor(overTarget ? hand_ : arrow_); }

 private:
  SDL_Cursor* arrow_;
  SDL_Cursor* hand_;
};

// The game played in real time: each turn waits for input or the next step, handles what came,
// runs the steps that are due and draws the window again when its picture is owed.
class PlayLoop {
 public:
  PlayLoop(Stage& stage, DesktopWindow& win, WindowServices& services, StartupTimer& startup)
      : stage_(stage), win_(win), services_(services), startup_(startup), turns_(startup.on()) {}
  void run() {
    while (!stage_.exited() && !services_.device.exitRequested()) {
      if (!takeInput()) break;
      const Uint64 now = SDL_GetPerformanceCounter();
      runDueSteps(now);
      turns_.ended(TurnWatch::Stepping);
      drawIfOwed(now);
      turns_.ended(TurnWatch::Drawing);
      turns_.endTurn();
    }
  }
  const FrameLog& log() const { return log_; }

 private:
  // Asleep until the next step is due, a drawing is owed, or input comes; false once the
  // player closed the window.
  bool takeInput() {
    const bool unseen = windowUnseen(win_.window());
    const double wait =
        secondsToWait(clock_.untilNextStep(), double(SDL_GetPerformanceCounter() - lastDrawn_) / freq_, unseen);
    bool quit = false;
    SDL_Event e;
    turns_.beginTurn(wait);
    const bool came = SDL_WaitEventTimeout(&e, int(std::ceil(wait * 1000)));
    turns_.ended(TurnWatch::Waiting);
    if (came) {
      handle(e, quit);
      while (!quit && SDL_PollEvent(&e)) handle(e, quit);
    }
    turns_.ended(TurnWatch::Handling);
    return !quit;
  }

  void handle(const SDL_Event& e, bool& quit) {
    turns_.handledEvent();
    switch (windowAction(e)) {
      case WindowAction::Quit: quit = true; break;
      case WindowAction::Deactivate:
        if (active_) stage_.deactivate();
        active_ = false;
        pressedButton_ = ClipRef();  // the release may never come to this window: drawn up at once
        break;
      case WindowAction::Activate: active_ = true; break;
      case WindowAction::None: break;
    }
    if (e.type == SDL_WINDOWEVENT && windowLostPicture(e.window.event)) {
      exposed_ = true;
      pointerFromWindow();  // the stage moved under a pointer that may not move
    }
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) exposed_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_LEAVE) inside_ = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_ENTER) inside_ = true;
    handlePointer(e);
    if (e.type == SDL_KEYDOWN && !e.key.repeat) handleKey(e.key.keysym.sym);
  }

  // The pointer's place in the window as SDL has it now (after a resize, a change to full screen).
  void pointerFromWindow() {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    inside_ = SDL_GetMouseFocus() == win_.window();
    pointerAt_ = {x, y};
    pointerKnown_ = true;
  }

  void handlePointer(const SDL_Event& e) {
    double x = 0, y = 0;
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
      win_.toStage(e.button.x, e.button.y, x, y);
      pointerAt_ = {e.button.x, e.button.y};
      pointerKnown_ = true;
    }
    if (e.type == SDL_MOUSEMOTION) {
      win_.toStage(e.motion.x, e.motion.y, x, y);
      pointerAt_ = {e.motion.x, e.motion.y};
      pointerKnown_ = true;
    }
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
      Clip* target = pressTarget(stage_, x, y);
      pressedButton_ = target && target->kind().button ? target->ref() : ClipRef();
      stage_.pointerDown(x, y);
    }
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) pressedButton_ = ClipRef();
    if (e.type == SDL_MOUSEMOTION) stage_.pointerMove(x, y);
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) stage_.pointerUp(x, y);
  }

  void handleKey(SDL_Keycode key) {
    Key k;
    if (key == SDLK_F11) {
      win_.setFullscreen(!win_.fullscreen());
      exposed_ = true;
      pointerFromWindow();
    } else if (keyFor(key, k)) {
      stage_.key(k);
    }
  }

  void runDueSteps(Uint64 now) {
    const int due = clock_.advance(double(now - last_) / freq_);
    last_ = now;
    for (int i = 0; i < due && !stage_.exited(); ++i) stage_.step();
    if (due > 0) log_.stepped(now, freq_);
  }

  // The button under the pointer lights up, and looks pushed while the press that began on it
  // is held; the pointer is a hand over what a press would reach. Both are judged at every turn
  // at the stage point under the pointer now: after a resize, or when a button comes or goes
  // under a still pointer, they follow at once.
  void drawIfOwed(Uint64 now) {
    const Clip* over = nullptr;
    if (inside_ && pointerKnown_) {
      double x = 0, y = 0;
      win_.toStage(pointerAt_.x, pointerAt_.y, x, y);
      over = pressTarget(stage_, x, y);
    }
    const bool hand = stage_.dragged() || over;
    if (hand != hand_) cursors_.show(hand);
    hand_ = hand;
    const Clip* lit = over && over->kind().button ? over : nullptr;
    ShownState shown{stage_.shownRevision(), lit, lit && lit == pressedButton_.get(), services_.ads.bannerShown()};
    RedrawMoment moment;
    moment.unseen = windowUnseen(win_.window());
    moment.exposed = exposed_;
    moment.motionDue = double(stage_.now()) / double(kUnitsPerMs) / 1000.0 >= win_.scene().nextLookAt();
    moment.sinceDrawn = double(now - lastDrawn_) / freq_;
    if (!needsDrawing(drawn_, shown, moment)) return;
    win_.scene().setPointer(lit, shown.held);
    win_.present(stage_, shown.banner);
    drawn_ = shown;
    exposed_ = false;
    lastDrawn_ = now;
    log_.drew(now, SDL_GetPerformanceCounter(), freq_);
    startup_.finished("first drawing");
    startup_.report();
  }

  Stage& stage_;
  DesktopWindow& win_;
  WindowServices& services_;
  StartupTimer& startup_;
  TurnWatch turns_;
  StepClock clock_;
  Cursors cursors_;
  bool active_ = true, inside_ = true;
  SDL_Point pointerAt_{0, 0};  // window points, from the last mouse event or the window itself
  bool pointerKnown_ = false;
  bool hand_ = false;  // the cursor shows the hand
  ClipRef pressedButton_;
  const double freq_ = double(SDL_GetPerformanceFrequency());
  Uint64 last_ = SDL_GetPerformanceCounter(), lastDrawn_ = last_;
  ShownState drawn_;
  bool exposed_ = true;  // nothing drawn yet
  FrameLog log_;
};

}  // namespace

int playDesktop(const KindLibrary& library, const SceneLook& look, const DesktopOptions& options) {
  // Timed from before the video starts, so that a slow start-up names its step.
  StartupTimer startup(options.verbose && options.frames < 0);
  ScoreStore scores;
  if (!scores.open(options.dataFolder)) return 2;
  startup.finished("the score folder");
  DesktopWindow win(look, true, options.fullscreen, options.verbose, &startup);
  if (!win.ok()) return 1;
  WindowServices services(win.window(), scores.slots(), startup);
  Stage stage(library, services.platform);
  if (options.opening)
    if (int status = options.opening(stage, scores.slots())) return status;
  if (!stage.launched()) stage.launch(options.rootKind);
  startup.finished("the game's start");
  if (options.frames >= 0) {
    // Run as fast as it goes, with nothing drawn but the picture asked for.
    for (int i = 0; i < options.frames && !stage.exited(); ++i) stage.step();
    return writeScreenshot(win, stage, services.ads.bannerShown(), options) ? 0 : 1;
  }
  PlayLoop loop(stage, win, services, startup);
  loop.run();
  if (options.atQuit) options.atQuit(scores.slots());
  if (options.verbose) loop.log().print();
  const int status = writeScreenshot(win, stage, services.ads.bannerShown(), options) ? 0 : 1;
  services.sound.stopAll();
  return status;
}

}  // namespace ff::sdl
