// The dialogs that Back opens: the quit dialog on the main menu and the leave-level dialog on
// the play screens. Frame 1 is closed and shows nothing; Back plays the dialog to frame 2,
// which shows it with its buttons; a second Back while it is open plays it to frame 3, which
// keeps the question up without buttons, and one more Back closes it again.
#include <string>

#include "data/exit_dialogs.hpp"
#include "data/instance_names.hpp"
#include "data/picture_names.hpp"
#include "data/shell_layout.hpp"
#include "shell/shell_common.hpp"
#include "shell/shell_kinds.hpp"

namespace ff::shell {

namespace {

void wireButtons(Clip& dialog, data::DialogOk ok) {
  ClipRef self = dialog.ref();
  // Close shuts the dialog again.
  dialog.child("close1btn").onClick([self] {
    if (Clip* d = self.get()) d->stopAt(1);
  });
  // OK leaves the app or the level, as the dialog's row says.
  Stage* stage = &dialog.stage();
  dialog.child(data::names::kOkButton).onClick([stage, ok] {
    if (ok == data::DialogOk::ExitApp)
      stage->exitApp();
    else
      stage->root().stopAt(data::kStepRoute);  // the level is left; nothing is stored
  });
}

}  // namespace

void registerExitDialogs(KindLibrary& library) {
  auto w = static_cast<float>(data::kDialogButtonW), h = static_cast<float>(data::kDialogButtonH);
  addButtonKind(library, "shell.dialog.ok", "OK", w, h);
  addButtonKind(library, "shell.dialog.cancel", "Cancel", w, h);
  addTextFieldKind(library, "shell.dialog.again", data::kDialogLineW, data::kDialogLineH, 24, kInk,
                   "Press Back again to close.");
  for (const auto& row : data::kExitDialogs) {
    std::string base = exitDialogKind(row.instance);
    addLookKind(library, base + ".panel",
                Look{0, 0, static_cast<float>(data::kDialogW), static_cast<float>(data::kDialogH), pictures::kPanel,
                     kSand, row.question, 44});
    addTextFieldKind(library, base + ".detail", data::kDialogLineW, data::kDialogLineH, 26, kInk, row.detail);

    KindBuilder b(base);
    b.frames(3);
    b.child("", base + ".panel", 2, 3, data::kDialogX, data::kDialogY);
    b.child("", base + ".detail", 2, 3, data::kDialogX + data::kDialogLineX, data::kDialogY + data::kDialogDetailY);
    b.child(data::names::kOkButton, "shell.dialog.ok", 2, 2, data::kDialogX + data::kDialogOkX,
            data::kDialogY + data::kDialogButtonY);
    b.child("close1btn", "shell.dialog.cancel", 2, 2, data::kDialogX + data::kDialogCancelX,
            data::kDialogY + data::kDialogButtonY);
    b.child("", "shell.dialog.again", 3, 3, data::kDialogX + data::kDialogLineX,
            data::kDialogY + data::kDialogButtonY + data::kDialogAgainDy);
    b.stopsOn(1);
    b.stopsOn(2, [ok = row.ok](Clip& c) { wireButtons(c, ok); });
    b.stopsOn(3);
    library.add(b.build());
  }
}

}  // namespace ff::shell
