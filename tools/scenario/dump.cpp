/*
 * Writes a clip and its living descendants as nested JSON objects, one clip to a line, parents
 * before children. The recursion passes the depth down for indentation, and the stage goes along
 * because being clickable is asked of it, not of the clip.
 */
#include "scenario/dump.hpp"

#include <string>

#include "platform/runtime/number.hpp"

namespace ff::scenario {
namespace {

std::string jsonString(std::string_view s) {
  std::string out = "\"";
  // Unsigned, so that bytes from 0x80 up are not negative and taken for control characters; UTF-8
  // text passes through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20) {
          static const char hex[] = "0123456789abcdef";
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

// JSON has no NaN or infinity: such numbers are written as strings.
std::string jsonNumber(double v) {
  std::string s = formatNumber(v);
  if (s == "NaN" || s.find("inf") != std::string::npos) return jsonString(s);
  return s;
}

void write(const Stage& stage, const Clip& c, std::ostream& out, int depth) {
  std::string pad(static_cast<size_t>(depth) * 2, ' ');
  // The conditional yields a temporary string either way, which this reference keeps alive until
  // the function returns.
  const std::string& name = &c == &stage.root() && c.name().empty() ? std::string("root") : c.name();
  out << pad << "{\"name\": " << jsonString(name) << ", \"kind\": " << jsonString(c.kind().id)
      << ", \"frame\": " << c.frame() << ", \"frames\": " << c.frameCount()
      << ", \"playing\": " << (c.playing() ? "true" : "false") << ", \"visible\": " << (c.visible() ? "true" : "false")
      << ", \"x\": " << jsonNumber(c.x()) << ", \"y\": " << jsonNumber(c.y())
      << ", \"alpha\": " << jsonNumber(c.alpha());
  if (c.kind().textField || !c.text().empty()) out << ", \"text\": " << jsonString(c.text());
  if (c.kind().button) out << ", \"clickable\": " << (stage.clickable(c) ? "true" : "false");
  const auto& children = c.children();
  if (children.empty()) {
    out << "}";
    return;
  }
  out << ", \"children\": [\n";
  // Dropped children are skipped, so the comma depends on what was written, not on the position in
  // the list.
  bool first = true;
  for (const auto& ch : children) {
    if (!ch->alive()) continue;
    if (!first) out << ",\n";
    first = false;
    write(stage, *ch, out, depth + 1);
  }
  out << "\n" << pad << "]}";
}

}  // namespace

void dumpJson(const Stage& stage, const Clip& clip, std::ostream& out) {
  write(stage, clip, out, 0);
  out << "\n";
}

}  // namespace ff::scenario
