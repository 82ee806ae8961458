#include "content/CameraFraming.h"

#include "engine/render/FollowCamera.h"

void CameraFraming::Start() {
  if (rig) rig->offset.y = groundY - groundMargin + rig->lensOrthographicSize;
}
