#pragma once
// Per-renderer drawing settings: an optional texture override and named float properties.
// Property names map to small integers once (PropertyToID) so hot code can skip the string.
// The sprite drawing understands "_cutoff" (0..1): the sprite fades out as it rises, which is
// how dissolves are drawn.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material {
 public:
  // Art name drawn instead of the renderer's own sprite when not empty.
  std::string mainTexture;

  static int PropertyToID(std::string_view name);
  static int CutoffID();  // "_cutoff"

  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
  void SetFloat(int id, float value);
  // 0 for a property never set.
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  float GetFloat(int id) const;

 private:
  const std::pair<int, float>* Find(int id) const;
  std::vector<std::pair<int, float>> floats_;  // a handful at most: a flat list beats a map
};

}  // namespace engine
