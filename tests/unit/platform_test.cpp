// The headless platform: sound, advertising, keys, deactivation, exit, random source and the
// recorded slot flushes, as the driver's effect lines show them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>

#include "scenario/runner.hpp"
#include "tiny_world.hpp"

using namespace ff;
using namespace ff::test;

namespace {

std::vector<std::string> lines(const HeadlessPlatform& hp) { return hp.log.lines(); }

TEST(HeadlessEffects, SoundAndAdvertisingAreLoggedOneLineEach) {
  HeadlessPlatform hp("/nonexistent");
  Platform& p = hp.platform;
  p.sound->play("mainmenu.mp3", 99, 0.5);
  p.sound->play("touch.mp3", 1, 1);
  p.sound->stopAll();
  p.ads->showBanner("banner-x", "app-y");
  // Even the question is logged, which is why a "ready" line stands between the banner and the
  // request. The headless answer is no.
  EXPECT_FALSE(p.ads->interstitialReady());
  p.ads->requestInterstitial();
  p.ads->showInterstitial();
  EXPECT_EQ(lines(hp), (Notes{"sound.play mainmenu.mp3 loops=99 volume=0.5", "sound.play touch.mp3 loops=1 volume=1",
                              "sound.stopall", "ad.banner banner-x app-y", "ad.interstitial ready",
                              "ad.interstitial request", "ad.interstitial show"}));
}

TEST(HeadlessEffects, TheLogCanBeMarkedAndFollowed) {
  HeadlessPlatform hp("/nonexistent");
  std::vector<std::string> followed;
  hp.log.onLine = [&](const std::string& l) { followed.push_back(l); };
  hp.sound.stopAll();
  hp.log.mark();
  hp.sound.play("touch.mp3", 1, 1);
  EXPECT_EQ(lines(hp), (Notes{"sound.play touch.mp3 loops=1 volume=1"}));  // what came before the mark is gone
  // The follower was called for both lines; the mark empties the log but takes nothing from a
  // listener.
  EXPECT_EQ(followed.size(), 2u);
}

TEST(HeadlessEffects, TheLogCanKeepOnlyOneKindOfLineWhileEveryLineIsFollowed) {
  HeadlessPlatform hp("/nonexistent");
  std::vector<std::string> followed;
  hp.log.onLine = [&](const std::string& l) { followed.push_back(l); };
  // Lines are chosen by how they begin. The filter decides what the log keeps, while the follower
  // still gets each line.
  hp.log.keepOnly("ad.");
  hp.sound.play("touch.mp3", 1, 1);
  hp.ads.showBanner("banner-x", "app-y");
  hp.sound.stopAll();
  EXPECT_EQ(lines(hp), (Notes{"ad.banner banner-x app-y"}));
  EXPECT_EQ(followed, (Notes{"sound.play touch.mp3 loops=1 volume=1", "ad.banner banner-x app-y", "sound.stopall"}));
}

// Saves the three settings before each test and puts them back afterwards, so neither the
// machine's own values nor later tests are disturbed.
class AdSettingsFromEnvironment : public ::testing::Test {
 protected:
  const char* names[3] = {"FISHFARM_AD_APP_ID", "FISHFARM_AD_BANNER_ID", "FISHFARM_AD_INTERSTITIAL_ID"};
  // An empty optional means that the variable was not set, which differs from being set to an
  // empty text; it decides between unsetenv and setenv on the way back. The values are copies
  // because setenv may invalidate what getenv returned.
  std::optional<std::string> saved[3];
  void SetUp() override {
    for (int i = 0; i < 3; ++i)
      if (const char* v = std::getenv(names[i])) saved[i] = v;
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      if (saved[i])
        setenv(names[i], saved[i]->c_str(), 1);
      else
        unsetenv(names[i]);
    }
  }
};

TEST_F(AdSettingsFromEnvironment, HarmlessTestValuesByDefault) {
  // Clears whatever the machine has set, so that the values read next are the built-in defaults.
  for (const char* n : names) unsetenv(n);
  AdSettings s = AdSettings::fromEnvironment();
  EXPECT_FALSE(s.appId.empty());
  EXPECT_FALSE(s.bannerId.empty());
  EXPECT_FALSE(s.interstitialId.empty());
  setenv("FISHFARM_AD_BANNER_ID", "", 1);  // an empty setting is no setting
  EXPECT_EQ(AdSettings::fromEnvironment().bannerId, s.bannerId);
}

TEST_F(AdSettingsFromEnvironment, TakenFromTheSettings) {
  setenv("FISHFARM_AD_APP_ID", "app-1", 1);
  setenv("FISHFARM_AD_BANNER_ID", "banner-2", 1);
  setenv("FISHFARM_AD_INTERSTITIAL_ID", "inter-3", 1);
  AdSettings s = AdSettings::fromEnvironment();
  EXPECT_EQ(s.appId, "app-1");
  EXPECT_EQ(s.bannerId, "banner-2");
  EXPECT_EQ(s.interstitialId, "inter-3");
  // The platform takes its settings from the environment when it is built, so the variables must
  // be set before this point.
  EXPECT_EQ(HeadlessPlatform("/nonexistent").platform.adSettings.bannerId, "banner-2");
}

// ---------------------------------------------------------------- keys, deactivation, exit

struct Keys : ::testing::Test {
  TinyWorld w;
  void SetUp() override {
    w.add(KindBuilder("root").frames(3).stopsOn(1).stopsOn(2).stopsOn(3));
    w.launch();
  }
  // Returns the effect lines since the last call and then marks the log, so each check sees just
  // what is new.
  Notes effects() {
    Notes out = w.hp.log.lines();
    w.hp.log.mark();
    return out;
  }
};

TEST_F(Keys, WithoutAHandlerTheSystemActionHappens) {
  for (Key k : {Key::Back, Key::Menu, Key::Home}) w.stage->key(k);
  EXPECT_EQ(effects(), (Notes{"key.system back", "key.system menu", "key.system home"}));
}

TEST_F(Keys, EveryHandlerRunsInRegistrationOrderAndAnyOfThemCancelsTheSystemAction) {
  w.stage->addKeyHandler("step 1 keys", [this](Key k) {
    w.notes.push_back("1 " + std::string(keyName(k)));
    return k == Key::Back;
  });
  w.stage->addKeyHandler("step 2 keys", [this](Key k) {
    w.notes.push_back("2 " + std::string(keyName(k)));
    return false;
  });
  // The first handler cancels Back by returning true, but the second must still run. For Home both
  // return false, so the system action follows once.
  w.stage->key(Key::Back);
  w.stage->key(Key::Home);
  EXPECT_EQ(w.take(), (Notes{"1 back", "2 back", "1 home", "2 home"}));
  EXPECT_EQ(effects(), Notes{"key.system home"});
}

TEST_F(Keys, ANameRegisteredTwiceKeepsItsPlaceAndRunsOnce) {
  w.stage->addKeyHandler("step 1 keys", [this](Key) {
    w.notes.push_back("first");
    return true;
  });
  w.stage->addKeyHandler("step 3 keys", [this](Key) {
    w.notes.push_back("third");
    return true;
  });
  // The name is already taken, so this handler is dropped: the first function stays, in its old
  // place, and "again" is never noted.
  w.stage->addKeyHandler("step 1 keys", [this](Key) {
    w.notes.push_back("again");
    return true;
  });
  w.stage->key(Key::Menu);
  EXPECT_EQ(w.take(), (Notes{"first", "third"}));
}

TEST_F(Keys, HandlersOutliveStepChanges) {
  w.stage->addKeyHandler("step 1 keys", [this](Key) {
    w.notes.push_back("key");
    return true;
  });
  w.stage->root().stopAt(3);
  // Leaving step 1 and coming back neither removes the handler nor runs it twice, because it is
  // registered with the stage and not with a frame.
  w.stage->root().stopAt(1);
  w.stage->key(Key::Back);
  EXPECT_EQ(w.take(), Notes{"key"});
  EXPECT_TRUE(effects().empty());
}

TEST_F(Keys, DeactivationRunsItsHandlersOnce) {
  w.stage->addDeactivateHandler("handleDeactivate", [this] { w.notes.push_back("deactivate"); });
  // As with keys, a second handler under a known name is ignored, so "twice" must not appear.
  w.stage->addDeactivateHandler("handleDeactivate", [this] { w.notes.push_back("twice"); });
  w.stage->deactivate();
  EXPECT_EQ(w.take(), Notes{"deactivate"});
}

TEST_F(Keys, AfterExitNothingAdvancesOrAnswers) {
  w.stage->addKeyHandler("step 1 keys", [this](Key) {
    w.notes.push_back("key");
    return true;
  });
  w.stage->exitApp();
  // A second exit must do nothing, hence the single "app.exit" line below.
  w.stage->exitApp();
  EXPECT_TRUE(w.stage->exited());
  EXPECT_EQ(effects(), Notes{"app.exit"});
  int64_t before = w.stage->advances();
  w.steps(10);
  // After the exit a key reaches neither the handler nor the system action, so both the notes and
  // the effects stay empty.
  w.stage->key(Key::Back);
  EXPECT_EQ(w.stage->advances(), before);
  EXPECT_TRUE(w.take().empty());
  EXPECT_TRUE(effects().empty());
}

// ---------------------------------------------------------------- random source

TEST(RandomSource, SeededSequencesRepeatAndStayInTheUnitInterval) {
  ScriptedRandom a(7), b(7), c(8);
  std::set<double> seen;
  bool differs = false;
  for (int i = 0; i < 10000; ++i) {
    double x = a.uniform();
    ASSERT_EQ(x, b.uniform());
    // Once a difference is found, the || no longer draws from c. That is harmless, since c serves
    // no other purpose here, while a and b must be drawn in step on every round.
    differs = differs || x != c.uniform();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    seen.insert(x);
  }
  EXPECT_TRUE(differs);
  // The set keeps distinct values, so among 10000 draws at most 9 may be repeats.
  EXPECT_GT(seen.size(), 9990u);
  // Seeding again after 10000 draws must start the sequence from its beginning, as a newly built
  // source does.
  a.seed(7);
  ScriptedRandom fresh(7);
  EXPECT_EQ(a.uniform(), fresh.uniform());
}

TEST(RandomSource, FedValuesComeFirstInOrder) {
  ScriptedRandom r(1), same(1);
  r.queue(0.25);
  r.queue(0);
  r.queue(0.999);
  EXPECT_EQ(r.uniform(), 0.25);
  EXPECT_EQ(r.uniform(), 0.0);
  EXPECT_EQ(r.uniform(), 0.999);
  // Then the seeded source, untouched by the fed values.
  EXPECT_EQ(r.uniform(), same.uniform());
}

TEST(RandomSource, ReachedThroughTheClipsPlatform) {
  TinyWorld w;
  w.add(KindBuilder("root"));
  w.launch();
  w.hp.random.queue(0.5);
  EXPECT_EQ(w.stage->root().platform().random->uniform(), 0.5);
}

// ---------------------------------------------------------------- recorded slot flushes

TEST(RecordedSlots, AFlushLogsTheKeysWrittenToThatSlot) {
  // Declared before the platform, so that the folder is destroyed after the platform that stores
  // into it.
  scenario::TempFolder folder;
  HeadlessPlatform hp(folder.path());
  SlotStore& slots = *hp.platform.slots;
  EXPECT_FALSE(slots.read("lvl2", "l2").has_value());
  slots.write("lvl2", "l2", 30);
  // Written but not flushed: it leaves no line in the log, yet it can be read back at the end of
  // the test.
  slots.write("lvl3", "l3", 12.5);
  EXPECT_TRUE(slots.flush("lvl2"));
  slots.write("lvl2", "l2", -0.0);
  EXPECT_TRUE(slots.flush("lvl2"));
  // A flush with nothing written to the slot succeeds and logs nothing.
  EXPECT_TRUE(slots.flush("lvl4"));
  EXPECT_EQ(lines(hp), (Notes{"store.flush lvl2 l2 30", "store.flush lvl2 l2 0"}));
  EXPECT_EQ(slots.read("lvl3", "l3"), 12.5);
}

// "store.flush" says that the value is stored: it comes once the flush went through, and a
// flush that failed is logged as a failure (the store says on stderr why it failed).
TEST(RecordedSlots, OnlyAFlushThatWentThroughIsLoggedAsStored) {
  scenario::TempFolder folder;
  HeadlessPlatform hp(folder.path());
  SlotStore& slots = *hp.platform.slots;
  std::optional<size_t> loggedAtRename;
  bool refuse = true;
  // The hook is called with the name of each file step, and returning false makes that step fail.
  // At the rename it also records how many lines the log holds by then.
  hp.files.faultHook = [&](std::string_view step) {
    if (step == "rename") loggedAtRename = hp.log.lines().size();
    return !(refuse && step == "rename");
  };
  slots.write("lvl5", "l5", 40);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(slots.flush("lvl5"));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not store " + folder.path() + "/lvl5.slot"),
            std::string::npos);
  // Zero lines at the time of the rename shows that nothing is logged before the outcome is known.
  // Had the hook not been reached, the optional would be empty and this would fail.
  EXPECT_EQ(loggedAtRename, 0u);
  EXPECT_EQ(lines(hp), (Notes{"store.failed lvl5 l5 40"}));
  refuse = false;
  // Nothing is written again before this flush, so the failed one must have kept the 40 as still
  // to be stored.
  EXPECT_TRUE(slots.flush("lvl5"));
  EXPECT_EQ(lines(hp), (Notes{"store.failed lvl5 l5 40", "store.flush lvl5 l5 40"}));
}

}  // namespace
