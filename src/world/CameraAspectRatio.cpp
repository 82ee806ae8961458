/*
 * Start turns the screen's width and height into one of three fixed view sizes and gives it to the
 * camera, if one is set.
 */
#include "world/CameraAspectRatio.h"

#include <string>

#include "engine/Screen.h"
#include "engine/render/FollowCamera.h"
#include "platform/Log.h"

int CameraAspectRatio::SizeFor(float aspect) {
  if (aspect >= 2.0f) return 10;
  if (aspect >= 1.5f) return 12;
  return 16;
}

void CameraAspectRatio::Start() {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  if (height <= 0) {
    platform::Log::Line("orth size unchanged: the screen has no height");
    return;
  }
  // Divided as integers, 1920 / 1080 would be 1 and give 16; as floats it is about 1.78 and gives
  // 12.
  const int size = SizeFor(static_cast<float>(width) / static_cast<float>(height));
  if (vPlayerCam) vPlayerCam->lensOrthographicSize = static_cast<float>(size);
  platform::Log::Line("orth size " + std::to_string(size));
}
