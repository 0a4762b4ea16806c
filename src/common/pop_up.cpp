/*
 * Writes signed amounts into a farm counter's nested text field and starts the counter playing.
 */
#include "common/pop_up.hpp"

#include <string>

#include "common/ponds.hpp"

namespace ff::common {

// Expects a magnitude: a negative amount would carry two signs.
std::string signedText(char sign, double amount) { return std::string(1, sign) + formatNumber(amount); }

void popUp(Clip& farm, std::string_view base, int pond, std::string_view amount) {
  Clip& outer = farm.child(pondName(base, pond));
  std::string inner(base);
  outer.child(inner + "1").child(inner + "2").setText(amount);
  outer.play();
}

}  // namespace ff::common
