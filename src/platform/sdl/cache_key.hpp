#pragma once
// The key of a cached picture, written into a buffer that is kept and reused: the values that
// decide the picture as their own bytes, with no text formatting and, once the buffer has grown
// to the longest key, no allocation.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace ff::sdl {

class CacheKey {
 public:
  CacheKey& clear() {
    bytes_.clear();
    return *this;
  }
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> CacheKey& add(T value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
  // A measure kept to 1/steps of a unit: values closer than that share a picture.
  CacheKey& add(double value, int steps) { return add(static_cast<int64_t>(std::llround(value * steps))); }
  CacheKey& add(std::string_view text) {
    add(static_cast<uint32_t>(text.size()));
    bytes_.append(text);
    return *this;
  }
  CacheKey& add(const char* text) { return add(std::string_view(text)); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace ff::sdl
