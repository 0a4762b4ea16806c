#include "farm/farm.hpp"

#include "farm/farm_common.hpp"

namespace ff::farm {

void registerKinds(KindLibrary& library) {
  registerBasics(library);
  registerFarmScreens(library);
}

}  // namespace ff::farm
