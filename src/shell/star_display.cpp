// A level's best-score display on the main menu: the stored score and zero to three stars.
#include <string>

#include "data/kinds.hpp"
#include "data/picture_names.hpp"
#include "data/score_slots.hpp"
#include "data/shell_layout.hpp"
#include "data/star_displays.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

namespace {

// Fills one level's display from its saved score. A platform without a slot store takes the same
// path as an empty slot. The score goes into the text field first, and the star count is then
// worked out from the number read back from that field.
void showBestScore(Clip& display, const data::StarBands& row) {
  SlotStore* slots = display.platform().slots;
  const data::ScoreSlotName& slot = data::scoreSlotOf(row.level);
  auto stored = slots ? slots->read(slot.slot, slot.key) : std::nullopt;
  if (!stored) return;  // an empty slot leaves the display as it is; the menu hides it
  Clip& field = display.child("nilailvl1tt");
  field.setNumber(*stored);
  int stars = data::starsFor(row, field.number());
  // Sets all three stars, hidden ones included, so nothing lingers from an earlier run: with 2
  // stars, bintang1 and bintang2 show and bintang3 is hidden.
  for (int i = 1; i <= 3; ++i) display.child("bintang" + std::to_string(i)).setVisible(i <= stars);
}

}  // namespace

void registerStarDisplays(KindLibrary& library) {
  float star = static_cast<float>(data::kStarSize);
  addTextFieldKind(library, "shell.stardisplay.score", static_cast<float>(data::kScoreDisplayW), data::kBestScoreH, 26);
  addLookKind(library, "shell.stardisplay.star", Look{0, 0, star, star, pictures::kStar, kGold, "", 0});
  addLookKind(library, "shell.stardisplay.socket", Look{0, 0, star, star, pictures::kStar, kStone, "", 0});
  for (const auto& row : data::kStarBands) {
    KindBuilder b(kinds::levelled(kStarDisplayKind, row.level));
    b.look(Look{0, 0, static_cast<float>(data::kScoreDisplayW), static_cast<float>(data::kScoreDisplayH),
                pictures::kPanel, kSand, "", 0});
    b.child("nilailvl1tt", "shell.stardisplay.score", 1, 1, data::kBestScoreX, data::kBestScoreY);
    // Sockets come before the stars at the same places, so a hidden star uncovers its stone
    // socket. They need no name because nothing looks them up.
    for (int i = 0; i < 3; ++i) b.child("", "shell.stardisplay.socket", 1, 1, data::kStarX[i], data::kStarY);
    for (int i = 0; i < 3; ++i)
      b.child("bintang" + std::to_string(i + 1), "shell.stardisplay.star", 1, 1, data::kStarX[i], data::kStarY);
    // The handler keeps a reference to the table's own row, which outlives this loop; iterating
    // over copies would leave it dangling.
    b.stopsOn(1, [&row](Clip& c) { showBestScore(c, row); });
    library.add(b.build());
  }
}

}  // namespace ff::shell
