#include "life/life.hpp"

namespace ff::life {

void registerKinds(KindLibrary& library) { (void)library; }

}  // namespace ff::life
