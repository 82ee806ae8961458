/*
 * Walks the canvases of a scene at one screen shape and gathers the touch areas of pressable
 * buttons, the labels with text and the framed images, then judges each group against its minimum.
 * Gathering has to finish first, because buttons are compared with one another and a later canvas
 * may throw away what earlier ones gave. A shortfall goes through Report, which drops repeats,
 * raises one of three counters and stores a line of text. Counts and lines add up over the calls
 * of Check on one audit.
 */
#include "engine/ui/LayoutAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiWalk.h"

namespace engine {

namespace {

// The path of an object in its scene ("Canvas/ShopOverlay/Panel/closeOverlay").
std::string PathOf(const GameObject* object) {
  std::string path = object->name();
  for (const GameObject* o = object->parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

bool IsUnder(const GameObject* object, const GameObject* root) {
  // Starts at the object itself, so an object counts as under itself; Check relies on this to
  // include the root's own button, label or image.
  for (const GameObject* o = object; o; o = o->parent())
    if (o == root) return true;
  return false;
}

const Canvas* CanvasOf(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    if (const auto* canvas = o->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

std::string Format(const char* format, double a, double b = 0) {
  // Longer results are cut to 63 characters, so the formats passed in must stay short. A format
  // with a single conversion ignores `b`.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

struct Target {
  const GameObject* object;
  UiRect area;
};

}  // namespace

// Rounds to the nearest device pixel: 393 CSS pixels at a ratio of 2.75 are 1080.75, which gives
// 1081.
int LayoutShape::width() const { return static_cast<int>(std::lround(static_cast<float>(cssWidth) * devicePixelRatio)); }
int LayoutShape::height() const {
  return static_cast<int>(std::lround(static_cast<float>(cssHeight) * devicePixelRatio));
}
std::string LayoutShape::Name() const { return std::to_string(cssWidth) + "x" + std::to_string(cssHeight); }

// `what` is the key for repeats, so measured sizes and texts belong in `detail`; the place and
// detail of the first sighting are the ones kept.
void LayoutAudit::Report(int& counter, std::string_view where, const std::string& what, const std::string& detail) {
  // Once for each object and kind of problem, whatever the text or screen it was met on.
  if (!seen_.insert(what).second) return;
  ++counter;
  problems_.push_back(std::string(where) + ": " + what + (detail.empty() ? "" : " " + detail));
}

void LayoutAudit::Check(const Scene& scene, std::string_view where, const GameObject* root) {
  const int w = shape_.width(), h = shape_.height();
  const float css = shape_.devicePixelRatio;
  std::vector<Canvas*> canvases;
  // With a root, only the nearest canvas at or above it is walked; a root under no canvas leaves
  // the list empty and nothing is checked. The cast only fits the list's type, as the loop below
  // reads the canvases as const.
  if (const Canvas* own = root ? CanvasOf(root) : nullptr) {
    canvases.push_back(const_cast<Canvas*>(own));
  } else if (!root) {
    Canvas::SortedCanvases(scene, canvases);
  }

  std::vector<Target> targets;
  std::vector<std::pair<const TextLabel*, UiRect>> labels;
  std::vector<Target> panels;
  for (const Canvas* canvas : canvases) {
    // Dropping what was gathered so far counts on the canvases being listed lowest first.
    if (canvas->blocksPressesBelow) targets.clear(), labels.clear(), panels.clear();  // a screen over what is below
    const float scale = canvas->ScaleFactorFor(w, h);
    WalkCanvas(*canvas, w, h, [&](const GameObject& element, const UiRect& rect) {
      // The walk still starts from the canvas, so elements under the root are measured where they
      // sit on the full screen.
      if (root && !IsUnder(&element, root)) return;
      const auto* button = element.GetComponent<Button>();
      if (button && button->interactable && button->isActiveAndEnabled())
        targets.push_back({&element, button->TouchArea(rect, scale)});
      const auto* label = element.GetComponent<TextLabel>();
      if (label && label->isActiveAndEnabled() && !label->text().empty()) labels.emplace_back(label, rect);
      const auto* image = element.GetComponent<Image>();
      // Only an image with a frame is taken for a board's panel; other art may be any size.
      if (image && image->frame > 0 && image->isActiveAndEnabled()) panels.push_back({&element, rect});
    });
  }

  // Areas are in device pixels, so the minimum is scaled up, less half a pixel for rounding: at a
  // ratio of 3 it is 131.5, so a side of 132 passes and one of 131 is small.
  const auto small = [&](const UiRect& a) { return a.w < kMinTouchCss * css - 0.5f || a.h < kMinTouchCss * css - 0.5f; };
  // The inner loop starts past `i`, so a pair is compared once and no button with itself. Overlaps
  // are counted together with small targets.
  for (size_t i = 0; i < targets.size(); ++i) {
    const UiRect& a = targets[i].area;
    // A line that only chooses is held to the button that acts on the choice: that one must be
    // here and large, or the line is a small target like any other.
    const std::string& actor = targets[i].object->GetComponent<Button>()->selectsFor;
    // An empty `selectsFor` gives false here, so an ordinary button is judged by its own size
    // alone.
    const bool actorLarge = !actor.empty() && std::any_of(targets.begin(), targets.end(), [&](const Target& t) {
      return t.object->name() == actor && !small(t.area);
    });
    if (small(a) && !actorLarge)
      Report(smallTargets_, where, "small target " + PathOf(targets[i].object),
             Format("%.0fx%.0f", a.w / css, a.h / css) + " (at least 44x44)" +
                 (actor.empty() ? "" : ", and no large '" + actor + "' beside it"));
    // A button inside another (a board's panel, which takes the presses beside its buttons)
    // is no rival of it: the inner one is on top.
    for (size_t j = i + 1; j < targets.size(); ++j)
      if (a.Overlaps(targets[j].area) && !IsUnder(targets[j].object, targets[i].object) &&
          !IsUnder(targets[i].object, targets[j].object))
        Report(smallTargets_, where, "overlapping targets " + PathOf(targets[i].object) + " and " +
                                         PathOf(targets[j].object), "");
  }
  for (const auto& [label, rect] : labels) {
    // The labels may come from canvases with different scales, so the scale is looked up again for
    // each one.
    const Canvas* canvas = CanvasOf(label->gameObject());
    const float scale = canvas ? canvas->ScaleFactorFor(w, h) : 1;
    const LabelFit fit = FitLabel(measure_, *label, label->text(), static_cast<int>(std::lround(rect.w)),
                                  static_cast<int>(std::lround(rect.h)), scale);
    // The fitted size is in device pixels: 33 at a ratio of 3 is 11 CSS pixels and is reported,
    // while 36 is exactly 12 and passes.
    const float size = static_cast<float>(fit.pixelSize) / css;
    if (size < kMinTextCss - 0.05f)
      Report(smallText_, where, "small text " + PathOf(label->gameObject()),
             Format("%.1f px", size) + " (at least 12) '" + label->text() + "'");
  }
  for (const Target& panel : panels) {
    // Both sides are device pixels, so the ratio cancels out. One long side is enough: a panel 40%
    // wide and 70% high passes.
    const float wide = panel.area.w / static_cast<float>(w), high = panel.area.h / static_cast<float>(h);
    if (std::max(wide, high) < kMinBoardShare)
      Report(smallBoards_, where, "small board " + PathOf(panel.object),
             Format("%.0f%% x %.0f%%", 100.0 * wide, 100.0 * high) + " of the screen (at least 55% of its width or height)");
  }
}

std::string LayoutAudit::Line() const {
  return "layout=" + shape_.Name() + " small_targets=" + std::to_string(smallTargets_) +
         " small_text=" + std::to_string(smallText_) + " small_boards=" + std::to_string(smallBoards_);
}

}  // namespace engine
