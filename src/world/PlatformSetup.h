#pragma once
// Lays the ground one tile at a time ahead of the camera and dresses each tile with the items
// of the zone it falls in (floating tiles, hazards, crows, coins), all taken from the pool. The
// component's own object is the cursor: it steps right by one tile whenever it is left of the
// generation point, so a camera that outran it is caught up one tile per frame.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "world/ZoneInfo.h"

namespace engine {
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine
class ZoneImport;

class PlatformSetup : public engine::ComponentBase<PlatformSetup> {
 public:
  enum class CoinType { CoinGround = 0, CoinAir = 1 };

  engine::GameObject* pfTile = nullptr;           // the ground tile template, to measure its width
  engine::GameObject* generationPoint = nullptr;  // tiles are laid until the cursor passes it
  float distanceBetween = 0;                      // gap between tiles
  engine::TextLabel* tmRegionNumber = nullptr;    // shows the zone being laid; may be absent
  float platformWidth = 0;
  ZoneImport* zoneImport = nullptr;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override { GeneratePlatform(); }  // step by step: what a step meets is laid by then

  // Overlapping zones each place their items on a tile they share, up to this many zones per
  // tile: a level text of thousands of overlapping rows must not fill one tile with thousands
  // of objects.
  static constexpr int kMaxZonesPerTile = 16;

  // One step of the ground: at most one tile (and its zones' items) per call.
  void GeneratePlatform();
  // The items of `zone` on the tile at `position`, drawn by chance.
  void SetupZoneItem(engine::Vector3 position, const ZoneInfo& zone);
  // Four coins in a pattern picked at random, around `position`.
  void SetupCoinPosition(CoinType coinType, engine::Vector3 position);

  // Shared by the generators: the width a template takes in the row (its box collider's width
  // times its horizontal scale; 0 without a box collider), and the cursor's step, taken when the
  // cursor is strictly left of `point` (true then).
  static float MeasureWidth(const engine::GameObject* object);
  static bool StepCursor(engine::Transform& cursor, const engine::GameObject& point, float step);

 private:
  // A hidden object of `tag` from the pool, or nullptr. `alwaysStocked` kinds are expected to be
  // there whenever asked for; a shortage of one is a configuration mistake, logged once per tag.
  engine::GameObject* Take(std::string_view tag, bool alwaysStocked);
  // Places and shows a hazard that sounds once in range, with its sound re-armed. These stand
  // still, so the tile's coins keep out of what they draw.
  void PlaceSounding(std::string_view tag, engine::Vector3 at);
  // Shows a coin or coin tree at `at` unless its picture would overlap a standing hazard of this
  // tile: a coin inside a cactus or a laser cannot be taken without the hit.
  void PlacePickup(engine::GameObject* pickup, engine::Vector3 at);
  // Places and shows a fireball or air bullet flying as the zone says.
  void PlaceFlyer(std::string_view tag, bool alwaysStocked, engine::Vector3 at, const ZoneInfo& zone);
  // Places and shows a crow (when one was free), armed with the zone's shot.
  void PlaceCrow(engine::GameObject* crow, engine::Vector3 at, const ZoneInfo& zone);
  void ShowZoneNumber(int zoneNumber);
  // True the first time a problem under `key` (a literal) is seen: each is logged once.
  bool FirstReport(std::string_view key);

  std::vector<std::string_view> reported_;

  // What the standing hazards of the tile being laid draw over, in world units.
  struct Area {
    float left, bottom, right, top;
  };
  static bool Drawn(const engine::GameObject& object, engine::Vector3 at, Area& area);
  std::vector<Area> hazardAreas_;
};
