/*
 * Runs the stored arrangement only when the orientation differs from the one last applied, so the
 * check on each frame costs little.
 */
#include "engine/ui/OrientationLayout.h"

#include <utility>

#include "engine/Scene.h"
#include "engine/Screen.h"

namespace engine {

void OrientationLayout::SetArrange(std::function<void(bool portrait)> arrange) {
  arrange_ = std::move(arrange);
  // Forgets the old orientation, so the new arrangement runs even on an unchanged screen.
  applied_ = -1;
  ApplyFor(Screen::width(), Screen::height());
}

void OrientationLayout::ApplyFor(int screenW, int screenH) {
  const int portrait = IsPortrait(screenW, screenH) ? 1 : 0;
  if (portrait == applied_ || !arrange_) return;
  // Recorded before the call, so an arrangement that leads back here for the same screen does not
  // run again.
  applied_ = portrait;
  arrange_(portrait == 1);
}

void OrientationLayout::ApplyAll(const Scene& scene, int screenW, int screenH) {
  for (Component* c : scene.ComponentsOfType<OrientationLayout>())
    static_cast<OrientationLayout*>(c)->ApplyFor(screenW, screenH);
}

void OrientationLayout::Update() { ApplyFor(Screen::width(), Screen::height()); }

}  // namespace engine
