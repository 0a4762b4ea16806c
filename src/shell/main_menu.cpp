// The main menu: a button per level, the "New" marker on the newest unlocked level and each
// level's best-score display. It is created afresh on every entry of the main-menu step.
#include "shell/main_menu.hpp"

#include <array>
#include <string>

#include "data/kinds.hpp"
#include "data/picture_names.hpp"
#include "data/shell_layout.hpp"
#include "shell/best_scores.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

namespace {

// Forms child names such as "level3btn" or "new3". The unlock rule finds children by these names,
// so placing and lookup must build them alike.
std::string numbered(const char* base, int n, const char* tail = "") { return base + std::to_string(n) + tail; }

}  // namespace

// Reduces the stored scores to three numbers before it touches any child. Level 1's button is left
// alone, so that level can be entered whatever the store holds.
void applyUnlockRule(Clip& menu, SlotStore* slots) {
  // set[l]: level l has a stored best score.
  std::array<bool, data::kLevels + 1> set{};
  // Without a slot store no level counts as scored, which leaves just level 1 open.
  for (int level = 1; level <= data::kLevels; ++level) {
    ScoreSlot s = slotOfLevel(level);
    set[level] = slots && slots->read(s.slot, s.key).has_value();
  }
  int run = 0;  // levels 1..run have scores, level run+1 has none
  while (run < data::kLevels && set[run + 1]) ++run;
  // A score after a gap makes this false: with scores for levels 1, 2 and 4, run is 2 and level 4
  // spoils the rest.
  bool restEmpty = true;
  for (int level = run + 1; level <= data::kLevels; ++level) restEmpty = restEmpty && !set[level];

  // These values stand when level 1 has no score or a score follows a gap; 0 matches no level, so
  // no marker or display shows.
  int lastButton = 1, marker = 0, displays = 0;
  // A full run is a case of its own because run + 1 would be past the last level, so there is no
  // marker.
  if (run == data::kLevels) {
    lastButton = data::kLevels;
    displays = data::kLevels;
  } else if (run >= 1 && restEmpty) {
    // With scores for levels 1 and 2 alone, buttons 1 to 3 show, "New" sits on 3, and displays 1
    // and 2 show.
    lastButton = run + 1;
    marker = run + 1;
    displays = run;
  }
  // Starts at 2 because the menu has no "new1" child.
  for (int level = 2; level <= data::kLevels; ++level) {
    menu.child(numbered("level", level, "btn")).setVisible(level <= lastButton);
    menu.child(numbered("new", level)).setVisible(level == marker);
  }
  for (int level = 1; level <= data::kLevels; ++level)
    menu.child(numbered("nilailv", level)).setVisible(level <= displays);
}

void registerMainMenu(KindLibrary& library) {
  addLookKind(library, "shell.menu.title",
              Look{0, 0, data::kMenuTitleW, data::kMenuTitleH, pictures::kTitle, kSand, "Fish Farm", 88});
  addLookKind(library, "shell.menu.tagline",
              words(data::kMenuTaglineW, data::kMenuTaglineH,
                    "Raise fish, sell them and beat your best score on six farms.", 28, kSand));
  addLookKind(library, "shell.menu.shelf",
              Look{0, 0, data::kMenuShelfW, data::kMenuShelfH, pictures::kPanel, kMist, "", 0});
  addLookKind(library, "shell.menu.locked",
              Look{0, 0, data::kLockedSize, data::kLockedSize, pictures::kPanel, kStone, "Locked", 20});
  addLookKind(library, "shell.menu.new",
              Look{0, 0, data::kMarkerW, data::kMarkerH, pictures::kMarker, kGold, "New", 22});
  addLookKind(library, "shell.menu.keys",
              words(data::kMenuKeysW, data::kMenuKeysH, "Esc: back  F1: menu  F2: home  F11: full screen", 24, kSand));

  KindBuilder b(kMainMenuKind);
  b.look(backdrop(kWater));
  b.child("", "shell.menu.title", 1, 1, data::kMenuTitleX, data::kMenuTitleY);
  b.child("", "shell.menu.tagline", 1, 1, data::kMenuTaglineX, data::kMenuTaglineY);
  b.child("", "shell.menu.shelf", 1, 1, data::kMenuShelfX, data::kMenuShelfY);
  // Each plate shares its level button's position and is never hidden here, so hiding the button
  // leaves "Locked" in view.
  for (int level = 2; level <= data::kLevels; ++level)
    b.child("", "shell.menu.locked", 1, 1, data::kMenuColumns[level - 1].x, data::kLevelButtonY);
  for (int level = 1; level <= data::kLevels; ++level) {
    double x = data::kMenuColumns[level - 1].x;
    b.child(numbered("level", level, "btn"), kinds::levelled(kLevelButtonKind, level), 1, 1, x, data::kLevelButtonY);
    if (level >= 2) b.child(numbered("new", level), "shell.menu.new", 1, 1, x + data::kMarkerDx, data::kMarkerY);
    b.child(numbered("nilailv", level), kinds::levelled(kStarDisplayKind, level), 1, 1, x + data::kScoreDisplayDx,
            data::kScoreDisplayY);
  }
  b.child("", "shell.menu.keys", 1, 1, data::kMenuKeysX, data::kMenuKeysY);
  // The clicks come after this script has returned, so each handler holds the stage pointer and
  // its own copy of the level.
  b.stopsOn(1, [](Clip& menu) {
    Stage* stage = &menu.stage();
    for (int level = 1; level <= data::kLevels; ++level) {
      // Each level button goes into its level's intro.
      menu.child(numbered("level", level, "btn")).onClick([stage, level] {
        stage->root().stopAt(data::introStep(level));
      });
    }
  });
  library.add(b.build());
}

}  // namespace ff::shell
