/*
 * Gathers the shell's clip kinds into the one library the caller passes in, handing that same
 * library to each group's register function in turn.
 */
#include "shell/shell.hpp"

#include "shell/goals.hpp"
#include "shell/result_panels.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

void registerKinds(KindLibrary& library) {
  registerResultPanels(library);
  registerGoals(library);
  registerRoot(library);
  registerStartup(library);
  registerMenuRoute(library);
  registerMainMenu(library);
  registerLevelButtons(library);
  registerStarDisplays(library);
  registerLevelIntros(library);
  registerExitDialogs(library);
  registerLevelEnds(library);
  registerChimes(library);
  registerFinale(library);
}

}  // namespace ff::shell
