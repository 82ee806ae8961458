/*
 * Finds an SVG's default size by searching its text, without a full XML parse. SvgSize cuts out
 * the first svg tag and reads its attributes through Attribute and Length. ArtSize remembers the
 * answers by name for the life of the program, misses included, so a file added or changed later
 * goes unnoticed.
 */
#include "engine/ui/SvgSize.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Assets.h"

namespace engine {

namespace {

// The value of attribute `name` in the tag text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // Whitespace must come before the name, so a search for "width" passes over "stroke-width" and
    // goes on to the next match.
    const bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (!wordStart || p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so it may contain the other kind.
    const size_t end = tag.find(tag[p], p + 1);
    if (end == std::string_view::npos) return {};
    return tag.substr(p + 1, end - p - 1);
  }
  return {};
}

// A plain length ("64", "64px"); 0 for percentages and anything unreadable.
float Length(std::string_view value) {
  const std::string text(value);
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // The negated test turns away NaN along with zero and negative lengths.
  if (end == text.c_str() || !(v > 0)) return 0;
  const std::string_view unit(end);
  return unit.empty() || unit == "px" ? v : 0;
}

}  // namespace

Vector2 SvgSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  // Only the first 16384 bytes are searched; a root tag that starts later counts as not found.
  std::string head(16384, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  const size_t open = head.find("<svg");
  if (open == std::string::npos) return {};
  const size_t close = head.find('>', open);
  const std::string_view tag = std::string_view(head).substr(open, close == std::string::npos ? close : close - open);

  const float w = Length(Attribute(tag, "width")), h = Length(Attribute(tag, "height"));
  // Both are needed: a width without a usable height falls through to the viewBox.
  if (w > 0 && h > 0) return {w, h};
  const std::string box(Attribute(tag, "viewBox"));
  float v[4] = {0, 0, 0, 0};
  const char* p = box.c_str();
  // Numbers may be split by spaces or commas: "0 0 64 32" gives 64 by 32, and fewer than four
  // numbers give no size.
  for (float& f : v) {
    while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
    char* end = nullptr;
    f = std::strtof(p, &end);
    if (end == p) return {};
    p = end;
  }
  if (v[2] > 0 && v[3] > 0) return {v[2], v[3]};
  return {};
}

Vector2 ArtSize(const std::string& sprite) {
  static std::unordered_map<std::string, Vector2> sizes;
  auto it = sizes.find(sprite);
  if (it == sizes.end()) {
    // Letters, digits, '_' and '-' leave no way to write a slash or a dot; other names are
    // remembered as {0, 0} without opening a file.
    const bool plain = std::all_of(sprite.begin(), sprite.end(), [](char ch) {
      return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-';
    });
    it = sizes.emplace(sprite, plain && !sprite.empty() ? SvgSize(AssetPath("art/" + sprite + ".svg")) : Vector2{})
             .first;
  }
  return it->second;
}

}  // namespace engine
