#pragma once
// The looks that every screen's text fields and buttons are drawn with.
#include <cstdint>
#include <string_view>

#include "platform/runtime/runtime.hpp"

namespace ff::common {

// A text field's look: its text at `size` in the colour, in a w x h box at the clip's origin.
Look textLook(float w, float h, float size, uint32_t colour);
// A button's look: its caption at `size` on a w x h button of the colour.
Look buttonLook(float w, float h, std::string_view caption, float size, uint32_t colour);

}  // namespace ff::common
