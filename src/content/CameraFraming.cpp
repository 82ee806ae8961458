#include "content/CameraFraming.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/render/FollowCamera.h"

void CameraFraming::Update() {
  if (engine::Screen::width() != framedWidth_ || engine::Screen::height() != framedHeight_) Frame();
}

void CameraFraming::Frame() {
  framedWidth_ = engine::Screen::width();
  framedHeight_ = engine::Screen::height();
  if (!rig) return;
  rig->offset.y = groundY - groundMargin + rig->lensOrthographicSize;
  const float aspect = static_cast<float>(framedWidth_) / static_cast<float>(std::max(1, framedHeight_));
  const float halfWidth = rig->lensOrthographicSize * aspect;
  rig->offset.x = std::min(maxLead, halfWidth * leadFraction);
}
