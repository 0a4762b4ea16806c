/*
 * Shorthands that build and register simple kinds, and sound calls that do nothing when the clip's
 * platform has no sound.
 */
#include "platform/runtime/kit.hpp"

#include "platform/runtime/platform.hpp"

namespace ff {

void addLookKind(KindLibrary& library, std::string id, Look look) {
  library.add(KindBuilder(std::move(id)).look(look).build());
}

void addButtonKind(KindLibrary& library, std::string id, Look look) {
  library.add(KindBuilder(std::move(id)).button().look(look).build());
}

void addTextFieldKind(KindLibrary& library, std::string id, Look look, std::string startText) {
  library.add(KindBuilder(std::move(id)).textField(std::move(startText)).look(look).build());
}

// The clip rests hidden on frame 1 until it is played; frame 2 shows it, and the last frame sends
// it back to 1 to hide again. With 10 frames it shows from 2 until 10. atEnd runs after the clip
// has been sent back, so it can still direct it elsewhere.
KindBuilder& hiddenUntilPlayed(KindBuilder& b, int frames, Script atEnd) {
  b.frames(frames);
  b.stopsOn(1, [](Clip& c) { c.setVisible(false); });
  b.script(2, [](Clip& c) { c.setVisible(true); });
  b.script(frames, [atEnd = std::move(atEnd)](Clip& c) {
    c.stopAt(1);
    if (atEnd) atEnd(c);
  });
  return b;
}

void playSound(Clip& c, std::string_view file, int loops, double volume) {
  if (Sound* s = c.platform().sound) s->play(file, loops, volume);
}

void playEffect(Clip& c, std::string_view file) { playSound(c, file, 1, 1); }

void stopAllSounds(Clip& c) {
  if (Sound* s = c.platform().sound) s->stopAll();
}

void prepareSound(Clip& c, std::string_view file) {
  if (Sound* s = c.platform().sound) s->prepare(file);
}

}  // namespace ff
