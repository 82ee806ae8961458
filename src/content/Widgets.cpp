#include "content/Widgets.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SvgSize.h"
#include "engine/ui/TextLabel.h"
#include "localisation/Localizer.h"

using engine::GameObject;
using engine::Vector2;

namespace content::widgets {

GameObject* Node(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size, Vector2 pivot) {
  GameObject* o = parent->CreateChild(name);
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->anchor = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return o;
}

GameObject* Fill(GameObject* parent, const char* name, Vector2 inset) {
  GameObject* o = Node(parent, name, kCentre, {0, 0}, inset);
  o->GetComponent<engine::RectTransform>()->stretch = true;
  return o;
}

namespace {
engine::TextLabel* MakeLabel(GameObject* parent, const char* name, const std::string& text, Vector2 anchor,
                             Vector2 pos, Vector2 size, float fontSize, engine::TextAlign align, engine::Color color,
                             bool outline) {
  auto* label = Node(parent, name, anchor, pos, size)->AddComponent<engine::TextLabel>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->align = align;
  label->color = color;
  label->outline = outline;
  return label;
}
}  // namespace

engine::TextLabel* Value(GameObject* parent, const char* name, const std::string& text, Vector2 anchor, Vector2 pos,
                         Vector2 size, float fontSize, engine::TextAlign align, engine::Color color, bool outline) {
  engine::TextLabel* label = MakeLabel(parent, name, text, anchor, pos, size, fontSize, align, color, outline);
  // A long number shrinks to its box instead of spilling out of it.
  label->enableAutoSizing = true;
  label->fontSizeMax = fontSize;
  label->fontSizeMin = fontSize * 0.45f;
  Localizer::AddTo(*label, /*numeric=*/true);
  return label;
}

engine::TextLabel* Label(GameObject* parent, const char* name, const std::string& text, Vector2 anchor, Vector2 pos,
                         Vector2 size, float fontSize, engine::TextAlign align, engine::Color color, bool outline) {
  engine::TextLabel* label = MakeLabel(parent, name, text, anchor, pos, size, fontSize, align, color, outline);
  Localizer::AddTo(*label);  // the English key: the label translates itself
  return label;
}

engine::Image* Picture(GameObject* parent, const char* name, const std::string& sprite, Vector2 anchor, Vector2 pos,
                       Vector2 size) {
  auto* image = Node(parent, name, anchor, pos, size)->AddComponent<engine::Image>();
  image->sprite = sprite;
  return image;
}

engine::Image* Block(GameObject* parent, const char* name, engine::Color color, Vector2 anchor, Vector2 pos,
                     Vector2 size) {
  auto* image = Node(parent, name, anchor, pos, size)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

namespace {
// A fingertip: 44 of the 390 CSS pixels a phone held in landscape is high, the least height the
// game is laid out for, as a share of the reference height of the canvas (which fits inside the
// screen, so on such a phone its height is the screen's), with a little to spare.
constexpr float kFingertipShare = 0.115f;
float Fingertip(const GameObject* o) {
  for (; o; o = o->parent())
    if (const auto* canvas = o->GetComponent<engine::Canvas>()) return canvas->referenceResolution.y * kFingertipShare;
  return 0;
}
}  // namespace

engine::Button* MakeButton(GameObject* parent, const char* name, const std::string& sprite, Vector2 anchor, Vector2 pos,
                           Vector2 size, const char* caption, float captionSize) {
  engine::Image* image = Picture(parent, name, sprite, anchor, pos, size);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  const float tip = Fingertip(parent);
  button->touchSize = {tip, tip};  // small art still takes a fingertip's press
  if (caption)
    Label(image->gameObject(), "Caption", caption, kCentre, {0, size.y * 0.04f}, {size.x * 0.82f, size.y * 0.62f},
          captionSize);
  return button;
}

GameObject* Board(GameObject* canvas, const char* name, const char* title, Vector2 size,
                  engine::TextLabel** titleLabel, const BoardLook& look) {
  GameObject* shade = Fill(canvas, name);
  shade->AddComponent<engine::Image>()->color = Shade(look.shade);
  engine::Image* panel = Picture(shade, "Panel", "panel", kCentre, {0, 0}, size);
  panel->preserveAspect = false;
  panel->frame = kPanelArtFrame;
  // Both take the presses that land on them, so nothing under the board is pressed through it;
  // the shade's button is what a tap beside the panel presses (an overlay closes on it).
  for (GameObject* o : {shade, panel->gameObject()}) o->AddComponent<engine::Button>()->pressedColor = kWhite;
  engine::TextLabel* t = Label(panel->gameObject(), "Title", title, kTop, {0, look.titleY}, {size.x, look.titleHeight},
                               look.titleSize, engine::TextAlign::Center, kGold);
  ResizeBoard(panel->gameObject(), size, look);
  if (titleLabel) *titleLabel = t;
  return panel->gameObject();
}

void ResizeBoard(GameObject* panel, Vector2 size, const BoardLook& look) {
  panel->GetComponent<engine::RectTransform>()->sizeDelta = size;
  // A board taller than wide takes the upright art (the same frame on an upright card), so
  // its frame is not stretched out of shape.
  auto* image = panel->GetComponent<engine::Image>();
  image->sprite = size.y > size.x ? "panel_tall" : "panel";
  // The panel's art is stretched to the board: on a board taller than the art its frame is
  // deeper, and the title moves down with it.
  const float artHeight = engine::ArtSize(image->sprite).y;
  const float deeper = artHeight > 0 ? kPanelArtFrame * (size.y / artHeight - 1) : 0;
  if (GameObject* title = panel->FindChild("Title")) {
    auto* rt = title->GetComponent<engine::RectTransform>();
    rt->anchoredPosition = {0, look.titleY - std::max(0.0f, deeper)};
    rt->sizeDelta = {size.x - look.titleInset, look.titleHeight};
  }
}

}  // namespace content::widgets
