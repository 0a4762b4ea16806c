/*
 * Fills Look by position, so the argument order here must follow that struct's fields; a text
 * look's caption stays empty.
 */
#include "common/looks.hpp"

#include "data/picture_names.hpp"

namespace ff::common {

Look textLook(float w, float h, float size, uint32_t colour) {
  return Look{0, 0, w, h, pictures::kText, colour, "", size};
}

Look buttonLook(float w, float h, std::string_view caption, float size, uint32_t colour) {
  return Look{0, 0, w, h, pictures::kButton, colour, caption, size};
}

}  // namespace ff::common
