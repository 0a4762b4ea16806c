// Every sound file the game plays ships beside it and decodes with SDL_mixer: the two tunes as
// music, the rest as effects.
//   fishfarm-soundcheck SOUNDS_DIR
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string dir = argv[1];
  const char* music[] = {"mainmenu.mp3", "lvl2.mp3"};
  const char* effects[] = {"cring.mp3", "build.mp3", "waterisi.mp3", "water.mp3",
                           "money.mp3", "touch.mp3", "drop.mp3",     "fishdrop.mp3"};
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "soundcheck: no audio device: %s\n", SDL_GetError());
    return 2;
  }
  Mix_Init(MIX_INIT_MP3);
  int bad = 0;
  for (const char* name : music) {
    Mix_Music* m = Mix_LoadMUS((dir + "/" + name).c_str());
    double seconds = m ? Mix_MusicDuration(m) : 0;
    // A tune loops for a long time: it should last long enough not to grate, yet stay small.
    bool ok = m && seconds >= 8 && seconds <= 40;
    std::printf("%s: %s (%.1f s)\n", name, ok ? "ok" : "BAD", seconds);
    bad += !ok;
    if (m) Mix_FreeMusic(m);
  }
  for (const char* name : effects) {
    Mix_Chunk* c = Mix_LoadWAV((dir + "/" + name).c_str());
    double seconds = c ? double(c->alen) / (44100.0 * 4) : 0;
    bool ok = c && seconds > 0.05 && seconds <= 3;
    std::printf("%s: %s (%.2f s)\n", name, ok ? "ok" : "BAD", seconds);
    bad += !ok;
    if (c) Mix_FreeChunk(c);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
  return bad ? 1 : 0;
}
