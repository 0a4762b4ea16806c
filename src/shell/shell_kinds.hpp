#pragma once
// One register function per clip kind file of the shell; shell.cpp calls them all.
#include "platform/runtime/kind.hpp"

namespace ff::shell {

void registerRoot(KindLibrary& library);
void registerStartup(KindLibrary& library);
void registerMenuRoute(KindLibrary& library);
void registerMainMenu(KindLibrary& library);
void registerLevelButtons(KindLibrary& library);
void registerStarDisplays(KindLibrary& library);
void registerLevelIntros(KindLibrary& library);
void registerExitDialogs(KindLibrary& library);
void registerLevelEnds(KindLibrary& library);
void registerChimes(KindLibrary& library);
void registerFinale(KindLibrary& library);

}  // namespace ff::shell
