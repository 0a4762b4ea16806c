/*
 * Registers the kinds of all four subsystems in one library, then links it once they are all in.
 */
#include "game.hpp"

#include "farm/farm.hpp"
#include "life/life.hpp"
#include "market/market.hpp"
#include "shell/shell.hpp"

namespace ff {

void buildGame(KindLibrary& library, bool strict) {
  shell::registerKinds(library);
  farm::registerKinds(library);
  life::registerKinds(library);
  market::registerKinds(library);
  library.link(strict);
}

}  // namespace ff
