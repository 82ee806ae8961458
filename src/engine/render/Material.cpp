/*
 * Gives property names process-wide integer ids and keeps each material's values in a flat list
 * searched by id, so a material holds entries only for what was set on it.
 */
#include "engine/render/Material.h"

#include <functional>
#include <unordered_map>

namespace engine {

namespace {

// Together with std::equal_to<>, is_transparent lets find() take a string_view without building a
// std::string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, int, NameHash, std::equal_to<>>& Registry() {
  static std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
  return ids;
}

}  // namespace

int Material::PropertyToID(std::string_view name) {
  auto& ids = Registry();
  if (auto it = ids.find(name); it != ids.end()) return it->second;
  // Ids run 0, 1, 2 in order of first request; they stay unique because nothing is ever erased.
  const int id = static_cast<int>(ids.size());
  ids.emplace(std::string(name), id);
  return id;
}

int Material::CutoffID() {
  static const int id = PropertyToID("_cutoff");
  return id;
}

const std::pair<int, float>* Material::Find(int id) const {
  for (auto& p : floats_)
    if (p.first == id) return &p;
  return nullptr;
}

void Material::SetFloat(int id, float value) {
  for (auto& p : floats_)
    if (p.first == id) {
      p.second = value;
      return;
    }
  floats_.emplace_back(id, value);
}

float Material::GetFloat(int id) const {
  const auto* p = Find(id);
  return p ? p->second : 0.0f;
}

}  // namespace engine
