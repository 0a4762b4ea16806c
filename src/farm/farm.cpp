#include "farm/farm.hpp"

namespace ff::farm {

void registerKinds(KindLibrary& library) { (void)library; }

}  // namespace ff::farm
