#pragma once
// The loading scene ("SceneLoading"): opens the level the home screen chose. With an online
// board it first asks for the run's ticket, waiting a few seconds at most (frames go on being
// drawn meanwhile); without one the level plays with its own seed and its score stays local.
#include "core/RunTicketWait.h"
#include "engine/Component.h"

class MenuLoading : public engine::ComponentBase<MenuLoading> {
 public:
  static constexpr double kTicketWaitSeconds = RunTicketWait::kWaitSeconds;

  void Start() override;
  void Update() override;

 private:
  void Open();
  int levelNumber = 0;
  bool opened_ = false;
  RunTicketWait ticket_;
};
