#include "platform/sdl/app.hpp"

#include <cstdio>
#include <optional>

#include "platform/sdl/adapters.hpp"
#include "platform/sdl/pictures.hpp"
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

}  // namespace

DesktopWindow::DesktopWindow(bool shown, bool fullscreen) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "fishfarm: no video: %s\n", SDL_GetError());
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Fish Farm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowW, kWindowH, flags);
  if (!window_) {
    std::fprintf(stderr, "fishfarm: no window: %s\n", SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(window_, 480, 270);
  if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(icon)) {
      SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
      SDL_RenderClear(r);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      Painter p(r);
      drawAppIcon(p, 64);
      SDL_RenderFlush(r);
      SDL_DestroyRenderer(r);
      SDL_SetWindowIcon(window_, icon);
    }
    SDL_FreeSurface(icon);
  }
  renderer_ = SDL_CreateRenderer(window_, -1,
                                 SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    std::fprintf(stderr, "fishfarm: no renderer: %s\n", SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(renderer_, int(kStageWidth), int(kStageHeight));
  scene_ = std::make_unique<SceneRenderer>(renderer_);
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

void DesktopWindow::toggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::present(const Stage& stage, bool banner) {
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

int playDesktop(const KindLibrary& library, const DesktopOptions& options) {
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
  DesktopWindow win(true, options.fullscreen);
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
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter(), lastDrawn = 0;
  while (!stage.exited() && !device.exitRequested()) {
    SDL_Event e;
    bool quit = false;
    bool changed = false;
    while (SDL_PollEvent(&e)) {
      changed = true;
      switch (windowAction(e)) {
        case WindowAction::Quit: quit = true; break;
        case WindowAction::Deactivate:
          if (active) stage.deactivate();
          active = false;
          break;
        case WindowAction::Activate: active = true; break;
        case WindowAction::None: break;
      }
      if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        Clip* target = pressTarget(stage, e.button.x, e.button.y);
        pressedButton = target && target->kind().button ? target->ref() : ClipRef();
        stage.pointerDown(e.button.x, e.button.y);
      }
      if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) pressedButton = ClipRef();
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_LEAVE) inside = false;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_ENTER) inside = true;
      if (e.type == SDL_MOUSEMOTION) {
        stage.pointerMove(e.motion.x, e.motion.y);
        SDL_SetCursor(stage.dragged() || pressTarget(stage, e.motion.x, e.motion.y) ? hand : arrow);
      }
      if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) stage.pointerUp(e.button.x, e.button.y);
      if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        Key k;
        if (e.key.keysym.sym == SDLK_F11)
          win.toggleFullscreen();
        else if (keyFor(e.key.keysym.sym, k))
          stage.key(k);
      }
    }
    if (quit) break;
    Uint64 now = SDL_GetPerformanceCounter();
    int due = clock.advance(double(now - last) / double(freq));
    last = now;
    for (int i = 0; i < due && !stage.exited(); ++i) stage.step();
    // What the stage shows changes only with a step or an input, so only then is the tree
    // drawn again (and a few times a second anyway, for a window uncovered meanwhile).
    if (changed || due > 0 || now - lastDrawn > freq / 4) {
      // The button under the pointer lights up, and looks pushed while the press that began on
      // it is held.
      const Clip* over = inside ? pressTarget(stage, stage.pointerX(), stage.pointerY()) : nullptr;
      win.scene().setPointer(over && over->kind().button ? over : nullptr, over && over == pressedButton.get());
      win.present(stage, ads.bannerShown());
      lastDrawn = now;
    }
    // At most about 60 pictures a second, also where vsync is not honoured.
    double spent = double(SDL_GetPerformanceCounter() - now) / double(freq);
    if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
  }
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
