#pragma once
// The home screen's side of lives coming back by themselves: it gives back the lives that are
// due (core/LifeRefill) and shows, under the lives counter, how long the next one takes.
#include "engine/Component.h"

namespace engine {
class TextLabel;
}

class LivesTimer : public engine::ComponentBase<LivesTimer> {
 public:
  engine::TextLabel* tmLifeTimer = nullptr;  // "00:19:59"; hidden while the lives are full
  // Before the home menu's per-frame pass, so a life given back enables START in the same frame.
  int ExecutionOrder() const override { return -10; }
  void Update() override;

 private:
  int framesToNextCheck_ = 0;  // the record is looked at a few times a second, not every frame
};
