#include "level/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "actors/LaunchBullet.h"
#include "actors/PlayerMovement.h"
#include "core/ConfigLevel.h"
#include "core/GameState.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "level/MenuGame.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kHorizon = 110;      // physics steps simulated: 2.2 s, past the landing of a double jump
constexpr int kTapDelaySteps = 2;  // a tap made now reaches the physics about two steps later
constexpr const char* kHazardTags[] = {"AirBullet", "Bullet", "FireBall", "Hammer", "Tree", "LaserUp", "LaserDown", "Ring"};
constexpr const char* kCoinTags[] = {"Coin", "CoinTree", "CrowIdle", "CrowFly", "BirdIdle"};

// The world box of an object's collider, or false when it has none.
bool ColliderBox(const GameObject& o, Vector2& min, Vector2& max) {
  const engine::Vector3 p = o.transform.position();
  const engine::Vector3 s = o.transform.lossyScale();
  if (auto* box = o.GetComponent<engine::BoxCollider2D>()) {
    const Vector2 c{p.x + box->offset.x * s.x, p.y + box->offset.y * s.y};
    const Vector2 h{box->size.x * std::abs(s.x) / 2, box->size.y * std::abs(s.y) / 2};
    min = c - h;
    max = c + h;
    return true;
  }
  if (auto* circle = o.GetComponent<engine::CircleCollider2D>()) {
    const Vector2 c{p.x + circle->offset.x * s.x, p.y + circle->offset.y * s.y};
    const float r = circle->radius * std::max(std::abs(s.x), std::abs(s.y));
    min = {c.x - r, c.y - r};
    max = {c.x + r, c.y + r};
    return true;
  }
  return false;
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
    // Things flying towards the character are looked at from further away.
    const float reach = lookAhead + std::max(0.0f, -v.x) * 1.4f;
    return max.x > px - 2 && min.x < px + reach;
  };
  for (const char* tag : kHazardTags) {
    scene->FindGameObjectsWithTag(tag, found);
    for (GameObject* o : found) {
      Box b;
      if (!ColliderBox(*o, b.min, b.max)) continue;
      if (auto* rb = o->GetComponent<engine::Rigidbody2D>()) b.velocity = rb->velocity();
      if (near(b.min, b.max, b.velocity)) world.hazards.push_back(b);
    }
  }
  // Shots the crows will fire once they come into range of the camera's bullet point.
  GameObject* camera = scene->FindWithTag("MainCamera");
  GameObject* bulletPoint = camera ? camera->GetChild(0) : nullptr;
  for (const char* tag : {"CrowIdle", "CrowFly"}) {
    scene->FindGameObjectsWithTag(tag, found);
    for (GameObject* o : found) {
      auto* launcher = o->GetComponent<LaunchBullet>();
      if (!launcher || !bulletPoint || !launcher->allowBullet || launcher->shotFired) continue;
      const engine::Vector3 at = o->transform.position();
      const float rangeX = bulletPoint->transform.position().x - static_cast<float>(ConfigLevel::ConfigInstance->gapToBulletStartPoint);
      // The camera, and so the bullet point, moves with the character at its running speed.
      const float wait = std::max(0.0f, (at.x - rangeX) / 10.0f);
      Box shot;
      shot.min = {at.x - 2 - 0.25f, at.y + 1 - 0.25f};
      shot.max = {at.x - 2 + 0.25f, at.y + 1 + 0.25f};
      shot.velocity = {static_cast<float>(launcher->bulletSpeed * launcher->bulletDirection), 0};
      shot.appearsAt = wait;
      // Where it will have been by the time it appears is where the box starts moving from.
      shot.min = shot.min - shot.velocity * wait;
      shot.max = shot.max - shot.velocity * wait;
      world.hazards.push_back(shot);
    }
  }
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

AutoPlayer::Outcome AutoPlayer::Simulate(const World& world, Vector2 start, float vy, bool grounded,
                                         bool doubleJumpSpent, const Plan& plan) const {
  const auto* move = player->GetComponent<PlayerMovement>();
  const auto* rb = player->GetComponent<engine::Rigidbody2D>();
  const float g = engine::Physics2D::gravity.y * (rb ? rb->gravityScale : 1.0f);
  const float vx = move->moveSpeed.x * move->moveDirection.x;
  const float jumpSpeed = move->jumpForce / (rb ? rb->mass : 1.0f);
  const float radius = 0.5f;
  const float dt = engine::Time::fixedDeltaTime();  // one physics step
  Vector2 p = start;
  bool spent = doubleJumpSpent;
  Outcome out;
  std::vector<char>& taken = taken_;
  taken.assign(world.coins.size(), 0);
  auto supportBelow = [&](float x, float y) {
    float top = world.groundTop;
    for (const Platform& f : world.platforms)
      if (x > f.left - 0.2f && x < f.right + 0.2f && f.top <= y - radius + 0.05f) top = std::max(top, f.top);
    return top;
  };
  bool groundedBefore = grounded;
  bool airborne = false;
  const int lastTap = std::max(plan.firstTap, plan.secondTap);
  for (int step = 0; step < kHorizon; ++step) {
    const float t = static_cast<float>(step) * dt;
    // The ground test of the game: a two-unit ray down from the character's centre.
    grounded = p.y - supportBelow(p.x, p.y) < move->distanceRay;
    if (step == plan.firstTap || step == plan.secondTap) {
      // The game decides between a jump and a double jump from where the character was a frame
      // before the step; a tap that lands right on the edge of the ground test could go either
      // way, so such a plan is not trusted.
      if (grounded != groundedBefore) {
        out.safe = false;
        out.hitTime = t;
        return out;
      }
      if (grounded) {
        vy = jumpSpeed;
        spent = false;
      } else if (!spent) {
        vy = jumpSpeed;
        spent = true;
      }
    }
    // Back on its feet after every planned tap: what comes next is the next look's business, as
    // long as it did not land right in front of something it can no longer jump over.
    if (airborne && step > lastTap && p.y - supportBelow(p.x, p.y) < radius + 0.05f) {
      for (const Box& h : world.hazards) {
        const Vector2 move2 = h.velocity * t;
        if (t >= h.appearsAt && h.min.x + move2.x < p.x + radius + 1.8f && h.max.x + move2.x > p.x - radius &&
            h.min.y < p.y + radius) {
          out.safe = false;
          out.hitTime = t + 0.15f;
          return out;
        }
      }
      return out;
    }
    if (p.y - supportBelow(p.x, p.y) > radius + 0.3f) airborne = true;
    groundedBefore = grounded;
    vy += g * dt;
    p.x += vx * dt;
    p.y += vy * dt;
    const float floor = supportBelow(p.x, p.y + (vy < 0 ? -vy * dt : 0));
    if (p.y - radius < floor) {
      p.y = floor + radius;
      vy = 0;
    }
    for (const Platform& f : world.platforms) {
      // A floating tile met from below stops the rise.
      if (vy > 0 && p.x > f.left - radius && p.x < f.right + radius && p.y + radius > f.bottom && p.y < f.bottom) {
        p.y = f.bottom - radius;
        vy = 0;
      }
    }
    for (const Box& h : world.hazards) {
      if (t < h.appearsAt) continue;
      const Vector2 move2 = h.velocity * t;
      const float gap = GapToBox(p, h.min + move2, h.max + move2) - radius;
      out.clearance = std::min(out.clearance, gap);
      if (gap < margin) {
        out.safe = false;
        out.hitTime = t;
        return out;
      }
    }
    for (size_t i = 0; i < world.coins.size(); ++i)
      if (!taken[i] && CircleHitsBox(p, radius, world.coins[i].min, world.coins[i].max)) {
        taken[i] = 1;
        ++out.coins;
      }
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
  if (waiting.safe && waiting.clearance > 0.4f && world_.coins.empty()) return;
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
  if (tapNow && (best.safe || best.hitTime > waiting.hitTime + 0.2f || waiting.hitTime < 0.3f)) engine::Input::InjectTap();
}
