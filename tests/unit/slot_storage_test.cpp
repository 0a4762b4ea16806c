// Best-score slots on disk: one small file per slot, replaced atomically; whatever is found on
// disk reads as a number, as an empty slot, or as a slot that is never written over; never as a
// crash or a wait.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <set>

#include "platform/storage/file_slots.hpp"

using namespace ff;

namespace {

// Reads in binary so that line ends and zero bytes come back as stored. A file that cannot be
// opened gives "", the same as an empty one, so tests check for existence through names().
std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh folder for one test, removed with everything in it afterwards.
class Folder {
 public:
  Folder() {
    // mkdtemp writes the folder's real name over the six X's in place, so it needs a writable copy
    // that ends in a zero byte.
    std::string pattern = ::testing::TempDir() + "fishfarm-slots-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const char* made = ::mkdtemp(buf.data());
    // On failure path_ stays empty, which tells the destructor that there is nothing to remove.
    if (made) path_ = made;
  }
  ~Folder() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  const std::string& path() const { return path_; }
  // Joins the names without looking at the disk, so it also serves for files and subfolders that
  // do not exist.
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // The stream is a temporary that is destroyed at the end of the statement, so the content is
  // written out and the file closed before put returns. Earlier content is replaced.
  void put(const std::string& name, const std::string& content) const {
    std::ofstream(file(name), std::ios::binary) << content;
  }
  std::string get(const std::string& name) const { return contentOf(file(name)); }
  // Returns a set, so the order in which readdir lists entries does not matter. Tests compare the
  // whole set, which makes a leftover temporary file fail them as surely as a missing slot.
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

// Reads through a store made for this one call. A store that has written a value answers from
// memory, so a new one is needed to learn what is really on disk.
std::optional<double> readFresh(const Folder& f, const std::string& slot, const std::string& key) {
  FileSlotStore store(f.path());
  return store.read(slot, key);
}

TEST(SlotFiles, AFlushedValueIsThereForTheNextRun) {
  Folder f;
  // With an empty path, file("x") would be "/x", at the root of the file system, so the test must
  // not go on without its folder.
  ASSERT_FALSE(f.path().empty());
  {
    FileSlotStore store(f.path());
    EXPECT_FALSE(store.read("lvl2", "l2").has_value());
    // The comparison is exact, so the stored text must carry enough digits: 123456789.25 written
    // with six significant digits would come back as 123457000. The values also cover a sign, a
    // fraction and an exponent.
    for (double v : {30.0, -150.0, 0.5, 1e21, 123456789.25}) {
      store.write("lvl2", "l2", v);
      ASSERT_TRUE(store.flush("lvl2"));
      EXPECT_EQ(readFresh(f, "lvl2", "l2"), v);
    }
  }
  // Neither another key in the same slot nor the same key in another slot may answer with the
  // stored value. The listing below also shows that asking creates no file.
  EXPECT_FALSE(readFresh(f, "lvl2", "l3").has_value());
  EXPECT_FALSE(readFresh(f, "lvl3", "l2").has_value());
  EXPECT_EQ(f.names(), (std::set<std::string>{"lvl2.slot"}));
}

TEST(SlotFiles, AWrittenButUnflushedValueIsNotStored) {
  Folder f;
  FileSlotStore store(f.path());
  store.write("lvl1", "l1", 5);
  // The writing store answers 5 from memory, while a fresh one finds nothing until flush has run.
  EXPECT_EQ(store.read("lvl1", "l1"), 5);
  EXPECT_FALSE(readFresh(f, "lvl1", "l1").has_value());
}

TEST(SlotFiles, ANonFiniteValueLeavesTheSlotAsItIs) {
  Folder f;
  FileSlotStore store(f.path());
  store.write("lvl4", "l4", 40);
  // NaN and infinity are turned away by write itself: the 40 written before them stays in memory
  // and is what the flush stores.
  store.write("lvl4", "l4", NAN);
  store.write("lvl4", "l4", INFINITY);
  EXPECT_EQ(store.read("lvl4", "l4"), 40);
  ASSERT_TRUE(store.flush("lvl4"));
  EXPECT_EQ(readFresh(f, "lvl4", "l4"), 40);
}

TEST(SlotFiles, OnlyTheGamesSlotNamesReachAPath) {
  Folder f;
  FileSlotStore store(f.path());
  // The list covers numbers just outside 1 to 6, a missing or two-digit number, other letter case,
  // a trailing blank, an empty name and names with path parts. Each is written first, so that
  // flush has a value to refuse.
  for (const char* bad : {"lvl0", "lvl7", "lvl", "lvl10", "LVL1", "../lvl1", "lvl1/../x", "", "/tmp/lvl1", "lvl1 "}) {
    store.write(bad, "l1", 1);
    EXPECT_FALSE(store.flush(bad)) << bad;
    EXPECT_FALSE(FileSlotStore::validSlotName(bad)) << bad;
  }
  EXPECT_TRUE(f.names().empty());
  for (const char* good : {"lvl1", "lvl2", "lvl3", "lvl4", "lvl5", "lvl6"})
    EXPECT_TRUE(FileSlotStore::validSlotName(good));
}

// A file's content and what reading key l1 from it must give. An empty l1 has two meanings, told
// apart by damaged: the slot is simply empty, or its content makes no sense.
struct FileCase {
  const char* what;
  std::string content;
  std::optional<double> l1;
  bool damaged = false;  // holds no clear value: kept aside before a new value replaces it
  // GoogleTest finds this function by the argument's type and prints the row's name with it; a
  // dump of content could run to over five million bytes.
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.what; }
};

class SlotFileContent : public ::testing::TestWithParam<FileCase> {};

// Each row is read, then written over with 1. The flush has to succeed even for a damaged file,
// whose old bytes must by then stand in lvl1.slot.bad.
TEST_P(SlotFileContent, ReadsAsANumberOrAsAnEmptySlotOrIsKeptAside) {
  const FileCase& c = GetParam();
  Folder f;
  f.put("lvl1.slot", c.content);
  ::testing::internal::CaptureStderr();
  FileSlotStore store(f.path());
  EXPECT_EQ(store.read("lvl1", "l1"), c.l1);
  store.write("lvl1", "l1", 1);
  ASSERT_TRUE(store.flush("lvl1"));
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(readFresh(f, "lvl1", "l1"), 1);
  if (c.damaged) {
    EXPECT_EQ(f.names(), (std::set<std::string>{"lvl1.slot", "lvl1.slot.bad"}));
    // The copy must match byte for byte, zero bytes and wrong line ends included, since it is all
    // that remains of the old content.
    EXPECT_EQ(f.get("lvl1.slot.bad"), c.content);
    EXPECT_NE(said.find(f.file("lvl1.slot")), std::string::npos) << said;
  } else {
    EXPECT_EQ(f.names(), (std::set<std::string>{"lvl1.slot"}));
    // An empty slot or a clear value is ordinary, so neither reading nor replacing it may print a
    // message.
    EXPECT_EQ(said, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    OnDisk, SlotFileContent,
    ::testing::Values(
        FileCase{"plain", "l1 30\n", 30}, FileCase{"no final newline", "l1 30", 30},
        FileCase{"negative", "l1 -20\n", -20}, FileCase{"fraction", "l1 12.5\n", 12.5},
        FileCase{"windows line end", "l1 7\r\n", 7}, FileCase{"beside other keys", "l0 1\nl1 2\nl2 3\n", 2},
        FileCase{"empty", "", std::nullopt}, FileCase{"blank", "\n\n  \n", std::nullopt},
        FileCase{"key without value", "l1\n", std::nullopt, true}, FileCase{"empty value", "l1 \n", std::nullopt, true},
        FileCase{"not a number", "l1 abc\n", std::nullopt, true},
        FileCase{"trailing junk", "l1 12abc\n", std::nullopt, true},
        FileCase{"hexadecimal", "l1 0x1A\n", std::nullopt, true}, FileCase{"infinite", "l1 inf\n", std::nullopt, true},
        FileCase{"too large", "l1 1e999\n", std::nullopt, true}, FileCase{"NaN", "l1 NaN\n", std::nullopt, true},
        FileCase{"torn mid-number", "l1 1", 1},
        FileCase{"binary", std::string("\0\xff\xfe l1\x00 5", 9), std::nullopt, true},
        FileCase{"other slot's key only", "l2 9\n", std::nullopt},
        FileCase{"huge", std::string(1 << 20, '9'), std::nullopt, true},
        FileCase{"a very long number", "l1 " + std::string(400, '9') + "\n", std::nullopt, true},
        FileCase{"the key twice with two values", "l1 900\nl1 800\n", std::nullopt, true},
        FileCase{"a note and nothing else", "# my best\n", std::nullopt, true},
        // Of a file over 4 MiB only the first 4 MiB are read, up to the last whole line.
        FileCase{"far too large", "l1 900\n" + std::string(5 << 20, ' '), 900},
        FileCase{"far too large, one line", std::string(5 << 20, 'x'), std::nullopt, true},
        FileCase{"far too large, the key cut off", std::string(4 << 20, ' ') + "l1 900\n", std::nullopt, true},
        // What a text editor leaves, the value itself being clear.
        FileCase{"byte-order mark", "\xEF\xBB\xBFl1 900\n", 900},
        FileCase{"byte-order mark alone", "\xEF\xBB\xBF\n", std::nullopt},
        FileCase{"tab between key and value", "l1\t900\n", 900},
        FileCase{"blanks around the line", "  l1  \t 900 \t\r\n", 900},
        FileCase{"a line over 4 KB after the first", "l1 900\n" + std::string(5000, 'x') + "\n", 900},
        FileCase{"huge after a good line", "l1 4\n" + std::string(1 << 20, ' '), 4},
        FileCase{"a note line", "# my best\nl1 900\n", 900},
        // The slot's own key line is taken wherever it stands; other lines without a clear
        // value are not the slot's business.
        FileCase{"a name after it", "l1 900\nname Ana\n", 900},
        FileCase{"a version before it", "version 2.1.0\nl1 900\n", 900},
        FileCase{"another key without a value", "l2\nl1 900\n", 900},
        FileCase{"lines without a clear value only", "name Ana\nversion 2.1.0\n", std::nullopt, true},
        FileCase{"the key twice with one value", "l1 900\nl1 900\n", 900}));

// Whatever stands where a slot file should be and cannot be read as one: the slot is unknown.
// Nothing waits on it, nothing writes over it, the run keeps what it writes in memory, and one
// line says so.
struct UnreadableCase {
  // make puts something other than a plain readable file at lvl1.slot, and reason is the text that
  // must follow the file's path in the message. In the "read error" row the file is good and the
  // test injects the fault.
  const char* what;
  std::function<void(const Folder&)> make;
  const char* reason;
  friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.what; }
};

class UnreadableSlot : public ::testing::TestWithParam<UnreadableCase> {};

// The slot file's kind and content, to see that nothing touched it.
std::string lookAt(const std::string& path) {
  struct stat st {};
  // lstat describes a link itself instead of following it. This lets the test notice a link
  // replaced by a file, and keeps it from reading /dev/zero without end.
  if (::lstat(path.c_str(), &st) != 0) return "missing";
  if (S_ISLNK(st.st_mode)) {
    char target[256] = {};
    // readlink adds no closing zero and returns the length, or -1 on failure, which here gives an
    // empty target.
    ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    return "link to " + std::string(target, n > 0 ? size_t(n) : 0);
  }
  if (S_ISDIR(st.st_mode)) return "folder";
  // This has to be settled before the content is read, because opening a FIFO for reading waits
  // for a writer.
  if (S_ISFIFO(st.st_mode)) return "fifo";
  return "file " + contentOf(path);
}

TEST_P(UnreadableSlot, IsNeitherWaitedOnNorWrittenOver) {
  ::alarm(60);  // a read that blocks would otherwise hang here for good
  const UnreadableCase& c = GetParam();
  Folder f;
  c.make(f);
  std::string before = lookAt(f.file("lvl1.slot"));
  ::testing::internal::CaptureStderr();
  {
    // The store lives in a block of its own, so whatever it prints while being destroyed is
    // captured and counted as well.
    FileSlotStore store(f.path());
    // The hook is asked about a step by name, and returning false makes that step fail. Here only
    // "read" fails.
    if (std::string(c.what) == "read error") store.faultHook = [](std::string_view step) { return step != "read"; };
    EXPECT_FALSE(store.read("lvl1", "l1").has_value());
    store.write("lvl1", "l1", 560);
    EXPECT_FALSE(store.flush("lvl1"));
    // refresh tries the file again and must fail like the first read. The second flush shows that
    // this failed attempt did not open the way for writing over the file.
    EXPECT_FALSE(store.refresh("lvl1"));
    EXPECT_FALSE(store.flush("lvl1"));
    EXPECT_EQ(store.read("lvl1", "l1"), 560);  // kept for this run
  }
  std::string said = ::testing::internal::GetCapturedStderr();
  ::alarm(0);
  EXPECT_EQ(lookAt(f.file("lvl1.slot")), before);
  EXPECT_EQ(f.names().count("lvl1.slot.tmp"), 0u);
  // One line in all, although the slot was read, flushed twice and refreshed: the fault is
  // reported once and not at every call.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(f.file("lvl1.slot") + ": " + c.reason), std::string::npos) << said;
}

// /dev/zero is reached through a link, and reading it would never end. The link to a FIFO must be
// judged by what it leads to, and the link to itself fails with the system's own error text.
INSTANTIATE_TEST_SUITE_P(
    InPlaceOfTheFile, UnreadableSlot,
    ::testing::Values(
        UnreadableCase{"folder", [](const Folder& f) { ::mkdir(f.file("lvl1.slot").c_str(), 0755); }, "it is a folder"},
        UnreadableCase{"fifo", [](const Folder& f) { ::mkfifo(f.file("lvl1.slot").c_str(), 0644); }, "it is a FIFO"},
        UnreadableCase{"device", [](const Folder& f) { ::symlink("/dev/zero", f.file("lvl1.slot").c_str()); },
                       "it is a device"},
        UnreadableCase{"link to a fifo",
                       [](const Folder& f) {
                         ::mkfifo(f.file("pipe").c_str(), 0644);
                         ::symlink("pipe", f.file("lvl1.slot").c_str());
                       },
                       "it is a FIFO"},
        UnreadableCase{"link loop", [](const Folder& f) { ::symlink("lvl1.slot", f.file("lvl1.slot").c_str()); },
                       "Too many levels of symbolic links"},
        UnreadableCase{"read error", [](const Folder& f) { f.put("lvl1.slot", "l1 900\n"); }, "Input/output error"}));

TEST(SlotFiles, AnUnreadableSlotIsReadAgainWhenAsked) {
  Folder f;
  f.put("lvl3.slot", "l3 900\n");
  ::testing::internal::CaptureStderr();
  FileSlotStore store(f.path());
  bool readable = false;
  // The hook captures readable by reference, so setting it to true further down lets the same
  // store read the file.
  store.faultHook = [&](std::string_view step) { return readable || step != "read"; };
  EXPECT_FALSE(store.read("lvl3", "l3").has_value());
  store.write("lvl3", "l3", 560);
  EXPECT_FALSE(store.refresh("lvl3"));
  // A refresh that fails leaves the 560 held in memory alone.
  EXPECT_EQ(store.read("lvl3", "l3"), 560);
  readable = true;
  EXPECT_TRUE(store.refresh("lvl3"));
  // A refresh that succeeds replaces the 560 in memory with the 900 on disk, so a caller that
  // wants to keep its own value must hold on to it beforehand.
  EXPECT_EQ(store.read("lvl3", "l3"), 900);  // what is stored; the caller weighs its own value
  EXPECT_TRUE(store.refresh("lvl3"));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(f.get("lvl3.slot"), "l3 900\n");
}

// A damaged file is kept under a name of its own, never over one kept before.
TEST(SlotFiles, ADamagedFileIsKeptAsideBesideOlderOnes) {
  // One .bad file already exists, so the damaged content has to find another name. Three flushes
  // follow: the first cannot keep it aside, the second keeps it but fails to rename, the third
  // goes through.
  Folder f;
  f.put("lvl2.slot.bad", "l2 oops\n");
  f.put("lvl2.slot", "l2 9oo\n");
  ::testing::internal::CaptureStderr();
  {
    FileSlotStore store(f.path());
    store.faultHook = [](std::string_view step) { return step != "aside"; };
    store.write("lvl2", "l2", 560);
    EXPECT_FALSE(store.flush("lvl2"));  // cannot keep it: not written over
    EXPECT_EQ(f.get("lvl2.slot"), "l2 9oo\n");
    store.faultHook = [](std::string_view step) { return step != "rename"; };
    EXPECT_FALSE(store.flush("lvl2"));  // kept, but the new value did not land
    // The damaged file must still be found under its own name after it was kept aside, or a failed
    // rename would leave the slot without a file.
    EXPECT_EQ(f.get("lvl2.slot"), "l2 9oo\n");
    store.faultHook = nullptr;
    EXPECT_TRUE(store.flush("lvl2"));
  }
  ::testing::internal::GetCapturedStderr();
  // There is no lvl2.slot.bad.3: the second flush had already kept the content, and the third must
  // not keep it again.
  EXPECT_EQ(f.names(), (std::set<std::string>{"lvl2.slot", "lvl2.slot.bad", "lvl2.slot.bad.2"}));
  EXPECT_EQ(f.get("lvl2.slot.bad"), "l2 oops\n");
  EXPECT_EQ(f.get("lvl2.slot.bad.2"), "l2 9oo\n");
  EXPECT_EQ(f.get("lvl2.slot"), "l2 560\n");
}

TEST(SlotFiles, AMissingFileIsAnEmptySlot) {
  Folder f;
  EXPECT_FALSE(readFresh(f, "lvl1", "l1").has_value());
  // A folder that does not exist at all: nothing to read, and nowhere to write.
  ::testing::internal::CaptureStderr();
  // The parent folder is absent too. Reading treats this as an empty slot, and only the flush
  // fails and reports it.
  FileSlotStore nowhere(f.file("missing/deeper"));
  EXPECT_FALSE(nowhere.read("lvl1", "l1").has_value());
  nowhere.write("lvl1", "l1", 3);
  EXPECT_FALSE(nowhere.flush("lvl1"));
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("could not store " + f.file("missing/deeper/lvl1.slot") + ": "), std::string::npos) << said;
  EXPECT_EQ(nowhere.read("lvl1", "l1"), 3);
}

// A temporary file left at the name by another writer is never removed while it is fresh (it
// may be a live store's): the write takes a name of its own. One old enough to be a dead
// writer's is removed.
TEST(SlotFiles, ATemporaryFileOfAnotherWriterIsLeftUnlessOld) {
  for (bool old : {false, true}) {
    Folder f;
    f.put("lvl3.slot", "l3 10\n");
    f.put("lvl3.slot.tmp", "l3 99");
    if (old) {
      struct timespec times[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, f.file("lvl3.slot.tmp").c_str(), times, 0), 0);
    }
    EXPECT_EQ(readFresh(f, "lvl3", "l3"), 10);
    FileSlotStore store(f.path());
    store.write("lvl3", "l3", 11);
    ASSERT_TRUE(store.flush("lvl3"));
    EXPECT_EQ(readFresh(f, "lvl3", "l3"), 11);
    if (old) {
      EXPECT_EQ(f.names(), (std::set<std::string>{"lvl3.slot"}));
    } else {
      EXPECT_EQ(f.names(), (std::set<std::string>{"lvl3.slot", "lvl3.slot.tmp"}));
      EXPECT_EQ(f.get("lvl3.slot.tmp"), "l3 99");
    }
  }
}

// A write that the device refuses at any step leaves the old file whole and no litter, and
// one line names the file and the reason.
TEST(SlotFiles, AFailedWriteKeepsTheOldValueAndSaysSo) {
  // Each step name given to the hook is paired with the words the message must use for it, in the
  // order in which a write goes through them.
  const std::pair<const char*, const char*> steps[] = {{"open", "creating lvl5.slot.tmp"},
                                                       {"write", "writing lvl5.slot.tmp"},
                                                       {"sync", "syncing lvl5.slot.tmp"},
                                                       {"close", "closing lvl5.slot.tmp"},
                                                       {"rename", "renaming lvl5.slot.tmp to lvl5.slot"}};
  for (const auto& [failing, doing] : steps) {
    Folder f;
    {
      // Stores 50 without faults through a store of its own, so the store under test starts with a
      // file on disk and no memory of it.
      FileSlotStore store(f.path());
      store.write("lvl5", "l5", 50);
      ASSERT_TRUE(store.flush("lvl5"));
    }
    FileSlotStore store(f.path());
    std::vector<std::string> seen;
    // failing is a structured binding, which lambdas cannot capture by plain name before C++20, so
    // it is copied into a capture with its own name.
    store.faultHook = [&seen, failingStep = failing](std::string_view step) {
      seen.emplace_back(step);
      return step != failingStep;
    };
    store.write("lvl5", "l5", 60);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush("lvl5")) << failing;
    std::string said = ::testing::internal::GetCapturedStderr();
    // The refused step is the last one the hook hears of: the write stops there and does not go on
    // to the rename.
    EXPECT_EQ(seen.back(), failing);
    EXPECT_EQ(readFresh(f, "lvl5", "l5"), 50) << failing;
    EXPECT_EQ(f.names(), (std::set<std::string>{"lvl5.slot"})) << failing;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // A step refused by the hook is reported with the text of an input/output error, as if the
    // device itself had failed.
    EXPECT_NE(said.find("could not store " + f.file("lvl5.slot") + ": " + doing + ": Input/output error"),
              std::string::npos)
        << said;
    EXPECT_EQ(store.read("lvl5", "l5"), 60);  // kept for this run
    // The next flush, once the device allows it, stores the new value.
    store.faultHook = nullptr;
    // No second write is made: the 60 from the failed flush still counts as unsaved, so flush
    // alone stores it.
    EXPECT_TRUE(store.flush("lvl5"));
    EXPECT_EQ(readFresh(f, "lvl5", "l5"), 60) << failing;
  }
}

TEST(SlotFiles, AFolderThatCannotSyncStillGetsTheNewValue) {
  Folder f;
  FileSlotStore store(f.path());
  // By the time the folder is synced the rename has put the new file in place, so a refusal here
  // does not turn the flush into a failure.
  store.faultHook = [](std::string_view step) { return step != "dirsync"; };
  store.write("lvl5", "l5", 70);
  EXPECT_TRUE(store.flush("lvl5"));
  EXPECT_EQ(readFresh(f, "lvl5", "l5"), 70);
}

// Whatever stands at the temporary file's name (left by a killed run, or planted there) is
// never written through: the write makes a new file of its own.
TEST(SlotFiles, ALinkAtTheTemporaryNameIsNeverWrittenThrough) {
  Folder outside;
  outside.put("precious", "keep me\n");
  for (const std::string& target : {outside.file("precious"), outside.file("made"), std::string("/dev/full")}) {
    Folder f;
    f.put("lvl2.slot", "l2 20\n");
    ASSERT_EQ(::symlink(target.c_str(), f.file("lvl2.slot.tmp").c_str()), 0);
    FileSlotStore store(f.path());
    EXPECT_EQ(store.read("lvl2", "l2"), 20);
    store.write("lvl2", "l2", 25);
    EXPECT_TRUE(store.flush("lvl2")) << target;
    EXPECT_EQ(f.get("lvl2.slot"), "l2 25\n") << target;
    EXPECT_EQ(f.names(), (std::set<std::string>{"lvl2.slot", "lvl2.slot.tmp"})) << target;
    EXPECT_EQ(lookAt(f.file("lvl2.slot")), "file l2 25\n") << target;
    EXPECT_EQ(lookAt(f.file("lvl2.slot.tmp")), "link to " + target) << target;
  }
  EXPECT_EQ(outside.names(), (std::set<std::string>{"precious"}));
  EXPECT_EQ(outside.get("precious"), "keep me\n");
}

TEST(SlotFiles, AFolderThatTakesNoNewFilesRefusesTheWriteAndSaysSo) {
  // Not even the super-user may create files here.
  FileSlotStore store("/proc/self");
  EXPECT_FALSE(store.read("lvl1", "l1").has_value());
  store.write("lvl1", "l1", 10);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.flush("lvl1"));
  std::string said = ::testing::internal::GetCapturedStderr();
  // The check stops after the step, leaving the system's reason open, since that text depends on
  // how /proc refuses the file.
  EXPECT_NE(said.find("could not store /proc/self/lvl1.slot: creating lvl1.slot.tmp: "), std::string::npos) << said;
  EXPECT_EQ(store.read("lvl1", "l1"), 10);
}

// The process dies at each point of a write: afterwards the slot reads the old value or the
// new one, never anything else.
TEST(SlotFiles, AProcessKilledMidWriteLeavesTheOldValueOrTheNew) {
  // A first run without faults records the step names. The loop below uses its position in this
  // list both to choose where the child dies and to know what to expect.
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
  // Guards the test itself: if the hook were not called, the list would be empty and the loop
  // would check no kill at all.
  ASSERT_GE(points.size(), 4u);
  // The bound is inclusive: in the last round no step matches, so the child finishes its write and
  // the new value must be there.
  for (size_t kill = 0; kill <= points.size(); ++kill) {
    Folder f;
    f.put("lvl6.slot", "l1 100\n");
    // The child leaves through _exit, which runs no destructors. A normal return would run
    // Folder's and delete the files before the parent could look at them.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FileSlotStore store(f.path());
      size_t at = 0;
      store.faultHook = [&](std::string_view) {
        // The hook is asked before a step is carried out, so kill == 0 dies before the first step,
        // and dying at "rename" leaves the old file in place.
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
      // Up to and including the rename step the slot must still read 100. At "dirsync" the rename
      // is done, so the check above accepts either value.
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
  FileSlotStore::Keys keys{{"l1", 1}, {"l2", -0.5}, {"l6", 1e21}};
  // Parsing gives back equal doubles, so the text loses nothing, for the negative fraction and for
  // 1e21 as well.
  EXPECT_EQ(FileSlotStore::parse(FileSlotStore::serialise(keys)), keys);
  EXPECT_EQ(FileSlotStore::serialise({{"l3", 30}}), "l3 30\n");
}

}  // namespace
