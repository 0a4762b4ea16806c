/*
 * Joins the four subsystems into one kind library and, at quit, turns best scores that still
 * cannot be stored into messages.
 */
#include "game.hpp"

#include "farm/farm.hpp"
#include "life/life.hpp"
#include "market/market.hpp"
#include "platform/runtime/number.hpp"
#include "shell/best_scores.hpp"
#include "shell/shell.hpp"

namespace ff {

void buildGame(KindLibrary& library, bool strict) {
  shell::registerKinds(library);
  farm::registerKinds(library);
  life::registerKinds(library);
  market::registerKinds(library);
  // Linking comes last, when all four have registered, so a placement may name another subsystem's
  // kind.
  library.link(strict);
}

std::vector<std::string> storeUnsavedScoresAtQuit(SlotStore& slots) {
  std::vector<std::string> lines;
  for (const shell::UnsavedScore& lost : shell::storeUnsavedScores(slots))
    lines.push_back("level " + std::to_string(lost.level) + "'s best score " + formatNumber(lost.score) +
                    " is not saved");
  return lines;
}

}  // namespace ff
