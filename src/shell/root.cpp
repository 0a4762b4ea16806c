// The root sequence: the one owner of screens. Each of its frames is a step that stops the
// root, and each step's screen is placed on that frame alone, so entering a step creates it
// afresh and leaving it drops it. The level score fields live on every frame.
#include <string>

#include "data/exit_dialogs.hpp"
#include "data/kinds.hpp"
#include "data/level_ends.hpp"
#include "data/shell_layout.hpp"
#include "shell/key_handlers.hpp"
#include "shell/main_menu.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

namespace {

using kinds::levelled;

void enterStartup(Clip& root) {
  // The six best-score slots stay open in the platform's slot store for the whole run. The two
  // tunes are loaded now, once, so that the main menu and the play screens start them at once;
  // their volumes go with each play.
  prepareSound(root, data::kMenuMusic);
  prepareSound(root, data::kLevelMusic);
  Stage* stage = &root.stage();
  stage->addDeactivateHandler("handleDeactivate", [stage] { stopAllSounds(stage->root()); });
}

void enterMainMenu(Clip& root) {
  Platform& p = root.platform();
  if (p.ads) p.ads->showBanner(p.adSettings.bannerId, p.adSettings.appId);
  applyUnlockRule(root.child("mainmenu"), p.slots);
  playSound(root, data::kMenuMusic, data::kMusicLoops, data::kMenuVolume);
  registerStepKeyHandler(root, data::kStepMenu);
}

void enterStep(Clip& root, int step) {
  int level = data::levelOfStep(step);
  if (step == data::kStepStartup) {
    enterStartup(root);
  } else if (step == data::kStepRoute) {
    stopAllSounds(root);
  } else if (step == data::kStepMenu) {
    enterMainMenu(root);
  } else if (step == data::introStep(level)) {
    stopAllSounds(root);
    registerStepKeyHandler(root, step);
  } else if (step == data::playStep(level)) {
    // A new visit of the level: no score has been handed on yet.
    root.setVar(handedOnVar(level), 0);
    stopAllSounds(root);
    playSound(root, data::kLevelMusic, data::kMusicLoops, data::kLevelVolume);
    registerStepKeyHandler(root, step);
  } else {
    // The level-end sequence: the level music goes on under it.
    registerStepKeyHandler(root, step);
  }
}

}  // namespace

void registerRoot(KindLibrary& library) {
  addTextFieldKind(library, "shell.scorefield", data::kKeptScoreW, data::kKeptScoreH, 24);

  KindBuilder b("root");
  b.frames(data::kRootSteps).look(backdrop(kDeepWater));
  for (int level = 3; level <= data::kLevels; ++level)
    b.child(keptScoreName(level), "shell.scorefield", 1, data::kRootSteps).hidden().text("");
  b.child("startup", kStartupKind, data::kStepStartup, data::kStepStartup);
  b.child("route", kRouteKind, data::kStepRoute, data::kStepRoute);
  b.child("mainmenu", kMainMenuKind, data::kStepMenu, data::kStepMenu);
  b.child(data::kQuitDialog, exitDialogKind(data::kQuitDialog), data::kStepMenu, data::kStepMenu);
  for (int level = 1; level <= data::kLevels; ++level) {
    int intro = data::introStep(level), play = data::playStep(level), end = data::levelEndStep(level);
    b.child("intro", levelled(kIntroKind, level), intro, intro);
    b.child("farm", kinds::farmScreen(level), play, play);
    b.child(data::kLeaveDialog, exitDialogKind(data::kLeaveDialog), play, play);
    b.child("ending", levelled(kEndingKind, level), end, end);
    b.child(data::kLevelEnds[level - 1].chime, levelled(kChimeKind, level), end, end, data::kChimeX, data::kChimeY);
  }
  for (int step = 1; step <= data::kRootSteps; ++step) b.stopsOn(step, [step](Clip& c) { enterStep(c, step); });
  library.add(b.build());
}

}  // namespace ff::shell
