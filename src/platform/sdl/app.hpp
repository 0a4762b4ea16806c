#pragma once
// The desktop window and its main loop.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/kind.hpp"
#include "platform/runtime/scene.hpp"

namespace ff::sdl {

class SceneRenderer;

struct DesktopOptions {
  std::string screenshot;  // write what the window shows to this PNG
  int frames = -1;         // run this many steps as fast as possible, then stop
  std::string dataFolder;  // best-score slots; SDL's preference folder when empty
  bool fullscreen = false;
  std::string rootKind = "root";
};

// A window with a renderer whose logical size is the 1600 x 900 stage, letterboxed. Falls back
// to the software renderer where no accelerated one exists (the dummy video driver).
class DesktopWindow {
 public:
  DesktopWindow(bool shown, bool fullscreen);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  // A window, a renderer and the font (the reason was printed when not).
  bool ok() const;
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SceneRenderer& scene() const { return *scene_; }
  void toggleFullscreen();
  // Draws the stage and shows it.
  void present(const Stage& stage, bool banner);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
};

// What a window event means to the game; shared by the play loop and scripted runs.
enum class WindowAction { None, Quit, Deactivate, Activate };
WindowAction windowAction(const SDL_Event& e);

// Plays the game in a window until it exits or the window is closed. Returns the exit status.
int playDesktop(const KindLibrary& library, const DesktopOptions& options);

}  // namespace ff::sdl
