// Sound on the desktop: the two tunes are music, every other file an effect played once; a
// missing or broken file plays nothing; only plain file names reach the disk.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

// A pipe, a device or a folder in place of a sound is refused at once, never waited on or read
// without end; every sound that cannot be had is named once on stderr and plays as silence.
TEST_F(SoundTest, SpecialAndMissingFilesAreNamedOnceAndNeverWaitedOn) {
  ASSERT_EQ(::mkfifo((dir_ / "cring.mp3").c_str(), 0644), 0);
  std::filesystem::create_directory(dir_ / "lvl2.mp3");
  std::filesystem::create_symlink("/dev/zero", dir_ / "fishdrop.mp3");
  MixerSound sound({dir_.string()});
  ASSERT_TRUE(sound.open());
  const std::pair<const char*, const char*> said[] = {{"cring.mp3", "not a regular file"},
                                                      {"lvl2.mp3", "not a regular file"},
                                                      {"fishdrop.mp3", "not a regular file"},
                                                      {"money.mp3", "missing"},
                                                      {"water.mp3", "not a sound it can play"}};
  ::alarm(30);  // a wait on the pipe ends the test here
  testing::internal::CaptureStderr();
  for (int round = 0; round < 2; ++round)
    for (const auto& [file, why] : said) sound.play(file, 1, 1);
  std::string out = testing::internal::GetCapturedStderr();
  ::alarm(0);
  for (const auto& [file, why] : said) {
    std::string line = std::string("sound ") + file + ": " + why;
    size_t at = out.find(line);
    EXPECT_NE(at, std::string::npos) << line << " in:\n" << out;
    if (at != std::string::npos) {
      EXPECT_EQ(out.find(line, at + 1), std::string::npos) << line << " said twice";
    }
  }
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// A prepared tune is loaded then and there: it plays later even when its file has gone since,
// and preparing plays nothing.
TEST_F(SoundTest, APreparedTuneIsLoadedBeforeItsFirstPlay) {
  std::filesystem::copy_file(std::filesystem::path(FISHFARM_TEST_SOUNDS) / "lvl2.mp3", dir_ / "lvl2.mp3");
  MixerSound sound({dir_.string()});
  ASSERT_TRUE(sound.open());
  sound.prepare("lvl2.mp3");
  sound.prepare("../lvl2.mp3");
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  std::filesystem::remove(dir_ / "lvl2.mp3");
  sound.play("lvl2.mp3", 99, 0.4);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  sound.stopAll();
}
