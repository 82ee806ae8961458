#pragma once
// Lays the far scenery ahead of the camera: a row of wide background pieces, each with ten
// balloons scattered around it, all taken from the pool. The component's own object is the
// cursor, stepped right one piece at a time while it is left of the generation point.
#include <string_view>

#include "engine/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

class BackgroundSetup : public engine::ComponentBase<BackgroundSetup> {
 public:
  engine::GameObject* pfBackgroundObj = nullptr;  // a background template, to measure its width
  engine::GameObject* generationPoint = nullptr;
  float distanceBetween = 0;
  float objWidth = 0;
  // The box, around the level's origin at start and around each new piece later, that the
  // balloons are scattered over; their depth puts them behind the play layer.
  float xPosMin = -200, xPosMax = 200, yPosMin = -36, yPosMax = 36;
  float landscapeX = 0, landscapeY = 0;
  float landscapeZ = 150;

  void Start() override;
  void Update() override { GenerateBackground(); }
  // One step of the scenery: at most one background piece (and its balloons) per call.
  void GenerateBackground();

 private:
  // Shows up to ten free balloons at random spots around (originX, originY).
  void ScatterLandscape(float originX, float originY);
  engine::GameObject* Take(std::string_view tag);
  bool reportedSetup_ = false;
};
