#pragma once
// Small helpers every part of the game uses: the plain kinds (a look, a button, a text field)
// and sounds played through the platform. They know nothing of the game itself.
#include <string>
#include <string_view>

#include "platform/runtime/kind.hpp"
#include "platform/runtime/scene.hpp"

namespace ff {

// A kind that only shows its look.
void addLookKind(KindLibrary& library, std::string id, Look look);
// A button drawn with its look; the look's caption is the button's words.
void addButtonKind(KindLibrary& library, std::string id, Look look);
// A text field: its text drawn in the look's box at the look's size and colour.
void addTextFieldKind(KindLibrary& library, std::string id, Look look, std::string startText = "");

// A clip of `frames` frames that waits hidden on frame 1; played, it shows from frame 2 and, on
// its last frame, goes back to frame 1 and stops there (then runs atEnd, when given).
KindBuilder& hiddenUntilPlayed(KindBuilder& b, int frames, Script atEnd = {});

// Plays a sound file; nothing where the platform has no sound.
void playSound(Clip& c, std::string_view file, int loops, double volume);
// Plays a sound effect once at full volume.
void playEffect(Clip& c, std::string_view file);
void stopAllSounds(Clip& c);
// Loads a sound file ahead of its first play.
void prepareSound(Clip& c, std::string_view file);

}  // namespace ff
