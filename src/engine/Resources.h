#pragma once
// Templates ("Items/pfCoin") built by registered functions the first time they are asked for.
// A template is an object tree outside every scene; it lives for the whole run, so a change
// made to it shows in the copies instantiated afterwards.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Resources {
 public:
  using Builder = std::function<std::unique_ptr<GameObject>()>;
  static void Register(std::string path, Builder builder);
  static GameObject* Load(std::string_view path);  // nullptr when no such template exists
};

}  // namespace engine
