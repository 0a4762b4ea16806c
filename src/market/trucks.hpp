#pragma once
// The market dialog kinds of one level, each built from its copy's row.
#include "platform/runtime/kind.hpp"

namespace ff::market {

ClipKind feedTruck(int level);
ClipKind medicineTruck(int level);
ClipKind fishTruck(int level, int pond);
ClipKind fishSale(int level, int pond);

}  // namespace ff::market
