#include "market/market.hpp"

namespace ff::market {

void registerKinds(KindLibrary& library) { (void)library; }

}  // namespace ff::market
