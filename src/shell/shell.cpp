#include "shell/shell.hpp"

namespace ff::shell {

void registerKinds(KindLibrary& library) { (void)library; }

}  // namespace ff::shell
