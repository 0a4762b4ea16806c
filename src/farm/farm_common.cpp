/*
 * Helpers for the farm's clip kinds: some register a kind unless its id is already present, others
 * change a running clip's number or frame.
 */
#include "farm/farm_common.hpp"

#include "common/looks.hpp"
#include "data/farm_layout.hpp"

namespace ff::farm {

void countOne(Clip& farm, std::string_view counter) {
  Clip& field = farm.child(counter);
  field.setNumber(field.number() + 1);
}

void rewind(Clip& holder, double k) {
  holder.playFrom(static_cast<double>(holder.frame()) - k);
  // Reads the frame just landed on: from 700 with k 500, the first call lands on 200 and this one
  // plays from 201.
  holder.playFrom(static_cast<double>(holder.frame()) + 1);
}

void addLook(KindLibrary& library, std::string id, Look look) {
  if (!library.contains(id)) addLookKind(library, std::move(id), look);
}

void addButton(KindLibrary& library, std::string id, std::string_view caption) {
  if (library.contains(id)) return;
  addButtonKind(library, std::move(id),
                common::buttonLook(static_cast<float>(data::kButtonW), static_cast<float>(data::kButtonH), caption, 16,
                                   common::kCoral));
}

void registerBasics(KindLibrary& library) {
  // This one id answers for the whole set: if present, neither the small field nor the OK button
  // is added.
  if (library.contains(kFieldKind)) return;
  addTextFieldKind(library, kFieldKind, common::textLook(data::kFieldW, data::kFieldH, 24, kInk));
  addTextFieldKind(library, kSmallFieldKind, common::textLook(data::kSmallFieldW, data::kSmallFieldH, 18, kInk));
  addButton(library, kOkButtonKind, "OK");
}

}  // namespace ff::farm
