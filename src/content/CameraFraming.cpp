#include "content/CameraFraming.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/render/FollowCamera.h"

void CameraFraming::Start() {
  if (!rig) return;
  rig->offset.y = groundY - groundMargin + rig->lensOrthographicSize;
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(1, engine::Screen::height()));
  const float halfWidth = rig->lensOrthographicSize * aspect;
  rig->offset.x = std::min(maxLead, halfWidth * leadFraction);
}
