#pragma once
// The desktop window and its main loop.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/kind.hpp"
#include "platform/runtime/scene.hpp"
#include "platform/sdl/stage_fit.hpp"

namespace ff::sdl {

class SceneLook;
class SceneRenderer;
class StartupTimer;

struct DesktopOptions {
  std::string screenshot;         // write what the window shows to this PNG
  int shotW = 1600, shotH = 900;  // the size of window the screenshot shows
  int frames = -1;                // run this many steps as fast as possible, then stop
  std::string dataFolder;         // best-score slots; SDL's preference folder when empty
  bool fullscreen = false;
  bool verbose = false;  // one line on the renderer chosen, and one on the frames shown at the end
  std::string rootKind = "root";
  // Played on the window's own game at full speed before the player takes over (it may launch
  // the game itself; when it does not, the game is launched after it). A status other than 0
  // ends the run with that status.
  std::function<int(Stage&, SlotStore&)> opening;
  // Called once when the game quits (its window closed or the game exited), with its slots.
  std::function<void(SlotStore&)> atQuit;
};

// A window with a renderer that shows the 1600 x 900 stage letterboxed. Falls back to the
// software renderer where no accelerated one exists (the dummy video driver).
class DesktopWindow {
 public:
  // The look draws the stage (and the window's icon). Verbose: one line on stderr naming the
  // renderer chosen. A start-up timer, when given, is told as each step of the opening (video,
  // window, renderer, font) finishes.
  DesktopWindow(const SceneLook& look, bool shown, bool fullscreen, bool verbose = false,
                StartupTimer* startup = nullptr);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  // A window, a renderer and the font (the reason was printed when not).
  bool ok() const;
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SceneRenderer& scene() const { return *scene_; }
  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool on);
  // Where the stage goes in the window's output now, and a point of the window (as mouse
  // events give it) in stage units.
  StageFit fit() const;
  void toStage(int x, int y, double& stageX, double& stageY) const;
  // Draws the stage, fitted and letterboxed in the window as it is now, and shows it.
  void present(const Stage& stage, bool banner);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  bool fullscreen_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // where the window was before it covered the display
};

// Draws the stage fitted and letterboxed into the renderer's output as it is now (the window's
// drawing, without showing it).
void drawFitted(SDL_Renderer* renderer, SceneRenderer& scene, const Stage& stage, bool banner);

// Whether an OpenGL renderer of this name runs on a rasteriser in software (its GL_RENDERER
// string names Mesa's llvmpipe, softpipe or swrast): SDL's own software renderer is then the
// cheaper one. Renderers other than OpenGL ones are taken as they are.
bool softwareRasteriser(std::string_view rendererName, std::string_view glRenderer);
// Whether an entry of a device folder (/dev/dri, /dev) is a graphics device that an OpenGL
// driver draws with: a DRM card or render node, or an NVIDIA device.
bool graphicsDeviceName(std::string_view folder, std::string_view name);

// What a window event means to the game; shared by the play loop and scripted runs.
enum class WindowAction { None, Quit, Deactivate, Activate };
WindowAction windowAction(const SDL_Event& e);

// Plays the game in a window, drawn with the look given, until it exits or the window is closed.
// Returns the exit status.
int playDesktop(const KindLibrary& library, const SceneLook& look, const DesktopOptions& options);

}  // namespace ff::sdl
