#include "world/PlatformSetup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "actors/EnemyMovement.h"
#include "actors/LaunchBullet.h"
#include "actors/PlaySoundEffect.h"
#include "core/ObjectPooler.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "platform/Log.h"
#include "world/ZoneImport.h"
#include "world/ZoneManager.h"

using engine::GameObject;
using engine::Random;
using engine::Vector3;

namespace {

// A coin beside a crow sits this far to one side of it.
constexpr std::array<int, 2> kCrowSideCoin{-3, 3};
// Heights above the tile an air bullet may fly at.
constexpr std::array<int, 4> kAirBulletHeights{2, 3, 7, 8};

struct CoinOffset {
  int x, y;
};
using CoinPattern = std::array<CoinOffset, 4>;
constexpr std::array<CoinPattern, 4> kGroundCoins{{
    {{{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}},
    {{{-2, 0}, {-1, 1}, {1, 1}, {2, 0}}},
    {{{-2, 1}, {-1, 0}, {1, 0}, {2, 1}}},
    {{{-2, 0}, {-1, 1}, {0, 0}, {1, 1}}},
}};
constexpr std::array<CoinPattern, 6> kAirCoins{{
    {{{-2, 6}, {-1, 6}, {0, 6}, {1, 6}}},
    {{{-2, 7}, {-1, 8}, {1, 8}, {2, 7}}},
    {{{-2, 8}, {-1, 7}, {1, 7}, {2, 8}}},
    {{{-2, 7}, {-1, 8}, {0, 7}, {1, 8}}},
    {{{-2, 8}, {-1, 7}, {0, 8}, {1, 7}}},
    {{{-2, 6}, {-1, 7}, {0, 8}, {1, 9}}},
}};

// A zone's percent chance, one draw per call.
bool Chance(int percent) { return Random::Range(0, 100) < percent; }

void Show(GameObject* object, Vector3 at) {
  if (!object) return;
  object->transform.SetPosition(at);
  object->SetActive(true);
}

// A whole number of world units: the offsets of the tables above and the shared draws are integers.
float Units(int n) { return static_cast<float>(n); }

}  // namespace

float PlatformSetup::MeasureWidth(const GameObject* object) {
  const auto* box = object ? object->GetComponent<engine::BoxCollider2D>() : nullptr;
  return box ? box->size.x * object->transform.localScale().x : 0.0f;
}

bool PlatformSetup::StepCursor(engine::Transform& cursor, const GameObject& point, float step) {
  Vector3 at = cursor.position();
  if (!(at.x < point.transform.position().x)) return false;
  at.x += step;
  cursor.SetPosition(at);
  return true;
}

bool PlatformSetup::FirstReport(std::string_view key) {
  if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return false;
  reported_.push_back(key);
  return true;
}

void PlatformSetup::Awake() {
  // An unreadable or bad level text throws; the runtime logs it and the level goes on with the
  // zones read before the bad line.
  if (zoneImport) {
    zoneImport->SetupZone();
  } else {
    platform::Log::Line("PlatformSetup: no ZoneImport set; the ground is laid without zones");
  }
}

void PlatformSetup::Start() {
  platformWidth = MeasureWidth(pfTile);
  if (platformWidth <= 0) platform::Log::Line("PlatformSetup: the tile template has no width to lay tiles by");
}

void PlatformSetup::GeneratePlatform() {
  if (!generationPoint) {
    if (FirstReport("generationPoint")) platform::Log::Line("PlatformSetup: no generation point; no ground is laid");
    return;
  }
  const float step = platformWidth + distanceBetween;
  if (step <= 0) {
    // The cursor would never pass the point: every frame would stack another tile on the last.
    if (FirstReport("step")) platform::Log::Line("PlatformSetup: tile step is not positive; no ground is laid");
    return;
  }
  if (!StepCursor(transform(), *generationPoint, step)) return;
  GameObject* tile = Take(tags::Platform1, false);
  if (!tile) return;  // the step is lost: a gap in the ground
  Show(tile, transform().position());
  const Vector3 at = tile->transform.position();
  hazardAreas_.clear();  // overlapping zones share the tile, and so its hazards
  int zonesHere = 0;
  for (const ZoneInfo& zone : ZoneManager::AllZone) {
    if (!(zone.xPosStartZone < at.x && at.x < zone.xPosEndZone)) continue;
    if (++zonesHere > kMaxZonesPerTile) {
      if (FirstReport("overlap"))
        platform::Log::Line("PlatformSetup: more than " + std::to_string(kMaxZonesPerTile) +
                            " zones overlap at x=" + std::to_string(at.x) +
                            "; zones beyond that place nothing on such a tile");
      break;
    }
    ShowZoneNumber(zone.zoneNumber);
    SetupZoneItem(at, zone);
  }
}

void PlatformSetup::ShowZoneNumber(int zoneNumber) {
  if (!tmRegionNumber) return;
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, zoneNumber);
  const std::string_view text(digits, static_cast<size_t>(end - digits));
  if (tmRegionNumber->text() == text) return;  // most tiles stay in the zone of the last one
  tmRegionNumber->SetText(std::string(text));
  if (engine::Trace::Enabled()) engine::Trace::Event("zone " + std::string(text));
}

GameObject* PlatformSetup::Take(std::string_view tag, bool alwaysStocked) {
  if (!ObjectPooler::SharedInstance) {
    if (FirstReport("pool")) platform::Log::Line("PlatformSetup: no ObjectPooler in the scene; nothing is laid");
    return nullptr;
  }
  GameObject* object = ObjectPooler::SharedInstance->GetPooledObject(tag);
  if (!object && alwaysStocked && FirstReport(tag))
    platform::Log::Line("PlatformSetup: the pool has no free \"" + std::string(tag) + "\"; the item is skipped");
  return object;
}

bool PlatformSetup::Drawn(const GameObject& object, Vector3 at, Area& area) {
  const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
  if (!sprite) return false;
  const Vector3 scale = object.transform.localScale();
  const float w = sprite->size.x * std::abs(scale.x), h = sprite->size.y * std::abs(scale.y);
  area.left = at.x - sprite->pivot.x * w;
  area.bottom = at.y - sprite->pivot.y * h;
  area.right = area.left + w;
  area.top = area.bottom + h;
  return true;
}

void PlatformSetup::PlaceSounding(std::string_view tag, Vector3 at) {
  GameObject* object = Take(tag, true);
  if (!object) return;
  if (auto* sound = object->GetComponent<PlaySoundEffect>()) sound->soundPlayed = false;
  Show(object, at);
  // Birds sound too, but are caught, not avoided: a coin beside one is fair.
  if (Area area; tag != tags::BirdIdle && Drawn(*object, at, area)) hazardAreas_.push_back(area);
}

void PlatformSetup::PlacePickup(GameObject* pickup, Vector3 at) {
  if (!pickup) return;
  if (Area area; Drawn(*pickup, at, area)) {
    for (const Area& hazard : hazardAreas_)
      if (area.left < hazard.right && hazard.left < area.right && area.bottom < hazard.top && hazard.bottom < area.top)
        return;  // left in the pool
  }
  Show(pickup, at);
}

void PlatformSetup::PlaceFlyer(std::string_view tag, bool alwaysStocked, Vector3 at, const ZoneInfo& zone) {
  GameObject* object = Take(tag, alwaysStocked);
  if (!object) return;
  if (auto* move = object->GetComponent<EnemyMovement>()) {
    move->moveSpeed = zone.fireBallSpeed;
    move->moveDirection = zone.fireBallDirection;
    move->soundPlayed = false;
  }
  Show(object, at);
}

void PlatformSetup::PlaceCrow(GameObject* crow, Vector3 at, const ZoneInfo& zone) {
  if (!crow) return;
  Show(crow, at);
  if (auto* launcher = crow->GetComponent<LaunchBullet>()) {
    launcher->shotFired = false;
    launcher->soundPlayed = false;
    launcher->bulletSpeed = zone.bulletSpeed;
    launcher->bulletDirection = zone.bulletDirection;
    launcher->allowBullet = launcher->bulletDirection != 0;
  }
}

void PlatformSetup::SetupZoneItem(Vector3 position, const ZoneInfo& zone) {
  const float x = position.x, y = position.y, z = position.z;
  // Shared offsets: an idle crow and the coin beside it use `a`, a flying crow and its coin `b`
  // and `c`, so a coin always keeps its distance from the crow it goes with.
  const int a = Random::Range(0, 3);
  const int b = Random::Range(-1, 2);
  const int c = Random::Range(6, 8);

  if (Chance(zone.floatTile)) {
    Show(Take(tags::FloatTile, true), {x, y + 6, z});
    if (Chance(zone.hammerAir)) PlaceSounding(tags::Hammer, {x, y + 6, z});
    if (Chance(zone.laserDown)) PlaceSounding(tags::LaserDown, {x, y + 6, z});
  }
  if (Chance(zone.laserUp)) PlaceSounding(tags::LaserUp, position);
  if (Chance(zone.airBullet)) {
    const int i = Random::Range(0, static_cast<int>(kAirBulletHeights.size()));
    PlaceFlyer(tags::AirBullet, true, {x + 2, y + Units(kAirBulletHeights[static_cast<size_t>(i)]), z}, zone);
  }
  if (Chance(zone.hammerGround)) PlaceSounding(tags::Hammer, position);
  if (Chance(zone.tree)) PlaceSounding(tags::Tree, position);
  if (Chance(zone.ring)) {
    const bool lifted = zone.bulletDirection == ZoneInfo::kRingLiftingBulletDirection;
    PlaceSounding(tags::Ring, lifted ? Vector3{x + 4, y + 6, z} : position);
  }
  if (Chance(zone.birdIdle)) PlaceSounding(tags::BirdIdle, position);
  if (Chance(zone.coinTree)) PlacePickup(Take(tags::CoinTree, true), {x, y + 2, z});
  if (Chance(zone.crowIdle)) PlaceCrow(Take(tags::CrowIdle, false), {x + Units(a), y, z}, zone);
  if (Chance(zone.crowFly)) PlaceCrow(Take(tags::CrowFly, false), {x + Units(b), y + Units(c), z}, zone);

  // A zone with crows puts its single coins beside them (whether or not this tile got its crow);
  // a zone without puts whole patterns. Each test draws its chance first.
  auto side = [] { return Units(kCrowSideCoin[static_cast<size_t>(Random::Range(0, 2))]); };
  if (Chance(zone.coinGround) && zone.crowIdle > 0)
    if (GameObject* coin = Take(tags::Coin, false)) PlacePickup(coin, {x + Units(a) + side(), y, z});
  if (Chance(zone.coinAir) && zone.crowFly > 0)
    if (GameObject* coin = Take(tags::Coin, false)) PlacePickup(coin, {x + Units(b) + side(), y + Units(c), z});
  if (Chance(zone.coinGround) && zone.crowIdle == 0) SetupCoinPosition(CoinType::CoinGround, position);
  if (Chance(zone.coinAir) && zone.crowFly == 0) SetupCoinPosition(CoinType::CoinAir, position);

  if (Chance(zone.fireBall)) PlaceFlyer(tags::FireBall, false, {x + 2, y + 1, z}, zone);
}

void PlatformSetup::SetupCoinPosition(CoinType coinType, Vector3 position) {
  const CoinPattern& pattern =
      coinType == CoinType::CoinGround
          ? kGroundCoins[static_cast<size_t>(Random::Range(0, static_cast<int>(kGroundCoins.size())))]
          : kAirCoins[static_cast<size_t>(Random::Range(0, static_cast<int>(kAirCoins.size())))];
  for (const CoinOffset& offset : pattern) {
    // A coin short of the pattern is left out; the others still go down.
    if (GameObject* coin = Take(tags::Coin, false))
      PlacePickup(coin, {position.x + Units(offset.x), position.y + Units(offset.y), position.z});
  }
}
