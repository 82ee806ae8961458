#pragma once
// The loading scene ("SceneLoading"): opens the level the home screen chose. With an online
// board it first asks for the run's ticket, waiting a few seconds at most (frames go on being
// drawn meanwhile); without one the level plays with its own seed and its score stays local.
#include <memory>

#include "engine/Component.h"

class MenuLoading : public engine::ComponentBase<MenuLoading> {
 public:
  static constexpr double kTicketWaitSeconds = 3;

  void Start() override;
  void Update() override;
  void OnDestroy() override {
    if (waiting_) *waiting_ = false;
  }

 private:
  void Open();
  int levelNumber = 0;
  bool opened_ = false;
  double askedAt_ = 0;
  std::shared_ptr<bool> waiting_;  // false once the scene has gone on: a late answer is dropped
};
