/*
 * A single table maps paths to builders; Load fills in the built template on demand and keeps
 * ownership of it.
 */
#include "engine/Resources.h"

#include <map>

#include "engine/GameObject.h"

namespace engine {

namespace {
struct Entry {
  Resources::Builder builder;
  std::unique_ptr<GameObject> built;
};
std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}
}  // namespace

void Resources::Register(std::string path, Builder builder) {
  // Registering a path again frees its built template, so pointers from earlier Loads dangle.
  Table()[std::move(path)] = Entry{std::move(builder), nullptr};
}

GameObject* Resources::Load(std::string_view path) {
  auto it = Table().find(path);
  if (it == Table().end()) return nullptr;
  if (!it->second.built) it->second.built = it->second.builder();
  return it->second.built.get();
}

}  // namespace engine
