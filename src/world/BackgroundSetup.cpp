/*
 * Start measures the step width and scatters a first batch of balloons around the origin. After
 * that, each update moves the cursor at most once, shows a pooled piece where it stopped and
 * scatters a batch around that piece. Start has to run first, because the step is built from the
 * width it measures.
 */
#include "world/BackgroundSetup.h"

#include <string>

#include "core/ObjectPooler.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "platform/FloatText.h"
#include "platform/Log.h"
#include "world/PlatformSetup.h"

using engine::GameObject;

namespace {
constexpr int kLandscapePieces = 10;
}  // namespace

void BackgroundSetup::Start() {
  objWidth = PlatformSetup::MeasureWidth(pfBackgroundObj);
  platform::Log::Line("bg width " + platform::FloatText::Format(objWidth));
  ScatterLandscape(0, 0);
}

void BackgroundSetup::GenerateBackground() {
  const float step = objWidth + distanceBetween;
  if (!generationPoint || step <= 0) {
    // Without a point, or with a cursor that would never pass it, there is no row to lay.
    if (!reportedSetup_) platform::Log::Line("BackgroundSetup: no generation point or no step; no scenery is laid");
    reportedSetup_ = true;
    return;
  }
  // The cursor moves before a piece is taken, so an empty pool leaves a gap, not a retry. With the
  // cursor at 90, the point at 100 and a step of 30, it lands on 120 and waits there until the
  // point is beyond 120.
  if (!PlatformSetup::StepCursor(transform(), *generationPoint, step)) return;
  GameObject* piece = Take(tags::Background);
  if (!piece) return;  // no piece, no balloons around it
  piece->transform.SetPosition(transform().position());
  piece->SetActive(true);
  const engine::Vector3 at = piece->transform.position();
  ScatterLandscape(at.x, at.y);
}

void BackgroundSetup::ScatterLandscape(float originX, float originY) {
  for (int n = 0; n < kLandscapePieces; ++n) {
    GameObject* balloon = Take(tags::Landscape);
    if (!balloon) continue;
    // With the default box, a piece at x 500 gets balloons between x 300 and 700.
    landscapeX = originX + engine::Random::Looks().Range(xPosMin, xPosMax);
    landscapeY = originY + engine::Random::Looks().Range(yPosMin, yPosMax);
    balloon->transform.SetPosition({landscapeX, landscapeY, landscapeZ});
    balloon->SetActive(true);
  }
}

GameObject* BackgroundSetup::Take(std::string_view tag) {
  return ObjectPooler::SharedInstance ? ObjectPooler::SharedInstance->GetPooledObject(tag) : nullptr;
}
