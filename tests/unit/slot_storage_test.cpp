// Best-score slots on disk: one small file per slot, replaced atomically; whatever is found on
// disk reads as a number or as an empty slot, never as a crash.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/storage/file_slots.hpp"

using namespace ff;

namespace {

// A fresh folder for one test, removed with everything in it afterwards.
class Folder {
 public:
  Folder() {
    std::string pattern = ::testing::TempDir() + "fishfarm-slots-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const char* made = ::mkdtemp(buf.data());
    if (made) path_ = made;
  }
  ~Folder() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void put(const std::string& name, const std::string& content) const {
    std::ofstream(file(name), std::ios::binary) << content;
  }
  std::set<std::string> names() const {
    std::set<std::string> out;
    if (DIR* d = ::opendir(path_.c_str())) {
      while (dirent* e = ::readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.insert(e->d_name);
      ::closedir(d);
    }
    return out;
  }

 private:
  std::string path_;
};

std::optional<double> readFresh(const Folder& f, const std::string& slot, const std::string& key) {
  FileSlotStore store(f.path());
  return store.read(slot, key);
}

TEST(SlotFiles, AFlushedValueIsThereForTheNextRun) {
  Folder f;
  ASSERT_FALSE(f.path().empty());
  {
    FileSlotStore store(f.path());
    EXPECT_FALSE(store.read("lvl2", "l2").has_value());
    for (double v : {30.0, -150.0, 0.5, 1e21, 123456789.25}) {
      store.write("lvl2", "l2", v);
      ASSERT_TRUE(store.flush("lvl2"));
      EXPECT_EQ(readFresh(f, "lvl2", "l2"), v);
    }
  }
  EXPECT_FALSE(readFresh(f, "lvl2", "l3").has_value());
  EXPECT_FALSE(readFresh(f, "lvl3", "l2").has_value());
  EXPECT_EQ(f.names(), (std::set<std::string>{"lvl2.slot"}));
}

TEST(SlotFiles, AWrittenButUnflushedValueIsNotStored) {
  Folder f;
  FileSlotStore store(f.path());
  store.write("lvl1", "l1", 5);
  EXPECT_EQ(store.read("lvl1", "l1"), 5);
  EXPECT_FALSE(readFresh(f, "lvl1", "l1").has_value());
}

TEST(SlotFiles, ANonFiniteValueLeavesTheSlotAsItIs) {
  Folder f;
  FileSlotStore store(f.path());
  store.write("lvl4", "l4", 40);
  store.write("lvl4", "l4", NAN);
  store.write("lvl4", "l4", INFINITY);
  EXPECT_EQ(store.read("lvl4", "l4"), 40);
  ASSERT_TRUE(store.flush("lvl4"));
  EXPECT_EQ(readFresh(f, "lvl4", "l4"), 40);
}

TEST(SlotFiles, OnlyTheGamesSlotNamesReachAPath) {
  Folder f;
  FileSlotStore store(f.path());
  for (const char* bad : {"lvl0", "lvl7", "lvl", "lvl10", "LVL1", "../lvl1", "lvl1/../x", "", "/tmp/lvl1", "lvl1 "}) {
    store.write(bad, "l1", 1);
    EXPECT_FALSE(store.flush(bad)) << bad;
    EXPECT_FALSE(FileSlotStore::validSlotName(bad)) << bad;
  }
  EXPECT_TRUE(f.names().empty());
  for (const char* good : {"lvl1", "lvl2", "lvl3", "lvl4", "lvl5", "lvl6"})
    EXPECT_TRUE(FileSlotStore::validSlotName(good));
}

struct FileCase {
  const char* what;
  std::string content;
  std::optional<double> l1;
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.what; }
};

class SlotFileContent : public ::testing::TestWithParam<FileCase> {};

TEST_P(SlotFileContent, ReadsAsANumberOrAsAnEmptySlot) {
  Folder f;
  f.put("lvl1.slot", GetParam().content);
  EXPECT_EQ(readFresh(f, "lvl1", "l1"), GetParam().l1) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    OnDisk, SlotFileContent,
    ::testing::Values(
        FileCase{"plain", "l1 30\n", 30}, FileCase{"no final newline", "l1 30", 30},
        FileCase{"negative", "l1 -20\n", -20}, FileCase{"fraction", "l1 12.5\n", 12.5},
        FileCase{"windows line end", "l1 7\r\n", 7}, FileCase{"beside other keys", "l0 1\nl1 2\nl2 3\n", 2},
        FileCase{"empty", "", std::nullopt}, FileCase{"blank", "\n\n  \n", std::nullopt},
        FileCase{"key without value", "l1\n", std::nullopt}, FileCase{"empty value", "l1 \n", std::nullopt},
        FileCase{"not a number", "l1 abc\n", std::nullopt}, FileCase{"trailing junk", "l1 12abc\n", std::nullopt},
        FileCase{"hexadecimal", "l1 0x1A\n", std::nullopt}, FileCase{"infinite", "l1 inf\n", std::nullopt},
        FileCase{"too large", "l1 1e999\n", std::nullopt}, FileCase{"NaN", "l1 NaN\n", std::nullopt},
        FileCase{"torn mid-number", "l1 1", 1}, FileCase{"binary", std::string("\0\xff\xfe l1\x00 5", 9), std::nullopt},
        FileCase{"other slot's key only", "l2 9\n", std::nullopt},
        FileCase{"huge", std::string(1 << 20, '9'), std::nullopt},
        FileCase{"huge after a good line", "l1 4\n" + std::string(1 << 20, ' '), std::nullopt},
        FileCase{"a very long number", "l1 " + std::string(400, '9') + "\n", std::nullopt}));

TEST(SlotFiles, AMissingOrUnreadableFileIsAnEmptySlot) {
  Folder f;
  EXPECT_FALSE(readFresh(f, "lvl1", "l1").has_value());
  // A folder where the file should be cannot be read as one.
  ASSERT_EQ(::mkdir(f.file("lvl2.slot").c_str(), 0755), 0);
  FileSlotStore store(f.path());
  EXPECT_FALSE(store.read("lvl2", "l2").has_value());
  store.write("lvl2", "l2", 8);
  EXPECT_FALSE(store.flush("lvl2"));
  EXPECT_EQ(store.read("lvl2", "l2"), 8);  // kept in memory for this run
  // A folder that does not exist at all.
  FileSlotStore nowhere(f.file("missing/deeper"));
  EXPECT_FALSE(nowhere.read("lvl1", "l1").has_value());
  nowhere.write("lvl1", "l1", 3);
  EXPECT_FALSE(nowhere.flush("lvl1"));
}

TEST(SlotFiles, AStaleTemporaryFileIsIgnoredAndReplaced) {
  Folder f;
  f.put("lvl3.slot", "l3 10\n");
  f.put("lvl3.slot.tmp", "l3 99");
  EXPECT_EQ(readFresh(f, "lvl3", "l3"), 10);
  FileSlotStore store(f.path());
  store.write("lvl3", "l3", 11);
  ASSERT_TRUE(store.flush("lvl3"));
  EXPECT_EQ(readFresh(f, "lvl3", "l3"), 11);
  EXPECT_EQ(f.names(), (std::set<std::string>{"lvl3.slot"}));
}

// A write that the device refuses at any step leaves the old file whole and no litter.
TEST(SlotFiles, AFailedWriteKeepsTheOldValue) {
  for (const char* failing : {"open", "write", "sync", "rename"}) {
    Folder f;
    {
      FileSlotStore store(f.path());
      store.write("lvl5", "l5", 50);
      ASSERT_TRUE(store.flush("lvl5"));
    }
    FileSlotStore store(f.path());
    std::vector<std::string> steps;
    store.faultHook = [&](std::string_view step) {
      steps.emplace_back(step);
      return step != failing;
    };
    store.write("lvl5", "l5", 60);
    EXPECT_FALSE(store.flush("lvl5")) << failing;
    EXPECT_EQ(steps.back(), failing);
    EXPECT_EQ(readFresh(f, "lvl5", "l5"), 50) << failing;
    EXPECT_EQ(f.names(), (std::set<std::string>{"lvl5.slot"})) << failing;
    // The next flush, once the device allows it, stores the new value.
    store.faultHook = nullptr;
    EXPECT_TRUE(store.flush("lvl5"));
    EXPECT_EQ(readFresh(f, "lvl5", "l5"), 60) << failing;
  }
}

TEST(SlotFiles, AFolderThatCannotSyncStillGetsTheNewValue) {
  Folder f;
  FileSlotStore store(f.path());
  store.faultHook = [](std::string_view step) { return step != "dirsync"; };
  store.write("lvl5", "l5", 70);
  EXPECT_TRUE(store.flush("lvl5"));
  EXPECT_EQ(readFresh(f, "lvl5", "l5"), 70);
}

TEST(SlotFiles, AFullDeviceKeepsTheOldValue) {
  Folder f;
  f.put("lvl2.slot", "l2 20\n");
  // The temporary file lands on a device that is always full.
  ASSERT_EQ(::symlink("/dev/full", f.file("lvl2.slot.tmp").c_str()), 0);
  FileSlotStore store(f.path());
  EXPECT_EQ(store.read("lvl2", "l2"), 20);
  store.write("lvl2", "l2", 25);
  EXPECT_FALSE(store.flush("lvl2"));
  EXPECT_EQ(store.read("lvl2", "l2"), 25);  // the game goes on with it for this run
  EXPECT_EQ(readFresh(f, "lvl2", "l2"), 20);
  EXPECT_EQ(f.names(), (std::set<std::string>{"lvl2.slot"}));
}

TEST(SlotFiles, AFolderThatTakesNoNewFilesRefusesTheWriteQuietly) {
  // Not even the super-user may create files here.
  FileSlotStore store("/proc/self");
  EXPECT_FALSE(store.read("lvl1", "l1").has_value());
  store.write("lvl1", "l1", 10);
  EXPECT_FALSE(store.flush("lvl1"));
  EXPECT_EQ(store.read("lvl1", "l1"), 10);
}

// The process dies at each point of a write: afterwards the slot reads the old value or the
// new one, never anything else.
TEST(SlotFiles, AProcessKilledMidWriteLeavesTheOldValueOrTheNew) {
  std::vector<std::string> points;
  {
    Folder f;
    FileSlotStore store(f.path());
    store.faultHook = [&](std::string_view step) {
      points.emplace_back(step);
      return true;
    };
    store.write("lvl6", "l1", 1);
    ASSERT_TRUE(store.flush("lvl6"));
  }
  ASSERT_GE(points.size(), 4u);
  for (size_t kill = 0; kill <= points.size(); ++kill) {
    Folder f;
    f.put("lvl6.slot", "l1 100\n");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FileSlotStore store(f.path());
      size_t at = 0;
      store.faultHook = [&](std::string_view) {
        if (at++ == kill) ::_exit(0);
        return true;
      };
      store.write("lvl6", "l1", 250);
      store.flush("lvl6");
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    auto v = readFresh(f, "lvl6", "l1");
    ASSERT_TRUE(v.has_value()) << "killed before step " << kill;
    EXPECT_TRUE(*v == 100 || *v == 250) << *v;
    if (kill == points.size()) {
      EXPECT_EQ(*v, 250);
    } else if (points[kill] != "dirsync") {
      EXPECT_EQ(*v, 100) << points[kill];
    }
    // Whatever was left behind, the next write goes through.
    FileSlotStore again(f.path());
    again.write("lvl6", "l1", 300);
    EXPECT_TRUE(again.flush("lvl6"));
    EXPECT_EQ(readFresh(f, "lvl6", "l1"), 300);
  }
}

TEST(SlotFiles, ParseAndSerialiseAgree) {
  std::map<std::string, double, std::less<>> keys{{"l1", 1}, {"l2", -0.5}, {"l6", 1e21}};
  EXPECT_EQ(FileSlotStore::parse(FileSlotStore::serialise(keys)), keys);
  EXPECT_EQ(FileSlotStore::serialise({{"l3", 30}}), "l3 30\n");
}

}  // namespace
