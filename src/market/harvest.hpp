#pragma once
// The fish sale's exit frame, after its restore steps: a pond that still holds fish gets its
// sell button back; an empty pond is harvested and its result panel `sukses` filled and opened.
#include "data/fish_sales.hpp"
#include "platform/runtime/runtime.hpp"

namespace ff::market {

void settlePond(Clip& dialog, const data::FishSaleCopy& row);

}  // namespace ff::market
