// The main menu's level buttons, one per level with its caption.
#include "data/kinds.hpp"
#include "data/level_intros.hpp"
#include "data/shell_layout.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

void registerLevelButtons(KindLibrary& library) {
  for (const auto& row : data::kLevelIntros)
    addButtonKind(library, kinds::levelled(kLevelButtonKind, row.level), row.title,
                  static_cast<float>(data::kLevelButtonSize), static_cast<float>(data::kLevelButtonSize));
}

}  // namespace ff::shell
