#include "shell/key_handlers.hpp"

#include <string>

#include "data/exit_dialogs.hpp"
#include "data/shell_layout.hpp"
#include "shell/shell_common.hpp"

namespace ff::shell {

namespace {

enum class StepRole { MainMenu, PlayScreen, Quiet };

StepRole roleOf(int step) {
  if (step == data::kStepMenu) return StepRole::MainMenu;
  int level = data::levelOfStep(step);
  return level > 0 && step == data::playStep(level) ? StepRole::PlayScreen : StepRole::Quiet;
}

}  // namespace

void registerStepKeyHandler(Clip& root, int step) {
  if (step < data::kStepMenu || step > data::kRootSteps) return;
  Stage* stage = &root.stage();
  StepRole role = roleOf(step);
  stage->addKeyHandler("keys of step " + std::to_string(step), [stage, role](Key key) {
    Clip& top = stage->root();
    switch (role) {
      case StepRole::MainMenu:
        // Back opens the quit dialog (when the main menu is up); Menu and Home silence the game.
        if (key == Key::Back)
          top.child(data::kQuitDialog).play();
        else
          stopAllSounds(top);
        break;
      case StepRole::PlayScreen:
        if (key == Key::Back) top.child(data::kLeaveDialog).play();
        break;
      case StepRole::Quiet: break;
    }
    return true;  // the system never sees the three keys again
  });
}

}  // namespace ff::shell
