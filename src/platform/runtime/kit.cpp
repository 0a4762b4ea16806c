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

void playSound(Clip& c, std::string_view file, int loops, double volume) {
  if (Sound* s = c.platform().sound) s->play(file, loops, volume);
}

void playEffect(Clip& c, std::string_view file) { playSound(c, file, 1, 1); }

void stopAllSounds(Clip& c) {
  if (Sound* s = c.platform().sound) s->stopAll();
}

}  // namespace ff
