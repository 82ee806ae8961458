#include "level/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "actors/LaunchBullet.h"
#include "actors/PlayerMovement.h"
#include "core/CameraPoints.h"
#include "core/ConfigLevel.h"
#include "core/GameState.h"
#include "core/ObjectPooler.h"
#include "core/Tags.h"
#include "core/ZoneSpeed.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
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
constexpr std::string_view kCoinTags[] = {tags::Coin, tags::CoinTree, tags::CrowIdle, tags::CrowFly, tags::BirdIdle};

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
// Clearance is weighed up to this much (see the score in Update): a hazard further away than
// that changes no decision.
constexpr float kFarGap = 0.6f;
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
  auto standing = [](const Box& b) { return b.velocity.x == 0 && b.velocity.y == 0 && b.appearsAt <= 0; };
  const auto moving = std::stable_partition(world.hazards.begin(), world.hazards.end(), standing);
  std::sort(world.hazards.begin(), moving, [](const Box& a, const Box& b) { return a.min.x < b.min.x; });
  world.standingHazards = static_cast<size_t>(moving - world.hazards.begin());
  for (std::string_view tag : kCoinTags) {
    scene->FindGameObjectsWithTag(tag, found);
    for (GameObject* o : found) {
      Box b;
      if (ColliderBox(*o, b.min, b.max) && near(b.min, b.max, {})) world.coins.push_back(b);
    }
  }
  std::sort(world.coins.begin(), world.coins.end(), [](const Box& a, const Box& b) { return a.min.x < b.min.x; });
  scene->FindGameObjectsWithTag(tags::FloatTile, found);
  for (GameObject* o : found) {
    Vector2 min, max;
    if (ColliderBox(*o, min, max) && max.x > px - 3 && min.x < px + lookAhead) world.platforms.push_back({min.x, max.x, min.y, max.y});
  }
}

void AutoPlayer::LookAtComingShots(World& world) const {
  // Shots the crows will fire once they come into range of the camera's bullet point, shaped
  // like the pool's bullet and leaving from the crow's muzzle.
  engine::Scene* scene = gameObject()->scene();
  GameObject* bulletPoint = scene->Find(CameraPoints::kBulletPoint);
  const GameObject* bullet = ObjectPooler::SharedInstance ? ObjectPooler::SharedInstance->pfBullet : nullptr;
  Vector2 shotMin, shotMax;  // the bullet's box around its own position
  if (!bulletPoint || !bullet || !ColliderBox(*bullet, shotMin, shotMax)) return;
  const Vector2 bulletAt = bullet->transform.position().xy();
  shotMin = shotMin - bulletAt;
  shotMax = shotMax - bulletAt;
  // The bullet point moves with the character at its running speed.
  const float cameraSpeed = CharacterBody().runSpeed;
  std::vector<GameObject*>& found = found_;
  for (std::string_view tag : {tags::CrowIdle, tags::CrowFly}) {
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

bool AutoPlayer::HitsHazard(const World& world, const Body& body, Vector2 p, float t, size_t& next, Outcome& out) const {
  const auto& hazards = world.hazards;
  const size_t standing = body.runSpeed >= 0 ? world.standingHazards : 0;
  const float reach = body.radius + std::max(kFarGap, margin);
  while (next < standing && hazards[next].max.x < p.x - reach) ++next;
  for (size_t i = next; i < standing && hazards[i].min.x <= p.x + reach; ++i) {
    const float gap = GapToBox(p, hazards[i].min, hazards[i].max) - body.radius;
    out.clearance = std::min(out.clearance, gap);
    if (gap < margin) return true;
  }
  for (size_t i = standing; i < hazards.size(); ++i) {
    const Box& h = hazards[i];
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

void AutoPlayer::CollectCoins(const World& world, const Body& body, Vector2 p, std::vector<char>& taken, size_t& next,
                              Outcome& out) {
  const auto& coins = world.coins;
  if (body.runSpeed >= 0)
    while (next < coins.size() && coins[next].max.x < p.x - body.radius) ++next;
  for (size_t i = body.runSpeed >= 0 ? next : 0; i < coins.size(); ++i) {
    if (body.runSpeed >= 0 && coins[i].min.x > p.x + body.radius) break;  // this one and the rest are ahead
    if (!taken[i] && CircleHitsBox(p, body.radius, coins[i].min, coins[i].max)) {
      taken[i] = 1;
      ++out.coins;
    }
  }
}

AutoPlayer::Outcome AutoPlayer::Simulate(const World& world, const Body& body, Vector2 start, float vy, bool grounded,
                                         bool doubleJumpSpent, const Plan& plan) const {
  Run run;
  run.p = start;
  run.vy = vy;
  run.spent = doubleJumpSpent;
  run.groundedBefore = grounded;
  taken_.assign(world.coins.size(), 0);
  return Continue(world, body, run, 0, plan, taken_, nullptr);
}

void AutoPlayer::SimulatePrefix(const World& world, const Body& body, const Run& start, const Plan& base,
                                Prefix& prefix) const {
  prefix.at.clear();
  prefix.takenAt.assign(world.coins.size(), kHorizon);
  prefix.hitStep = -1;
  taken_.assign(world.coins.size(), 0);
  prefix.hit = Continue(world, body, start, 0, base, taken_, &prefix);
}

AutoPlayer::Outcome AutoPlayer::SimulateAfter(const World& world, const Body& body, const Prefix& prefix,
                                              const Plan& plan, int parts) const {
  const int k = parts;
  // Hit before it parts from the prefix: the same hit.
  if (prefix.hitStep >= 0 && prefix.hitStep < k) return prefix.hit;
  taken_.resize(world.coins.size());
  for (size_t i = 0; i < taken_.size(); ++i) taken_[i] = prefix.takenAt[i] < k;
  return Continue(world, body, prefix.at[static_cast<size_t>(k)], k, plan, taken_, nullptr);
}

AutoPlayer::Outcome AutoPlayer::Continue(const World& world, const Body& body, Run run, int step, const Plan& plan,
                                         std::vector<char>& taken, Prefix* prefix) const {
  Vector2& p = run.p;
  float& vy = run.vy;
  Outcome& out = run.out;
  auto hit = [&](float t) {
    out.safe = false;
    out.hitTime = t;
    if (prefix) prefix->hitStep = step;
    return out;
  };
  // Carrying on to the horizon, a prefix never ends on a landing.
  const int lastTap = prefix ? kHorizon : std::max(plan.firstTap, plan.secondTap);
  for (; step < kHorizon; ++step) {
    if (prefix) prefix->at.push_back(run);
    const float t = static_cast<float>(step) * engine::Time::fixedDeltaTime();
    const float height = p.y - SupportBelow(world, body, p.x, p.y);
    // The ground test of the game: a ray down from the character's centre.
    const bool grounded = height < body.groundRay;
    if (step == plan.firstTap || step == plan.secondTap) {
      // The game decides between a jump and a double jump from where the character was a frame
      // before the step; a tap that lands right on the edge of the ground test could go either
      // way, so such a plan is not trusted.
      if (grounded != run.groundedBefore) return hit(t);
      if (grounded) {
        vy = body.jumpSpeed;
        run.spent = false;
      } else if (!run.spent) {
        vy = body.jumpSpeed;
        run.spent = true;
      }
    }
    // Back on its feet after every planned tap: what comes next is the next look's business, as
    // long as it did not land right in front of something it can no longer jump over.
    if (run.airborne && step > lastTap && height < body.radius + kContactSlack)
      return TrappedOnLanding(world, body, p, t) ? hit(t + kLandingTrapDelay) : out;
    if (height > body.radius + kAirborneHeight) run.airborne = true;
    run.groundedBefore = grounded;
    Step(world, body, p, vy);
    if (HitsHazard(world, body, p, t, run.nextHazard, out)) return hit(t);
    const int before = out.coins;
    CollectCoins(world, body, p, taken, run.nextCoin, out);
    if (prefix && out.coins != before)
      for (size_t i = 0; i < taken.size(); ++i)
        if (taken[i] && prefix->takenAt[i] == kHorizon) prefix->takenAt[i] = step;
  }
  if (prefix) prefix->at.push_back(run);
  return out;
}

namespace {
// Presses a board's button by its object's name, as the tester's --press would.
void PressNextFrame(engine::Scene& scene, const engine::Button* button) {
  if (button) engine::Canvas::PressNextFrame(scene, button->gameObject()->name());
}
}  // namespace

bool AutoPlayer::AnswerBoards() {
  if (!menu) return false;
  const PlayState s = GameState::GameStateInstance->currentState;
  engine::Scene& scene = *gameObject()->scene();
  // Offered a continue, the computer takes it, as a keen player would.
  if (s == PlayState::Continue && menu->continueBoard && menu->continueBoard->activeInHierarchy()) {
    PressNextFrame(scene, menu->continueButton);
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
  if (now - boardSince_ >= kEndBoardSeconds - 1e-6) PressNextFrame(scene, won ? menu->winnerHomeButton : menu->pgHomeButton);
  return true;
}

bool AutoPlayer::DelayedTap() {
  if (tapDueAt_ < 0) return false;
  if (engine::Time::timeAsDouble() < tapDueAt_ - 1e-9) return true;
  tapDueAt_ = -1;
  engine::Input::InjectTap();
  return true;
}

void AutoPlayer::Update() {
  if (!player || !GameState::GameStateInstance) return;
  if (AnswerBoards()) return;
  if (GameState::GameStateInstance->currentState != PlayState::Play) {
    tapDueAt_ = -1;  // a tap meant for a run that has stopped (a hit, a pause) is not made
    return;
  }
  if (DelayedTap()) return;
  auto* move = player->GetComponent<PlayerMovement>();
  auto* rb = player->GetComponent<engine::Rigidbody2D>();
  if (!move || !rb || move->jumpTouched || move->TapWaiting()) return;  // a tap is still on its way

  Look(world_);
  const engine::Vector3 at = player->transform.position();
  const Vector2 start{at.x, at.y};
  const float vy = rb->velocity().y;
  const bool grounded = move->IsGrounded();
  const Body body = CharacterBody();  // once a frame: every plan moves the same body
  auto run = [&](const Plan& plan) { return Simulate(world_, body, start, vy, grounded, move->doubleJumped, plan); };

  // Carrying on without a tap is the plan to beat; only a clearly better one makes the bot tap.
  const Outcome waiting = run({});
  if (waiting.safe && waiting.clearance > kComfortableClearance && world_.coins.empty()) return;
  Outcome best = waiting;
  bool tapNow = false;
  auto score = [](const Outcome& o) {
    return o.safe ? 100.0f + std::min(o.clearance, kFarGap) * 10 + static_cast<float>(o.coins) * 0.5f : o.hitTime;
  };
  auto weigh = [&](const Outcome& o, bool startsNow) {
    if (score(o) > score(best) + 0.01f) {
      best = o;
      tapNow = startsNow;
    }
  };
  auto consider = [&](const Plan& plan, bool startsNow) { weigh(run(plan), startsNow); };
  // Tapping later (the bot looks again next frame), tapping now, and tapping now and again.
  Run now;
  now.p = start;
  now.vy = vy;
  now.spent = move->doubleJumped;
  now.groundedBefore = grounded;
  SimulatePrefix(world_, body, now, {}, prefix_);
  for (int wait = 3; wait <= 60; wait += 3) {
    const Plan later{kTapDelaySteps + wait, -1};
    weigh(SimulateAfter(world_, body, prefix_, later, later.firstTap), false);
  }
  consider({kTapDelaySteps, -1}, true);
  if (grounded) {
    SimulatePrefix(world_, body, now, {kTapDelaySteps, -1}, prefix_);
    for (int second = 8; second <= 44; second += 3) {
      const Plan twice{kTapDelaySteps, kTapDelaySteps + second};
      weigh(SimulateAfter(world_, body, prefix_, twice, twice.secondTap), true);
    }
  }
  // With no safe way found yet, a tap made now only helps when the hit is close.
  if (!tapNow || !(best.safe || best.hitTime > waiting.hitTime + kWorthwhileDelaySeconds || waiting.hitTime < kCloseHitSeconds))
    return;
  if (tapErrorMs <= 0) {
    engine::Input::InjectTap();
    return;
  }
  // From the generator's bits, not a standard distribution: the same delays on every platform.
  const double unit = static_cast<double>(tapRandom_() >> 11) * 0x1.0p-53;  // 0 <= unit < 1
  tapDueAt_ = engine::Time::timeAsDouble() + unit * tapErrorMs / 1000.0;
  DelayedTap();  // one that is due this very frame is made now
}
