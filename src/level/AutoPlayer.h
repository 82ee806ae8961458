#pragma once
// The computer player of --autoplay: each frame it looks ahead at the hazards, shots (also the
// ones crows are about to fire), floating tiles and coins in front of the character, tries a
// handful of tap plans in a quick simulation of the character's arc, and taps, through the same
// input path as a person, when the safest plan says so.
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
}
class MenuGame;

class AutoPlayer : public engine::ComponentBase<AutoPlayer> {
 public:
  engine::GameObject* player = nullptr;
  MenuGame* menu = nullptr;  // its boards are answered
  float lookAhead = 26;   // world units in front of the character that are looked at
  float margin = 0.12f;   // extra room kept from every hazard
  // How long an end board (winner, game over) stays up before the computer goes home by its
  // home button, so a watcher sees the result.
  static constexpr double kEndBoardSeconds = 1;

  int ExecutionOrder() const override { return 1000; }  // after the world has moved this frame
  void Update() override;

  struct Box {
    engine::Vector2 min, max;  // at time 0
    engine::Vector2 velocity;
    float appearsAt = 0;  // seconds from now (shots not fired yet)
  };
  struct Platform {
    float left, right, bottom, top;
  };
  struct Plan {
    int firstTap = -1;   // physics steps from now, -1 = no tap
    int secondTap = -1;  // steps from now
  };
  struct World {
    std::vector<Box> hazards, coins;
    std::vector<Platform> platforms;
    float groundTop = -0.5f;
  };
  struct Outcome {
    bool safe = true;
    float hitTime = 1e9f;
    float clearance = 1e9f;  // the closest the character came to a hazard
    int coins = 0;
  };
  // The character's arc under a plan, tested against the world (public for tests).
  Outcome Simulate(const World& world, engine::Vector2 start, float vy, bool grounded, bool doubleJumpSpent,
                   const Plan& plan) const;

 private:
  // How the character moves, read from its own components.
  struct Body {
    float gravity;     // vertical acceleration, the body's gravity scale included
    float runSpeed;    // along x
    float jumpSpeed;   // upward speed a jump gives
    float radius;      // of its collider
    float groundRay;   // length of the ground test below its centre
  };
  Body CharacterBody() const;
  // The top of the ground or of the floating tile the character at (x, y) stands or falls on.
  static float SupportBelow(const World& world, const Body& body, float x, float y);
  // One physics step of the simulated character: gravity, the run, landing, and the underside
  // of a floating tile stopping a rise.
  static void Step(const World& world, const Body& body, engine::Vector2& p, float& vy);
  // Whether the character at `p` at time `t` is within `margin` of a hazard; the closest gap
  // so far is kept in `out`.
  bool HitsHazard(const World& world, const Body& body, engine::Vector2 p, float t, Outcome& out) const;
  // Whether, landed at `p` at time `t`, a hazard is already too close in front to jump over.
  static bool TrappedOnLanding(const World& world, const Body& body, engine::Vector2 p, float t);
  static void CollectCoins(const World& world, const Body& body, engine::Vector2 p, std::vector<char>& taken,
                           Outcome& out);
  void Look(World& world) const;
  void LookAtComingShots(World& world) const;
  // Takes a continue offered, and leaves an end board by its home button: each through the
  // same path as a person's press. True when a board is up (nothing else to do this frame).
  bool AnswerBoards();
  double boardSince_ = -1;  // game time the end board was first seen up, -1 while none is
  World world_;             // reused each frame, like the two scratch lists below
  mutable std::vector<engine::GameObject*> found_;
  mutable std::vector<char> taken_;
};
