#include "content/CameraFraming.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/render/FollowCamera.h"
#include "world/CameraAspectRatio.h"

void CameraFraming::Update() {
  if (engine::Screen::width() != framedWidth_ || engine::Screen::height() != framedHeight_) Frame();
}

float CameraFraming::LensFor(float aspect) const {
  return std::max(static_cast<float>(CameraAspectRatio::SizeFor(aspect)), minHalfWidth / aspect);
}

void CameraFraming::Frame() {
  framedWidth_ = engine::Screen::width();
  framedHeight_ = engine::Screen::height();
  if (!rig || framedWidth_ <= 0 || framedHeight_ <= 0) return;
  const float aspect = static_cast<float>(framedWidth_) / static_cast<float>(framedHeight_);
  // Chosen again for the new shape: a window started tall and made wide would otherwise look
  // past the point where the ground is laid.
  rig->lensOrthographicSize = LensFor(aspect);
  rig->offset.y = groundY - groundMargin + rig->lensOrthographicSize;
  const float halfWidth = rig->lensOrthographicSize * aspect;
  rig->offset.x = std::min(maxLead, halfWidth * leadFraction);
}
