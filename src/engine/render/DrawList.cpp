/*
 * Turns a scene's sprites and living particles into a flat list of draw items, rebuilt from
 * nothing on each Build. Sprites go through first, then particle systems; both drop what is
 * invisible or outside the view before adding an item, and a running counter numbers the
 * candidates in that order. The final sort uses PaintsBefore, so the counter decides between items
 * with the same sorting order and z.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Whether a quad with this pivot point, size and pivot can touch the view at any rotation: a
// circle round the pivot that holds every corner, tested as a box. Cheap, and never culls too much.
bool MayBeSeen(Vector2 at, Vector2 size, Vector2 pivot, const ViewRect& view) {
  // Distance from the pivot to the farther side on each axis: a 2 by 2 quad pivoted at its centre
  // gets a radius of about 1.41, one pivoted at a corner about 2.83.
  const float rx = std::max(pivot.x, 1 - pivot.x) * size.x;
  const float ry = std::max(pivot.y, 1 - pivot.y) * size.y;
  const float r = std::sqrt(rx * rx + ry * ry);
  return at.x + r >= view.left && at.x - r <= view.right && at.y + r >= view.bottom && at.y - r <= view.top;
}

}  // namespace

ViewRect ViewRect::Of(const Camera& camera) {
  const Vector3 c = camera.gameObject()->transform.position();
  const float halfH = camera.orthographicSize;
  const float halfW = halfH * camera.aspect();
  return {c.x - halfW, c.y - halfH, c.x + halfW, c.y + halfH};
}

bool DrawList::PaintsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.z != b.z) return a.z > b.z;
  // std::sort does not keep equal items in their old order, so this unique number is what settles
  // ties the same way each time.
  return a.order < b.order;
}

void DrawList::Build(const Scene& scene, const ViewRect& view) {
  items_.clear();
  uint32_t order = 0;

  for (Component* c : scene.ComponentsOfType<SpriteRenderer>()) {
    const auto* sr = static_cast<const SpriteRenderer*>(c);
    ++order;
    if (!sr->isActiveAndEnabled()) continue;
    const std::string& sprite = sr->drawnSprite();
    const float alpha = sr->drawnAlpha();
    if (sprite.empty() || alpha <= 0) continue;

    const Transform& t = sr->gameObject()->transform;
    const Vector3 pos = t.drawnPosition();
    const Vector3 scale = t.lossyScale();
    // Mirroring is a negative width or height: the art flips about its pivot.
    const float w = sr->size.x * scale.x * (sr->flipX ? -1.0f : 1.0f);
    const float h = sr->size.y * scale.y;
    // The signs carry the mirroring: flipX on an object with a negative x scale cancels out.
    const float aw = w * sr->animScale.x, ah = h * sr->animScale.y;
    DrawItem item;
    item.sprite = sprite;
    item.position = pos.xy() + sr->animOffset;
    item.size = {std::abs(aw), std::abs(ah)};
    item.rasterSize = {std::abs(w), std::abs(h)};
    item.flipX = aw < 0;
    item.flipY = ah < 0;
    // The pivot is a fraction from the left or bottom edge, so mirroring turns 0.2 into 0.8 and
    // the same point of the art stays on the position.
    item.pivot = {item.flipX ? 1 - sr->pivot.x : sr->pivot.x, item.flipY ? 1 - sr->pivot.y : sr->pivot.y};
    // Needs the mirrored pivot, but not the rotation, which the circle test covers already.
    if (item.size.x <= 0 || item.size.y <= 0 || !MayBeSeen(item.position, item.size, item.pivot, view)) continue;
    item.rotation = t.rotation() + sr->animRotation;
    item.color = {sr->color.r, sr->color.g, sr->color.b, alpha};
    item.outline = sr->outlined && SpriteRenderer::strongOutlines;
    item.sortingOrder = sr->sortingOrder;
    item.z = pos.z;
    item.order = order;
    items_.push_back(item);
  }

  for (Component* c : scene.ComponentsOfType<ParticleSystem>()) {
    const auto* ps = static_cast<const ParticleSystem*>(c);
    if (!ps->isActiveAndEnabled() || ps->aliveCount() == 0 || ps->sprite.empty() || ps->startSize <= 0) continue;
    const float z = ps->gameObject()->transform.position().z;
    const Vector2 size{ps->startSize, ps->startSize};
    for (const auto& p : ps->particles()) {
      // Counts dead and culled particles too, so a particle's number does not hang on whether its
      // neighbours are seen.
      ++order;
      if (!p.alive || !MayBeSeen(p.position, size, {0.5f, 0.5f}, view)) continue;
      DrawItem item;
      item.sprite = ps->sprite;
      item.position = p.position;
      item.size = size;
      item.rasterSize = size;
      item.pivot = {0.5f, 0.5f};
      item.color = ps->ColorOf(p);
      if (item.color.a <= 0) continue;
      item.sortingOrder = ps->sortingOrder;
      item.z = z;
      item.order = order;
      items_.push_back(item);
    }
  }

  std::sort(items_.begin(), items_.end(), PaintsBefore);
}

}  // namespace engine
