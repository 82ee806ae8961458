/*
 * Fits art into a UI rect and finds the area within its border.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/SvgSize.h"

namespace engine {

// Art of 50 by 50 in a 200 by 100 rect scales by 2 and starts 50 from the left.
UiRect Image::DrawnRect(const UiRect& rect) const {
  if (!preserveAspect || sprite.empty()) return rect;
  const Vector2 natural = ArtSize(sprite);
  if (natural.x <= 0 || natural.y <= 0) return rect;
  const float s = std::min(rect.w / natural.x, rect.h / natural.y);
  return {rect.x + (rect.w - natural.x * s) / 2, rect.y + (rect.h - natural.y * s) / 2, natural.x * s, natural.y * s};
}

UiRect Image::InsideFrame(const UiRect& rect) const {
  const UiRect drawn = DrawnRect(rect);
  const Vector2 natural = ArtSize(sprite);
  if (frame <= 0 || natural.x <= 0 || natural.y <= 0) return drawn;
  // Scaled per axis, since stretched art has a border of unequal thickness.
  const float across = frame * drawn.w / natural.x, down = frame * drawn.h / natural.y;
  return {drawn.x + across, drawn.y + down, std::max(0.0f, drawn.w - 2 * across), std::max(0.0f, drawn.h - 2 * down)};
}

}  // namespace engine
