/*
 * Builds clip names from the suffix in data::pondNames, returned as strings that own their text.
 */
#include "common/ponds.hpp"

#include "data/pond_fields.hpp"

namespace ff::common {

std::string pondSuffix(int pond) { return data::pondNames(pond).suffix; }

std::string pondName(std::string_view base, int pond) { return std::string(base) + data::pondNames(pond).suffix; }

}  // namespace ff::common
