#pragma once
// How a pond's own clips are named on the farm screen: pond 1's `jmlikan`, pond 2's
// `jmlikan_2`, pond 3's `jmlikan_3`.
#include <string>
#include <string_view>

namespace ff::common {

// The pond suffix: "", "_2", "_3".
std::string pondSuffix(int pond);
// A pond's instance name: "jmlikan" for pond 1, "jmlikan_2" for pond 2.
std::string pondName(std::string_view base, int pond);

}  // namespace ff::common
