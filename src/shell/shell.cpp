#include "shell/shell.hpp"

#include "shell/goals.hpp"
#include "shell/result_panels.hpp"

namespace ff::shell {

void registerKinds(KindLibrary& library) {
  registerResultPanels(library);
  registerGoals(library);
}

}  // namespace ff::shell
