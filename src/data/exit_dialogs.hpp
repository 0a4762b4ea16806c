#pragma once
// The two dialogs that Back opens: the quit dialog of the main menu and the leave-level dialog
// of the play screens.
#include <array>

namespace ff::data {

enum class DialogOk { ExitApp, LeaveLevel };

// The dialogs' instance names on the root (Back plays them).
inline constexpr const char* kQuitDialog = "backquit";
inline constexpr const char* kLeaveDialog = "backback";

struct ExitDialog {
  const char* instance;
  DialogOk ok;
  const char* question;
  const char* detail;
};

inline constexpr std::array<ExitDialog, 2> kExitDialogs{{
    {kQuitDialog, DialogOk::ExitApp, "Quit the game?", "Your best scores are kept."},
    {kLeaveDialog, DialogOk::LeaveLevel, "Leave this level?", "This level's farm starts afresh next time."},
}};

// The dialog panel, centred on the stage, and its buttons inside it.
inline constexpr double kDialogX = 500, kDialogY = 280, kDialogW = 600, kDialogH = 320;
inline constexpr double kDialogButtonW = 96, kDialogButtonH = 64;
inline constexpr double kDialogOkX = 150, kDialogCancelX = 354, kDialogButtonY = 220;
// The detail line under the question, and the "Press Back again" line that stands a little below
// the buttons' top once they are gone; both one size.
inline constexpr double kDialogLineX = 20, kDialogDetailY = 150, kDialogAgainDy = 10;
inline constexpr double kDialogLineW = 560, kDialogLineH = 36;

}  // namespace ff::data
