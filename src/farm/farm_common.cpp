#include "farm/farm_common.hpp"

#include "data/farm_layout.hpp"
#include "data/picture_names.hpp"
#include "data/pond_fields.hpp"

namespace ff::farm {

std::string pondName(std::string_view base, int pond) { return std::string(base) + data::pondNames(pond).suffix; }

void popUp(Clip& farm, std::string_view base, int pond, std::string_view amount) {
  Clip& outer = farm.child(pondName(base, pond));
  std::string inner(base);
  outer.child(inner + "1").child(inner + "2").setText(amount);
  outer.play();
}

void countOne(Clip& farm, std::string_view counter) {
  Clip& field = farm.child(counter);
  field.setNumber(field.number() + 1);
}

void rewind(Clip& holder, double k) {
  holder.playFrom(static_cast<double>(holder.frame()) - k);
  holder.playFrom(static_cast<double>(holder.frame()) + 1);
}

void addLook(KindLibrary& library, std::string id, Look look) {
  if (!library.contains(id)) addLookKind(library, std::move(id), look);
}

void addButton(KindLibrary& library, std::string id, std::string_view caption) {
  if (library.contains(id)) return;
  addButtonKind(library, std::move(id),
                Look{0, 0, static_cast<float>(data::kButtonW), static_cast<float>(data::kButtonH), pictures::kButton,
                     kButtonOrange, caption, 16});
}

void registerBasics(KindLibrary& library) {
  if (library.contains(kFieldKind)) return;
  addTextFieldKind(library, kFieldKind, Look{0, 0, 120, 32, pictures::kText, kInk, "", 24});
  addTextFieldKind(library, kSmallFieldKind, Look{0, 0, 90, 24, pictures::kText, kInk, "", 18});
  addButton(library, kOkButtonKind, "OK");
}

}  // namespace ff::farm
