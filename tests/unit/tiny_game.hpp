#pragma once
// Small helpers for the hand-built games of the driver's tests.
#include "platform/runtime/kind.hpp"

namespace ff::tiny {

// A look that is only a box of the given size at the clip's origin.
inline Look box(float w, float h) {
  Look l;
  l.w = w;
  l.h = h;
  return l;
}

}  // namespace ff::tiny
