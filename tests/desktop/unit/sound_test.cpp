// Sound on the desktop: the two tunes are music, every other file an effect played once; a
// missing or broken file plays nothing; only plain file names reach the disk.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sdl/adapters.hpp"

using ff::sdl::MixerSound;

namespace {

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed
    dir_ = std::filesystem::temp_directory_path() / ("fishfarm-sound-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "water.mp3") << "this is not a sound";
    std::ofstream(dir_ / "mainmenu.mp3") << "nor is this";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

}  // namespace

TEST(SoundNames, TheTwoTunesAreMusicAndOnlyPlainNamesAreFiles) {
  EXPECT_TRUE(MixerSound::isMusic("mainmenu.mp3"));
  EXPECT_TRUE(MixerSound::isMusic("lvl2.mp3"));
  EXPECT_FALSE(MixerSound::isMusic("cring.mp3"));
  for (const char* bad : {"", "../lvl2.mp3", "/etc/passwd", ".hidden", "a/b.mp3", "sound name.mp3"})
    EXPECT_FALSE(MixerSound::safeName(bad)) << bad;
  EXPECT_TRUE(MixerSound::safeName("fishdrop.mp3"));
}

TEST_F(SoundTest, ShippedSoundsPlayAndStopAllHaltsBoth) {
  MixerSound sound({dir_.string(), FISHFARM_TEST_SOUNDS});
  ASSERT_TRUE(sound.open());
  sound.play("touch.mp3", 1, 1);
  EXPECT_EQ(Mix_Playing(-1), 1);
  sound.play("lvl2.mp3", 99, 0.4);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), 51);  // 0.4 of the full 128
  sound.stopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SoundTest, MissingOrBrokenFilesPlayNothing) {
  MixerSound sound({dir_.string()});
  ASSERT_TRUE(sound.open());
  sound.play("water.mp3", 1, 1);        // broken
  sound.play("money.mp3", 1, 1);        // missing
  sound.play("mainmenu.mp3", 99, 0.5);  // broken music
  sound.play("../etc/passwd", 1, 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  sound.play("water.mp3", 1, 1);  // asked again: still nothing, no crash
  EXPECT_EQ(Mix_Playing(-1), 0);
}
