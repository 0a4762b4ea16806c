#pragma once
// The folder the best-score slots live in.
#include <string>

namespace ff {

// Makes the folder (and any folder above it that is missing) unless it is there already, each
// made 0700 whatever the umask. With below, only folders below that one are made: when below
// itself is missing, nothing is. Returns false, with the reason in why, when it cannot be made
// or something else is in its place.
bool makeDataFolder(const std::string& path, std::string& why, const std::string& below = {});

}  // namespace ff
