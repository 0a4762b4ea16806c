#include "platform/runtime/name_audit.hpp"

#if FISHFARM_NAME_AUDIT

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ff {
namespace {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The record of one process: a name costs an allocation the first time it is asked for, and
// nothing after that.
class NameRecord {
 public:
  NameRecord() {
    const char* dir = std::getenv("FISHFARM_NAME_AUDIT_DIR");
    if (dir && *dir) file_ = std::string(dir) + "/" + std::to_string(::getpid()) + ".names";
  }

  // A process not asked to report keeps nothing: its lookups cost one test of a flag.
  void note(std::string_view name, bool found) {
    if (file_.empty()) return;
    std::lock_guard<std::mutex> hold(lock_);
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.emplace(std::string(name), false).first;
    it->second = it->second || found;
  }

  // One line per name: "+name" when some lookup found it, "-name" when none did, after a first
  // line "#" with the command that ran (so that the report can say who asked).
  void write() {
    std::lock_guard<std::mutex> hold(lock_);
    if (file_.empty() || names_.empty()) return;
    std::ofstream out(file_, std::ios::app);
    out << "#" << commandLine() << "\n";
    for (const auto& [name, found] : names_)
      if (name.find('\n') == std::string::npos) out << (found ? '+' : '-') << name << "\n";
  }

 private:
  static std::string commandLine() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char& ch : all)
      if (ch == '\0' || ch == '\n') ch = ' ';
    while (!all.empty() && all.back() == ' ') all.pop_back();
    return all;
  }

  std::string file_;  // where to report; empty when FISHFARM_NAME_AUDIT_DIR is not set
  std::mutex lock_;
  std::unordered_map<std::string, bool, NameHash, std::equal_to<>> names_;
};

// Kept until the very end (never destroyed, so a lookup made by another static's destructor
// still finds it) and written when the process exits normally.
NameRecord& record() {
  static NameRecord* r = [] {
    auto* made = new NameRecord;
    std::atexit([] { record().write(); });
    return made;
  }();
  return *r;
}

}  // namespace

void noteLookup(std::string_view name, bool found) { record().note(name, found); }

}  // namespace ff

#endif
