// fishfarm-script: runs scenario scripts against the real game on the headless platform.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game.hpp"
#include "scenario/runner.hpp"

using namespace ff;
using namespace ff::scenario;

namespace {

int usage(const char* message) {
  std::cerr << "fishfarm-script: " << message << "\n"
            << "usage: fishfarm-script [--data DIR] [--trace] FILE.scn...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data;
  bool trace = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--data") {
      if (++i >= argc) return usage("--data needs a folder");
      data = argv[i];
    } else if (a == "--trace") {
      trace = true;
    } else if (a.size() > 1 && a[0] == '-') {
      return usage(("unknown option " + a).c_str());
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) return usage("no scenario file given");
  if (!data.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (!std::filesystem::is_directory(data)) return usage("the --data folder cannot be made");
  }

  KindLibrary library;
  buildGame(library, false);

  Outcome outcome = Outcome::Passed;
  for (const auto& file : files) {
    // Without --data, every file starts from empty storage of its own.
    TempFolder temp;
    if (data.empty() && temp.path().empty()) return usage("cannot make a temporary folder");
    const std::string& folder = data.empty() ? temp.path() : data;
    outcome = worse(outcome, runFile(library, file, folder, std::cerr, trace ? &std::cout : nullptr, std::cout));
  }
  std::cout.flush();
  return static_cast<int>(outcome);
}
