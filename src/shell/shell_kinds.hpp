#pragma once
// One register function per clip kind file of the shell; shell.cpp calls them all.
#include <string>
#include <string_view>

#include "platform/runtime/kind.hpp"

namespace ff::shell {

// The kinds that one file of the shell makes and another places; the levelled ones are one kind
// a level (kinds::levelled).
inline constexpr const char* kStartupKind = "shell.startup";
inline constexpr const char* kRouteKind = "shell.route";
inline constexpr const char* kMainMenuKind = "shell.mainmenu";
inline constexpr const char* kSwimmingFishKind = "shell.fish";
inline constexpr const char* kFinaleKind = "shell.finale";
inline constexpr const char* kLevelButtonKind = "shell.levelbtn";     // levelled
inline constexpr const char* kStarDisplayKind = "shell.stardisplay";  // levelled
inline constexpr const char* kIntroKind = "shell.intro";              // levelled
inline constexpr const char* kEndingKind = "shell.ending";            // levelled
inline constexpr const char* kChimeKind = "shell.chime";              // levelled
// An exit dialog's kind: "shell." and its instance name (data/exit_dialogs.hpp).
inline std::string exitDialogKind(std::string_view instance) { return "shell." + std::string(instance); }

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
