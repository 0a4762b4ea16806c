#pragma once
#include "platform/runtime/kind.hpp"

namespace ff::shell {
// The result panels of every farm screen: the final results and the harvest reports.
void registerResultPanels(KindLibrary& library);
}  // namespace ff::shell
