// Fuzzes the reading of a slot file and of a farm field: whatever the bytes, reading never
// crashes, yields only finite numbers under well-formed keys (or no slot at all), and what is
// written back reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/runtime/number.hpp"
#include "platform/storage/file_slots.hpp"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view content(reinterpret_cast<const char*>(data), size);

  if (auto keys = ff::FileSlotStore::parse(content)) {
    for (const auto& [key, value] : *keys) {
      require(!key.empty() && key.size() <= 16);
      require(std::isfinite(value));
    }
    // What a flush would write reads back as the same keys and values.
    require(ff::FileSlotStore::parse(ff::FileSlotStore::serialise(*keys)) == keys);
  }

  // The same bytes as a farm field's text.
  double v = ff::readNumber(content);
  require(!std::isinf(v));
  if (!std::isnan(v)) {
    std::string written = ff::formatNumber(v);
    require(ff::readNumber(written) == v);
    require(written != "-0");
  }
  return 0;
}
