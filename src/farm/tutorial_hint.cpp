// A tutorial hint of the level-1 farm: hidden on frame 1, it runs its animation up to its OK
// frame and waits there for OK, which hides it again. Played while it waits, it keeps waiting;
// sent to frame 2 and played, it starts over.
#include "data/farm_layout.hpp"
#include "data/instance_names.hpp"
#include "data/picture_names.hpp"
#include "data/tutorial_hints.hpp"
#include "farm/farm_common.hpp"

namespace ff::farm {
namespace {

void addHint(KindLibrary& lib, const data::TutorialHint& row) {
  const int ok = row.okFrame;
  KindBuilder b(hintKind(row.instance));
  b.frames(ok + 1);
  b.look(Look{0, 0, static_cast<float>(data::kHintW), static_cast<float>(data::kHintH), pictures::kHint, kCream,
              row.words, 20});
  b.child(data::names::kOkButton, kOkButtonKind, 1, ok + 1, data::kHintOkX, data::kHintOkY);
  if (row.startsItself)
    b.script(1, [](Clip& c) { c.setVisible(false); });
  else
    b.stopsOn(1, [](Clip& c) { c.setVisible(false); });
  b.script(2, [](Clip& c) { c.setVisible(true); });
  b.stopsOn(ok, [](Clip& c) {
    Clip* hint = &c;
    c.child(data::names::kOkButton).onClick([hint] { hint->stopAt(1); });
  });
  b.script(ok + 1, [ok](Clip& c) { c.stopAt(ok); });
  lib.add(b.build());
}

}  // namespace

void registerTutorialHints(KindLibrary& library) {
  for (const auto& row : data::kTutorialHints) addHint(library, row);
}

}  // namespace ff::farm
