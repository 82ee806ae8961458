#include "level/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "actors/LaunchBullet.h"
#include "actors/PlayerMovement.h"
#include "core/CameraPoints.h"
#include "core/ConfigLevel.h"
#include "core/GameState.h"
#include "core/ObjectPooler.h"
#include "core/ZoneSpeed.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "level/MenuGame.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kHorizon = 110;      // physics steps simulated: 2.2 s, past the landing of a double jump
constexpr int kTapDelaySteps = 2;  // a tap made now reaches the physics about two steps later
constexpr const char* kCoinTags[] = {"Coin", "CoinTree", "CrowIdle", "CrowFly", "BirdIdle"};

// Things flying towards the character are looked at from further away: as far as they come in
// this many seconds.
constexpr float kOncomingLookSeconds = 1.4f;
// Slack when telling standing from falling, and how far past a floating tile's edge it still
// carries the character.
constexpr float kContactSlack = 0.05f;
constexpr float kTileEdgeSlack = 0.2f;
// Higher than this above its support, the character counts as airborne.
constexpr float kAirborneHeight = 0.3f;
// Landed after its last planned tap, the character needs this much room in front (beyond its
// radius) to jump again; a hazard closer than that is a hit a little later.
constexpr float kLandingRoom = 1.8f;
constexpr float kLandingTrapDelay = 0.15f;
// Deciding: waiting is good enough with this much clearance and no coins to fetch; a tap that
// finds no safe plan is still made when the hit is this close, or when it puts the hit off by
// at least this long.
constexpr float kComfortableClearance = 0.4f;
constexpr float kCloseHitSeconds = 0.3f;
constexpr float kWorthwhileDelaySeconds = 0.2f;

// The world box of an object's collider, or false when it has none.
bool ColliderBox(const GameObject& o, Vector2& min, Vector2& max) {
  const auto* collider = o.GetComponent<engine::Collider2D>();
  if (!collider) return false;
  collider->WorldBounds(min, max);
  return true;
}

// Distance from a point to a box (0 inside it).
float GapToBox(Vector2 c, Vector2 min, Vector2 max) {
  const float dx = std::clamp(c.x, min.x, max.x) - c.x;
  const float dy = std::clamp(c.y, min.y, max.y) - c.y;
  return std::sqrt(dx * dx + dy * dy);
}

bool CircleHitsBox(Vector2 c, float r, Vector2 min, Vector2 max) { return GapToBox(c, min, max) < r; }

}  // namespace

void AutoPlayer::Look(World& world) const {
  world.hazards.clear();
  world.coins.clear();
  world.platforms.clear();
  engine::Scene* scene = gameObject()->scene();
  const float px = player->transform.position().x;
  std::vector<GameObject*>& found = found_;
  auto near = [&](Vector2 min, Vector2 max, Vector2 v) {
    const float reach = lookAhead + std::max(0.0f, -v.x) * kOncomingLookSeconds;
    return max.x > px - 2 && min.x < px + reach;
  };
  for (std::string_view tag : GameState::kEnemyTagNames) {
    scene->FindGameObjectsWithTag(tag, found);
    for (GameObject* o : found) {
      Box b;
      if (!ColliderBox(*o, b.min, b.max)) continue;
      if (auto* rb = o->GetComponent<engine::Rigidbody2D>()) b.velocity = rb->velocity();
      if (near(b.min, b.max, b.velocity)) world.hazards.push_back(b);
    }
  }
  LookAtComingShots(world);
  for (const char* tag : kCoinTags) {
    scene->FindGameObjectsWithTag(tag, found);
    for (GameObject* o : found) {
      Box b;
      if (ColliderBox(*o, b.min, b.max) && near(b.min, b.max, {})) world.coins.push_back(b);
    }
  }
  scene->FindGameObjectsWithTag("FloatTile", found);
  for (GameObject* o : found) {
    Vector2 min, max;
    if (ColliderBox(*o, min, max) && max.x > px - 3 && min.x < px + lookAhead) world.platforms.push_back({min.x, max.x, min.y, max.y});
  }
}

void AutoPlayer::LookAtComingShots(World& world) const {
  // Shots the crows will fire once they come into range of the camera's bullet point, shaped
  // like the pool's bullet and leaving from the crow's muzzle.
  engine::Scene* scene = gameObject()->scene();
  GameObject* camera = scene->FindWithTag("MainCamera");
  GameObject* bulletPoint = camera ? camera->FindChild(CameraPoints::kBulletPoint) : nullptr;
  const GameObject* bullet = ObjectPooler::SharedInstance ? ObjectPooler::SharedInstance->pfBullet : nullptr;
  Vector2 shotMin, shotMax;  // the bullet's box around its own position
  if (!bulletPoint || !bullet || !ColliderBox(*bullet, shotMin, shotMax)) return;
  const Vector2 bulletAt = bullet->transform.position().xy();
  shotMin = shotMin - bulletAt;
  shotMax = shotMax - bulletAt;
  // The camera, and so the bullet point, moves with the character at its running speed.
  const float cameraSpeed = CharacterBody().runSpeed;
  std::vector<GameObject*>& found = found_;
  for (const char* tag : {"CrowIdle", "CrowFly"}) {
    scene->FindGameObjectsWithTag(tag, found);
    for (GameObject* o : found) {
      auto* launcher = o->GetComponent<LaunchBullet>();
      if (!launcher || !launcher->allowBullet || launcher->shotFired) continue;
      const engine::Vector3 at = o->transform.position();
      const float rangeX = bulletPoint->transform.position().x - static_cast<float>(ConfigLevel::ConfigInstance->gapToBulletStartPoint);
      const float wait = cameraSpeed > 0 ? std::max(0.0f, (at.x - rangeX) / cameraSpeed) : 0;
      const Vector2 muzzle = (at + LaunchBullet::kMuzzleOffset).xy();
      Box shot;
      shot.velocity = {ZoneSpeed(launcher->bulletSpeed, launcher->bulletDirection), 0};
      shot.appearsAt = wait;
      // Where it will have been by the time it appears is where the box starts moving from.
      shot.min = muzzle + shotMin - shot.velocity * wait;
      shot.max = muzzle + shotMax - shot.velocity * wait;
      world.hazards.push_back(shot);
    }
  }
}

AutoPlayer::Body AutoPlayer::CharacterBody() const {
  const auto* move = player->GetComponent<PlayerMovement>();
  const auto* rb = player->GetComponent<engine::Rigidbody2D>();
  Body body{};
  body.gravity = engine::Physics2D::gravity.y * (rb ? rb->gravityScale : 1.0f);
  body.runSpeed = move->moveSpeed.x * move->moveDirection.x;
  body.jumpSpeed = move->jumpForce / (rb ? rb->mass : 1.0f);
  Vector2 min, max;
  body.radius = ColliderBox(*player, min, max) ? (max.x - min.x) / 2 : 0.5f;
  body.groundRay = move->distanceRay;
  return body;
}

float AutoPlayer::SupportBelow(const World& world, const Body& body, float x, float y) {
  float top = world.groundTop;
  for (const Platform& f : world.platforms)
    if (x > f.left - kTileEdgeSlack && x < f.right + kTileEdgeSlack && f.top <= y - body.radius + kContactSlack)
      top = std::max(top, f.top);
  return top;
}

void AutoPlayer::Step(const World& world, const Body& body, Vector2& p, float& vy) {
  const float dt = engine::Time::fixedDeltaTime();
  vy += body.gravity * dt;
  p.x += body.runSpeed * dt;
  p.y += vy * dt;
  const float floor = SupportBelow(world, body, p.x, p.y + (vy < 0 ? -vy * dt : 0));
  if (p.y - body.radius < floor) {
    p.y = floor + body.radius;
    vy = 0;
  }
  for (const Platform& f : world.platforms) {
    // A floating tile met from below stops the rise.
    if (vy > 0 && p.x > f.left - body.radius && p.x < f.right + body.radius && p.y + body.radius > f.bottom &&
        p.y < f.bottom) {
      p.y = f.bottom - body.radius;
      vy = 0;
    }
  }
}

bool AutoPlayer::HitsHazard(const World& world, const Body& body, Vector2 p, float t, Outcome& out) const {
  for (const Box& h : world.hazards) {
    if (t < h.appearsAt) continue;
    const Vector2 moved = h.velocity * t;
    const float gap = GapToBox(p, h.min + moved, h.max + moved) - body.radius;
    out.clearance = std::min(out.clearance, gap);
    if (gap < margin) return true;
  }
  return false;
}

bool AutoPlayer::TrappedOnLanding(const World& world, const Body& body, Vector2 p, float t) {
  for (const Box& h : world.hazards) {
    const Vector2 moved = h.velocity * t;
    if (t >= h.appearsAt && h.min.x + moved.x < p.x + body.radius + kLandingRoom && h.max.x + moved.x > p.x - body.radius &&
        h.min.y < p.y + body.radius)
      return true;
  }
  return false;
}

void AutoPlayer::CollectCoins(const World& world, const Body& body, Vector2 p, std::vector<char>& taken, Outcome& out) {
  for (size_t i = 0; i < world.coins.size(); ++i)
    if (!taken[i] && CircleHitsBox(p, body.radius, world.coins[i].min, world.coins[i].max)) {
      taken[i] = 1;
      ++out.coins;
    }
}

AutoPlayer::Outcome AutoPlayer::Simulate(const World& world, Vector2 start, float vy, bool grounded,
                                         bool doubleJumpSpent, const Plan& plan) const {
  const Body body = CharacterBody();
  Vector2 p = start;
  bool spent = doubleJumpSpent;
  Outcome out;
  std::vector<char>& taken = taken_;
  taken.assign(world.coins.size(), 0);
  auto hit = [&out](float t) {
    out.safe = false;
    out.hitTime = t;
    return out;
  };
  bool groundedBefore = grounded;
  bool airborne = false;
  const int lastTap = std::max(plan.firstTap, plan.secondTap);
  for (int step = 0; step < kHorizon; ++step) {
    const float t = static_cast<float>(step) * engine::Time::fixedDeltaTime();
    const float height = p.y - SupportBelow(world, body, p.x, p.y);
    // The ground test of the game: a ray down from the character's centre.
    grounded = height < body.groundRay;
    if (step == plan.firstTap || step == plan.secondTap) {
      // The game decides between a jump and a double jump from where the character was a frame
      // before the step; a tap that lands right on the edge of the ground test could go either
      // way, so such a plan is not trusted.
      if (grounded != groundedBefore) return hit(t);
      if (grounded) {
        vy = body.jumpSpeed;
        spent = false;
      } else if (!spent) {
        vy = body.jumpSpeed;
        spent = true;
      }
    }
    // Back on its feet after every planned tap: what comes next is the next look's business, as
    // long as it did not land right in front of something it can no longer jump over.
    if (airborne && step > lastTap && height < body.radius + kContactSlack)
      return TrappedOnLanding(world, body, p, t) ? hit(t + kLandingTrapDelay) : out;
    if (height > body.radius + kAirborneHeight) airborne = true;
    groundedBefore = grounded;
    Step(world, body, p, vy);
    if (HitsHazard(world, body, p, t, out)) return hit(t);
    CollectCoins(world, body, p, taken, out);
  }
  return out;
}

bool AutoPlayer::AnswerBoards() {
  if (!menu) return false;
  const PlayState s = GameState::GameStateInstance->currentState;
  engine::Scene& scene = *gameObject()->scene();
  // Offered a continue, the computer takes it, as a keen player would.
  if (s == PlayState::Continue && menu->continueBoard && menu->continueBoard->activeInHierarchy()) {
    engine::Canvas::PressNextFrame(scene, "continueButton");
    return true;
  }
  const bool won = s == PlayState::Winner && menu->winnerBoard && menu->winnerBoard->activeInHierarchy();
  const bool lost = (s == PlayState::GameOver || s == PlayState::LastLife) && menu->pauseGameOverBoard &&
                    menu->pauseGameOverBoard->activeInHierarchy();
  if (!won && !lost) {
    boardSince_ = -1;
    return false;
  }
  const double now = engine::Time::timeAsDouble();
  if (boardSince_ < 0) boardSince_ = now;
  if (now - boardSince_ >= kEndBoardSeconds - 1e-6) engine::Canvas::PressNextFrame(scene, won ? "winnerHomeButton" : "pgHomeButton");
  return true;
}

void AutoPlayer::Update() {
  if (!player || !GameState::GameStateInstance) return;
  if (AnswerBoards()) return;
  if (GameState::GameStateInstance->currentState != PlayState::Play) return;
  auto* move = player->GetComponent<PlayerMovement>();
  auto* rb = player->GetComponent<engine::Rigidbody2D>();
  if (!move || !rb || move->jumpTouched) return;  // a tap is still on its way

  Look(world_);
  const engine::Vector3 at = player->transform.position();
  const Vector2 start{at.x, at.y};
  const float vy = rb->velocity().y;
  const bool grounded = move->IsGrounded();
  auto run = [&](const Plan& plan) { return Simulate(world_, start, vy, grounded, move->doubleJumped, plan); };

  // Carrying on without a tap is the plan to beat; only a clearly better one makes the bot tap.
  const Outcome waiting = run({});
  if (waiting.safe && waiting.clearance > kComfortableClearance && world_.coins.empty()) return;
  Outcome best = waiting;
  bool tapNow = false;
  auto score = [](const Outcome& o) {
    return o.safe ? 100.0f + std::min(o.clearance, 0.6f) * 10 + static_cast<float>(o.coins) * 0.5f : o.hitTime;
  };
  auto consider = [&](const Plan& plan, bool startsNow) {
    const Outcome o = run(plan);
    if (score(o) > score(best) + 0.01f) {
      best = o;
      tapNow = startsNow;
    }
  };
  // Tapping later (the bot looks again next frame), tapping now, and tapping now and again.
  for (int wait = 3; wait <= 60; wait += 3) consider({kTapDelaySteps + wait, -1}, false);
  consider({kTapDelaySteps, -1}, true);
  if (grounded)
    for (int second = 8; second <= 44; second += 3) consider({kTapDelaySteps, kTapDelaySteps + second}, true);
  // With no safe way found yet, a tap made now only helps when the hit is close.
  if (tapNow && (best.safe || best.hitTime > waiting.hitTime + kWorthwhileDelaySeconds || waiting.hitTime < kCloseHitSeconds))
    engine::Input::InjectTap();
}
