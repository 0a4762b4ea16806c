// Fuzzes the scenario reader: any text is read into commands or line-numbered errors, never a
// crash or a hang, and a quoted text reads back as one word holding that text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  ff::scenario::Scenario s = ff::scenario::parse(source);
  // Lines end at LF, CR LF or a CR alone.
  int lines = 1;
  for (size_t i = 0; i < source.size(); ++i)
    lines += source[i] == '\n' || (source[i] == '\r' && (i + 1 == source.size() || source[i + 1] != '\n'));
  for (const auto& e : s.errors)
    if (e.line < 1 || e.line > lines) std::abort();
  for (const auto& c : s.commands)
    if (c.line < 1 || c.line > lines) std::abort();

  // A single line's text, quoted, is one quoted word again.
  std::string_view first = source.substr(0, source.find_first_of("\r\n"));
  std::vector<ff::scenario::Token> words;
  std::string error;
  if (!ff::scenario::tokenize(ff::scenario::quote(first), words, error)) std::abort();
  if (words.size() != 1 || !words[0].quoted || words[0].text != first) std::abort();
  return 0;
}
