// A pop-up counter: the caller writes a signed amount into the inner text field and plays the
// counter, which shows the amount once and goes back to its idle frame.
#include "data/farm_layout.hpp"
#include "data/picture_names.hpp"
#include "data/popup_counters.hpp"
#include "farm/farm_common.hpp"

namespace ff::farm {
namespace {

void addPopUpCounter(KindLibrary& lib, const data::PopUpCounter& row) {
  const std::string base = row.base;
  const std::string fieldKind = "farm.popup.text." + base;
  const std::string innerKind = "farm.popup.inner." + base;
  lib.add(KindBuilder(fieldKind)
              .textField()
              .look(Look{0, 0, static_cast<float>(data::kPopUpW), static_cast<float>(data::kPopUpH), pictures::kText,
                         row.color, "", 18})
              .build());
  lib.add(KindBuilder(innerKind).child(base + "2", fieldKind, 1, 1, 0, 0).build());

  KindBuilder b(popUpKind(base));
  hiddenUntilPlayed(b, data::kPopUpFrames);
  b.child(base + "1", innerKind, 1, data::kPopUpFrames, 0, 0);
  if (*row.sound) b.script(2, [sound = row.sound](Clip& c) { playEffect(c, sound); });
  lib.add(b.build());
}

}  // namespace

void registerPopUpCounters(KindLibrary& library) {
  for (const auto& row : data::kPopUpCounters) addPopUpCounter(library, row);
}

}  // namespace ff::farm
