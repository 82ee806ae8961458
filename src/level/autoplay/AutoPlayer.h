#pragma once
// The computer player of --autoplay: each frame it looks ahead at the hazards, shots (also the
// ones crows are about to fire), floating tiles and coins in front of the character, tries a
// handful of tap plans in a quick simulation of the character's arc, and taps, through the same
// input path as a person, when the safest plan says so.
#include <cstdint>
#include <random>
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
  // A person's timing error (--autoplay-error): each tap decided on reaches the game a uniformly
  // random 0..tapErrorMs later. The delays come from the bot's own generator, so the game's
  // shared random numbers, and with them the level's items, stay those of the seed.
  int tapErrorMs = 0;
  void SeedTapError(uint64_t seed) { tapRandom_.seed(seed); }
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
    // Hazards that stand still come first, in order of their left edge; then the moving ones.
    std::vector<Box> hazards, coins;
    size_t standingHazards = 0;
    std::vector<Platform> platforms;
    float groundTop = -0.5f;
  };
  struct Outcome {
    bool safe = true;
    float hitTime = 1e9f;
    float clearance = 1e9f;  // the closest the character came to a hazard
    int coins = 0;
  };
  // How the character moves, read from its own components.
  struct Body {
    float gravity;     // vertical acceleration, the body's gravity scale included
    float runSpeed;    // along x
    float jumpSpeed;   // upward speed a jump gives
    float radius;      // of its collider
    float groundRay;   // length of the ground test below its centre
  };
  Body CharacterBody() const;

  // The character's arc under a plan, tested against the world (public for tests). The world's
  // coins are in order of their left edge (Look sorts them).
  Outcome Simulate(const World& world, const Body& body, engine::Vector2 start, float vy, bool grounded,
                   bool doubleJumpSpent, const Plan& plan) const;

  // Where a simulated run stands at the start of a step.
  struct Run {
    engine::Vector2 p;
    float vy = 0;
    bool spent = false, groundedBefore = false, airborne = false;
    size_t nextCoin = 0, nextHazard = 0;
    Outcome out;
  };
  // Plans that differ only from some step on move alike until then: every plan that waits for
  // its first tap moves as carrying on without one does, every double jump as the single jump
  // does until its second tap. That shared start is simulated once a frame, its state kept at
  // every step, and each plan goes on from the step where it parts from it.
  struct Prefix {
    std::vector<Run> at;        // at[k]: the state at the start of step k
    std::vector<int> takenAt;   // the step each coin was taken in (kHorizon: not taken)
    int hitStep = -1;           // the step it ran into a hazard, -1 if it did not
    Outcome hit;
  };
  // Runs steps from `step` on under `plan`, the taken coins in `taken`. With `prefix`, no
  // landing ends the run, and the state of every step is kept in it.
  Outcome Continue(const World& world, const Body& body, Run run, int step, const Plan& plan, std::vector<char>& taken,
                   Prefix* prefix) const;
  // The shared start: `base`'s taps, and no end on landing.
  void SimulatePrefix(const World& world, const Body& body, const Run& start, const Plan& base, Prefix& prefix) const;
  // The same as Simulate for `plan`, which moves as the prefix's until step `parts`.
  Outcome SimulateAfter(const World& world, const Body& body, const Prefix& prefix, const Plan& plan, int parts) const;

 private:

  // The top of the ground or of the floating tile the character at (x, y) stands or falls on.
  static float SupportBelow(const World& world, const Body& body, float x, float y);
  // One physics step of the simulated character: gravity, the run, landing, and the underside
  // of a floating tile stopping a rise.
  static void Step(const World& world, const Body& body, engine::Vector2& p, float& vy);
  // Whether the character at `p` at time `t` is within `margin` of a hazard; the closest gap
  // so far is kept in `out`.
  // Standing hazards further than kFarGap from the character cannot change a decision (clearance
  // counts up to that much), so only those near it are looked at: `next` is the first standing
  // hazard not yet left behind, moved on as it runs.
  bool HitsHazard(const World& world, const Body& body, engine::Vector2 p, float t, size_t& next, Outcome& out) const;
  // Whether, landed at `p` at time `t`, a hazard is already too close in front to jump over.
  static bool TrappedOnLanding(const World& world, const Body& body, engine::Vector2 p, float t);
  // Counts the coins the character at `p` touches. It only runs right, so coins behind it are
  // passed for good: `next` is the first coin not yet behind it, moved on as it runs.
  static void CollectCoins(const World& world, const Body& body, engine::Vector2 p, std::vector<char>& taken,
                           size_t& next, Outcome& out);
  void Look(World& world) const;
  void LookAtComingShots(World& world) const;
  // Takes a continue offered, and leaves an end board by its home button: each through the
  // same path as a person's press. True when a board is up (nothing else to do this frame).
  bool AnswerBoards();
  // Whether a tap decided on earlier is still on its way: true while it is (nothing new is
  // decided meanwhile, as a person who has chosen to jump waits for the jump).
  bool DelayedTap();
  double boardSince_ = -1;  // game time the end board was first seen up, -1 while none is
  World world_;             // reused each frame, like the two scratch lists below
  mutable std::vector<engine::GameObject*> found_;
  mutable std::vector<char> taken_;
  mutable Prefix prefix_;
  std::mt19937_64 tapRandom_;
  double tapDueAt_ = -1;  // game time the delayed tap reaches the game, -1 while none is waiting
};
