#pragma once
// One collected coin flying across the screen into the HUD coin counter. Whoever starts a
// flight takes a "CoinAnimation" object from the pool, places and shows it, then sets
// posCoinCollect to the same place and startTime to the current game time. The coin then
// flies at `speed` and hides itself (back to the pool) on arrival.
#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
}  // namespace engine

class CoinManager : public engine::ComponentBase<CoinManager> {
 public:
  float speed = 20;                   // world units per second
  engine::Vector3 posCoinCollect;     // start of the flight
  float startTime = 0;                // game time of the start, seconds
  engine::GameObject* coinCounterUI = nullptr;
  engine::Vector3 posCoinCounterUI;   // the target: the counter's place in the world this frame
  float journeyDistance = 0;
  engine::Vector3 currentPos;
  bool arrivedFinalPos = false;
  engine::Vector3 startPos;           // posCoinCollect at depth 0, for the distance

  // Arrived once the squared distance to the target is below this (within 1e-5 units).
  static constexpr float kArrivedSqrDistance = 9.9999994e-11f;

  void OnEnable() override;  // each showing is a new flight
  void Update() override;
};
