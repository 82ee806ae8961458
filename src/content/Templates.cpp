#include "content/Templates.h"

#include <memory>
#include <string>
#include <string_view>

#include "actors/BulletShot.h"
#include "actors/CoinManager.h"
#include "actors/DamageByPlayer.h"
#include "actors/EnemyMovement.h"
#include "actors/LaunchBullet.h"
#include "actors/PlaySoundEffect.h"
#include "content/Layers.h"
#include "core/CameraPoints.h"
#include "core/GameState.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "world/ObjectDestroyer.h"

using engine::AnimatorStyle;
using engine::GameObject;
using engine::Vector2;

namespace content {

namespace {

// Where a pooled object retires: close behind the character for the play layer, far behind it for
// the wide background pieces (they are still on screen when their centre passes the near point).
constexpr const char* kNearCleanUp = CameraPoints::kDestructionPoint;
constexpr const char* kFarCleanUp = CameraPoints::kDestructionPointFar;

// Most world objects stand on the point they are placed at: their pivot is the bottom centre.
constexpr Vector2 kBottom{0.5f, 0.0f};

std::unique_ptr<GameObject> Make(const char* name, std::string_view tag, int layer) {
  auto o = std::make_unique<GameObject>(name);
  o->SetTag(tag);
  o->layer = layer;
  return o;
}

engine::SpriteRenderer* Sprite(GameObject& o, const char* art, Vector2 size, Vector2 pivot = kBottom, int order = 0) {
  auto* r = o.AddComponent<engine::SpriteRenderer>();
  r->sprite = art;
  r->size = size;
  r->pivot = pivot;
  r->sortingOrder = order;
  return r;
}

engine::BoxCollider2D* TriggerBox(GameObject& o, Vector2 size, Vector2 offset) {
  auto* c = o.AddComponent<engine::BoxCollider2D>();
  c->size = size;
  c->offset = offset;
  c->isTrigger = true;
  return c;
}

engine::CircleCollider2D* TriggerCircle(GameObject& o, float radius, Vector2 offset) {
  auto* c = o.AddComponent<engine::CircleCollider2D>();
  c->radius = radius;
  c->offset = offset;
  c->isTrigger = true;
  return c;
}

// Shots and flying hazards move by their own velocity, untouched by gravity.
engine::Rigidbody2D* Flyer(GameObject& o) {
  auto* rb = o.AddComponent<engine::Rigidbody2D>();
  rb->bodyType = engine::RigidbodyType2D::Dynamic;
  rb->gravityScale = 0;
  rb->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
  return rb;
}

void RetireBehind(GameObject& o, const char* point = kNearCleanUp) {
  o.AddComponent<ObjectDestroyer>()->destructionObjectName = point;
}

const engine::AudioClip* Clip(const char* name) { return engine::AudioClips::Get(name); }

// Every piece of a hazard's art takes the dark outline that players may ask for.
void MarkOutlined(GameObject& o) {
  if (auto* sprite = o.GetComponent<engine::SpriteRenderer>()) sprite->outlined = true;
  for (size_t i = 0; i < o.childCount(); ++i) MarkOutlined(*o.GetChild(i));
}

void Register(const char* name, std::unique_ptr<GameObject> (*build)()) {
  engine::Resources::Register(std::string("Items/") + name, [build] {
    std::unique_ptr<GameObject> o = build();
    if (GameState::IsEnemyTag(o->tag())) MarkOutlined(*o);
    return o;
  });
}

// A short burst of particles: what spawns when the character is hit or a pickup is taken.
std::unique_ptr<GameObject> Burst(const char* name, const char* art, int count, float lifetime, float speed,
                                  engine::Color start, engine::Color end, float size) {
  auto o = Make(name, tags::Untagged, kLayerDefault);
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->sprite = art;
  ps->burstCount = count;
  ps->duration = 0.1f;
  ps->startLifetime = 1;
  ps->startLifetimeMultiplier = lifetime;
  ps->startSpeed = speed;
  ps->startSize = size;
  ps->startColor = start;
  ps->endColor = end;
  ps->playOnAwake = true;
  ps->sortingOrder = 8;
  return o;
}

// ------------------------------------------------------------------ ground and scenery

std::unique_ptr<GameObject> GroundTile() {
  // The tile's position is the middle of its walking surface; the body hangs below it.
  auto o = Make("Platform9x1", tags::Platform1, kLayerGround);
  Sprite(*o, "tile_ground", {9, 1.6f}, {0.5f, 1.0f}, 1);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->size = {9, 1.0f};
  box->offset = {0, -0.5f};
  // Kept as long as the scenery: a continue puts the camera 40 units back, and on a wide screen
  // the near point would already have taken the ground at the left of that view.
  RetireBehind(*o, kFarCleanUp);
  return o;
}

std::unique_ptr<GameObject> FloatTile() {
  auto o = Make("pfFloatTile", tags::FloatTile, kLayerGround);
  Sprite(*o, "tile_float", {4, 0.7f}, kBottom, 1);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->size = {4, 0.5f};
  box->offset = {0, 0.45f};
  RetireBehind(*o);
  return o;
}

std::unique_ptr<GameObject> BackgroundPiece(const char* name, const char* art) {
  auto o = Make(name, tags::Background, kLayerScenery);
  Sprite(*o, art, {40, 12}, {0.5f, 0.12f}, -10);
  // Only its width matters (the generator measures it); it takes no part in physics.
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->size = {40, 12};
  box->SetEnabled(false);
  RetireBehind(*o, kFarCleanUp);
  return o;
}

std::unique_ptr<GameObject> Balloon(const char* name, const char* art) {
  auto o = Make(name, tags::Landscape, kLayerScenery);
  // Smaller and paler than anything that matters: scenery must not catch the eye before a hazard.
  auto* sprite = Sprite(*o, art, {1.2f, 1.9f}, {0.5f, 0.5f}, -20);
  sprite->color = {1, 1, 1, 0.6f};
  o->AddComponent<engine::Animator>(AnimatorStyle::Bob);
  RetireBehind(*o, kFarCleanUp);
  return o;
}

// ------------------------------------------------------------------ pickups

std::unique_ptr<GameObject> Coin() {
  auto o = Make("pfCoin", tags::Coin, kLayerItems);
  Sprite(*o, "coin", {0.8f, 0.8f}, kBottom, 3);
  TriggerCircle(*o, 0.4f, {0, 0.4f});
  auto* pickup = o->AddComponent<DamageByPlayer>();
  pickup->soundCoin = Clip("coin");
  pickup->specialEffect = engine::Resources::Load("Items/pfSparkle");
  o->AddComponent<engine::Animator>(AnimatorStyle::Bob);
  RetireBehind(*o);
  return o;
}

std::unique_ptr<GameObject> CoinTree() {
  auto o = Make("pfCoinTree", tags::CoinTree, kLayerItems);
  Sprite(*o, "coin_tree", {2.2f, 2.2f}, kBottom, 3);
  TriggerCircle(*o, 1.0f, {0, 1.1f});
  auto* pickup = o->AddComponent<DamageByPlayer>();
  pickup->soundCoin = Clip("cointree");
  pickup->specialEffect = engine::Resources::Load("Items/pfSparkle");
  RetireBehind(*o);
  return o;
}

std::unique_ptr<GameObject> CoinAnimation() {
  auto o = Make("pfCoinAnimation", tags::CoinAnimation, kLayerDefault);
  Sprite(*o, "coin", {0.7f, 0.7f}, {0.5f, 0.5f}, 30);
  o->AddComponent<CoinManager>();
  return o;
}

// Crows fire at the character but are caught, not feared: touching one counts a bird.
std::unique_ptr<GameObject> Crow(const char* name, std::string_view tag, const char* art, Vector2 size, AnimatorStyle style) {
  auto o = Make(name, tag, kLayerItems);
  Sprite(*o, art, size, kBottom, 4);
  TriggerBox(*o, {size.x * 0.8f, size.y * 0.8f}, {0, size.y * 0.5f});
  auto* launcher = o->AddComponent<LaunchBullet>();
  launcher->soundCrow = Clip("caw");
  auto* pickup = o->AddComponent<DamageByPlayer>();
  pickup->soundOther = Clip("birdchirp");
  pickup->specialEffect = engine::Resources::Load("Items/pfFeathers");
  o->AddComponent<engine::Animator>(style);
  RetireBehind(*o);
  return o;
}

std::unique_ptr<GameObject> BirdIdle() {
  auto o = Make("pfBirdIdle", tags::BirdIdle, kLayerItems);
  Sprite(*o, "bird_idle", {1.0f, 0.9f}, kBottom, 4);
  TriggerBox(*o, {0.8f, 0.8f}, {0, 0.45f});
  o->AddComponent<PlaySoundEffect>()->objectSound = Clip("birdchirp");
  auto* pickup = o->AddComponent<DamageByPlayer>();
  pickup->soundOther = Clip("birdchirp");
  pickup->specialEffect = engine::Resources::Load("Items/pfFeathers");
  o->AddComponent<engine::Animator>(AnimatorStyle::Flap);
  RetireBehind(*o);
  return o;
}

// ------------------------------------------------------------------ hazards

// A standing hazard that warns with its sound once it comes into range and animates in play.
std::unique_ptr<GameObject> Standing(const char* name, std::string_view tag, const char* art, Vector2 size, Vector2 pivot,
                                     Vector2 hitSize, Vector2 hitOffset, const char* sound, AnimatorStyle style) {
  auto o = Make(name, tag, kLayerItems);
  Sprite(*o, art, size, pivot, 2);
  TriggerBox(*o, hitSize, hitOffset);
  o->AddComponent<PlaySoundEffect>()->objectSound = Clip(sound);
  o->AddComponent<engine::Animator>(style);
  RetireBehind(*o);
  return o;
}

std::unique_ptr<GameObject> Hammer() {
  return Standing("pfHammer", tags::Hammer, "hammer", {1.2f, 2.6f}, kBottom, {0.9f, 2.4f}, {0, 1.2f}, "hammer",
                  AnimatorStyle::Swing);
}
std::unique_ptr<GameObject> Tree1() {
  return Standing("pfTree1", tags::Tree, "tree1", {1.6f, 2.2f}, kBottom, {1.1f, 2.0f}, {0, 1.0f}, "tree",
                  AnimatorStyle::None);
}
std::unique_ptr<GameObject> Tree2() {
  return Standing("pfTree2", tags::Tree, "tree2", {2.0f, 3.0f}, kBottom, {1.3f, 2.8f}, {0, 1.4f}, "tree",
                  AnimatorStyle::None);
}
std::unique_ptr<GameObject> LaserUp() {
  return Standing("pfLaserUp", tags::LaserUp, "laser_up", {0.8f, 3.0f}, kBottom, {0.4f, 2.9f}, {0, 1.45f}, "laser",
                  AnimatorStyle::Blink);
}
// Hangs from the floating tile above it: its position is the top of the beam.
std::unique_ptr<GameObject> LaserDown() {
  return Standing("pfLaserDown", tags::LaserDown, "laser_down", {0.8f, 3.0f}, {0.5f, 1.0f}, {0.4f, 2.9f},
                  {0, -1.45f}, "laser", AnimatorStyle::Blink);
}
std::unique_ptr<GameObject> Ring() {
  auto o = Standing("pfRing", tags::Ring, "ring", {1.6f, 1.6f}, kBottom, {1.2f, 1.2f}, {0, 0.8f}, "ring",
                    AnimatorStyle::Spin);
  return o;
}

std::unique_ptr<GameObject> FireBall() {
  auto o = Make("pfFireBall", tags::FireBall, kLayerItems);
  Sprite(*o, "fireball", {1.0f, 1.0f}, {0.5f, 0.5f}, 5);
  TriggerCircle(*o, 0.4f, {0, 0});
  Flyer(*o);
  o->AddComponent<EnemyMovement>()->soundFireBall = Clip("fireball");
  RetireBehind(*o);
  return o;
}

std::unique_ptr<GameObject> AirBullet() {
  auto o = Make("pfAirBullet", tags::AirBullet, kLayerItems);
  // Drawn larger than its hit box, so it reads at a glance on a phone.
  Sprite(*o, "air_bullet", {1.6f, 0.66f}, {0.5f, 0.5f}, 5);
  TriggerBox(*o, {1.0f, 0.4f}, {0, 0});
  Flyer(*o);
  o->AddComponent<EnemyMovement>()->soundFireBall = Clip("airbullet");
  RetireBehind(*o);
  return o;
}

std::unique_ptr<GameObject> Bullet() {
  auto o = Make("pfBullet", tags::Bullet, kLayerItems);
  // Drawn well beyond its small hit circle: a crow's shot must be seen coming.
  Sprite(*o, "bullet", {0.9f, 0.52f}, {0.5f, 0.5f}, 6);
  TriggerCircle(*o, 0.2f, {0, 0});
  Flyer(*o);
  o->AddComponent<BulletShot>();
  RetireBehind(*o);
  return o;
}

}  // namespace

void RegisterTemplates() {
  // Effects first: pickups take them as their burst.
  Register("pfExplosion", [] {
    return Burst("pfExplosion", "explosion", 28, 0.9f, 6, {1, 0.9f, 0.5f, 1}, {0.9f, 0.3f, 0.1f, 0}, 0.5f);
  });
  Register("pfSparkle", [] {
    return Burst("pfSparkle", "sparkle", 10, 0.5f, 3, {1, 0.95f, 0.4f, 1}, {1, 0.8f, 0.2f, 0}, 0.3f);
  });
  Register("pfFeathers", [] {
    return Burst("pfFeathers", "explosion", 12, 0.6f, 3, {0.9f, 0.9f, 0.95f, 1}, {0.6f, 0.6f, 0.7f, 0}, 0.3f);
  });
  Register("Platform9x1", GroundTile);
  Register("pfFloatTile", FloatTile);
  Register("pfBG21", [] { return BackgroundPiece("pfBG21", "bg21"); });
  Register("pfBG22", [] { return BackgroundPiece("pfBG22", "bg22"); });
  Register("pfBG23", [] { return BackgroundPiece("pfBG23", "bg23"); });
  Register("pfBalloon1", [] { return Balloon("pfBalloon1", "balloon1"); });
  Register("pfBalloon2", [] { return Balloon("pfBalloon2", "balloon2"); });
  Register("pfBalloon3", [] { return Balloon("pfBalloon3", "balloon3"); });
  Register("pfBalloon4", [] { return Balloon("pfBalloon4", "balloon4"); });
  Register("pfBalloon5", [] { return Balloon("pfBalloon5", "balloon5"); });
  Register("pfCoin", Coin);
  Register("pfCoinTree", CoinTree);
  Register("pfCoinAnimation", CoinAnimation);
  Register("pfCrowIdle", [] { return Crow("pfCrowIdle", tags::CrowIdle, "crow_idle", {1.3f, 1.1f}, AnimatorStyle::Bob); });
  Register("pfCrowFly", [] { return Crow("pfCrowFly", tags::CrowFly, "crow_fly", {1.5f, 1.0f}, AnimatorStyle::Flap); });
  Register("pfBirdIdle", BirdIdle);
  Register("pfHammer", Hammer);
  Register("pfTree1", Tree1);
  Register("pfTree2", Tree2);
  Register("pfLaserUp", LaserUp);
  Register("pfLaserDown", LaserDown);
  Register("pfRing", Ring);
  Register("pfFireBall", FireBall);
  Register("pfAirBullet", AirBullet);
  Register("pfBullet", Bullet);
}

}  // namespace content
