#pragma once
// Tells the player, once, when their progress cannot be saved right now (a full disk, a record
// another program holds, a folder they may not write): the game goes on and keeps the progress
// in memory until the record can be written again, but a player about to close it should know.
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class RecordNotice : public engine::ComponentBase<RecordNotice> {
 public:
  static constexpr float kShownSeconds = 4;

  engine::TextLabel* tmNotice = nullptr;  // hidden except while the notice shows

  void Start() override;
  void Update() override;

 private:
  // The record problem the notice last appeared for, kept across scenes: a problem is told once
  // per run, not again on every screen.
  static inline std::string shownFor_;
  float hideAt_ = -1;
};

namespace content {
// Adds the notice along the bottom of `canvas`.
void AddRecordNotice(engine::GameObject* canvas);
}  // namespace content
