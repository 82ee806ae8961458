/*
 * Draws world texts and then the canvases through one SDL renderer, turning float rectangles into
 * whole-pixel copies. Draw walks each canvas and hands its elements to DrawElement, which sends
 * their parts to the image, slider and label methods. Art comes from the sprite cache and text
 * from the text cache, and both end in Copy, which tints a texture just for that copy. Under a
 * work ration, a label or string put off is left out of this frame and asked for again at the next
 * draw.
 */
#include "engine/sdl/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/sdl/FontFaces.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiWalk.h"

namespace engine {

namespace {

constexpr int kMaxPixelSize = 400;        // a glyph bigger than this is a layout mistake
constexpr float kCapHeightPerEm = 0.72f;  // capital letters of the Noto faces, as part of the size

enum { kAlignLeft, kAlignCenter, kAlignRight };

int Round(float v) { return static_cast<int>(std::lround(v)); }

// Snapped to whole pixels by its edges, so neighbouring elements meet without gaps.
SDL_Rect Pixels(const UiRect& r) {
  // With x 0.4 and width 10.3 the right edge 10.7 rounds to 11, so the box is 0 to 11, and a
  // neighbour starting at 10.7 starts at 11 too. Rounding the width by itself would give 10 and
  // leave a gap.
  const int x = Round(r.x), y = Round(r.y);
  return {x, y, Round(r.x + r.w) - x, Round(r.y + r.h) - y};
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target, Color c) {
  // Textures may be shared with the world's sprites: leave them untinted afterwards.
  SpriteCache::Tint(texture, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderCopy(renderer, texture, source, &target);
  SpriteCache::Tint(texture, 255, 255, 255, 255);
}

int AlignOf(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return kAlignLeft;
    case TextAlign::Right: return kAlignRight;
    case TextAlign::Center: break;
  }
  return kAlignCenter;
}

}  // namespace

// The text cache keeps a reference to the font faces, so they are made first and, being declared
// first, destroyed last. It also takes the sprite cache's ration, so text and art share one
// slice's deadline; the sprite cache must outlive this object.
UiRenderer::UiRenderer(SDL_Renderer* renderer, SpriteCache& sprites)
    : renderer_(renderer),
      sprites_(sprites),
      faces_(std::make_unique<FontFaces>()),
      texts_(std::make_unique<TextCache>(renderer, *faces_, &sprites.ration())) {}

// Defined here because the header only forward-declares FontFaces and TextCache, and unique_ptr
// needs their full types to delete them.
UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(Scene& scene, int screenW, int screenH) {
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  SDL_GetRenderDrawBlendMode(renderer_, &blend);
  // Plain filled boxes are blended by the renderer's own draw mode, so translucent colours need
  // this. The caller's mode and colour are put back at the end.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  DrawTextMeshes(scene);
  Canvas::SortedCanvases(scene, canvases_);
  for (const Canvas* canvas : canvases_) {
    const float scale = canvas->ScaleFactorFor(screenW, screenH);
    WalkCanvas(*canvas, screenW, screenH,
               [&](const GameObject& element, const UiRect& rect) { DrawElement(element, rect, scale); });
  }

  SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
}

void UiRenderer::DrawElement(const GameObject& element, const UiRect& rect, float scale) {
  const Image* image = nullptr;
  const Button* button = nullptr;
  const Slider* slider = nullptr;
  const TextLabel* label = nullptr;
  // Parts are collected before drawing, so the order is image, slider, label however the
  // components are arranged. If an element has two enabled components of one kind, the later one
  // is used.
  for (const auto& c : element.components()) {
    if (!c->enabled()) continue;
    const Component* p = c.get();
    if (auto* i = dynamic_cast<const Image*>(p)) {
      image = i;
    } else if (auto* bt = dynamic_cast<const Button*>(p)) {
      button = bt;
    } else if (auto* s = dynamic_cast<const Slider*>(p)) {
      slider = s;
    } else if (auto* l = dynamic_cast<const TextLabel*>(p)) {
      label = l;
    }
  }
  if (image) {
    // An icon's own scale (a pulse on a counter) grows it about its centre.
    const Vector3 k = element.transform.localScale();
    UiRect drawn = rect;
    if (k.x != 1 || k.y != 1) {
      // A 40 px wide rect at x 100 with scale 1.5 becomes 60 px wide at x 90, so its centre stays
      // at 120. Only the image grows; slider and label keep the original rect.
      drawn.w = rect.w * k.x;
      drawn.h = rect.h * k.y;
      drawn.x = rect.x + (rect.w - drawn.w) / 2;
      drawn.y = rect.y + (rect.h - drawn.h) / 2;
    }
    // A button draws nothing itself: it only tints the image on its element, and a disabled one
    // leaves the image's colour as it is.
    DrawImage(*image, drawn, button ? button->tint() : Color::White());
  }
  if (slider) DrawSlider(*slider, rect);
  if (label) DrawLabel(*label, rect, scale);
}

void UiRenderer::DrawImage(const Image& image, const UiRect& rect, Color tint) {
  const Color color = Multiply(image.color, tint);
  // An image without a sprite is a plain box in its colour, filling the whole rect.
  if (image.sprite.empty()) {
    const SDL_Rect box = Pixels(rect);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRect(renderer_, &box);
    return;
  }
  DrawSprite(image.sprite, image.DrawnRect(rect), color);
}

void UiRenderer::DrawSprite(const std::string& name, const UiRect& rect, Color color) {
  const SDL_Rect target = Pixels(rect);
  if (name.empty() || target.w <= 0 || target.h <= 0) return;
  if (SDL_Texture* texture = sprites_.Get(name, target.w, target.h)) Copy(renderer_, texture, nullptr, target, color);
}

void UiRenderer::DrawSlider(const Slider& slider, const UiRect& rect) {
  DrawSprite(slider.backSprite, rect, Color::White());
  const SDL_Rect target = Pixels(rect);
  const float fraction = slider.fraction();
  if (slider.fillSprite.empty() || target.w <= 0 || target.h <= 0 || fraction <= 0) return;
  SDL_Texture* fill = sprites_.Get(slider.fillSprite, target.w, target.h);
  int texW = 0, texH = 0;
  // The texture can be larger than the target because the cache rounds sizes up, so its real size
  // is needed to cut the source.
  if (!fill || SDL_QueryTexture(fill, nullptr, nullptr, &texW, &texH) != 0) return;
  // The left part of the full-size fill art: cut, not squashed, so its ends keep their shape.
  const SDL_Rect source{0, 0, Round(static_cast<float>(texW) * fraction), texH};
  // The same fraction is taken of each width in its own pixels: at 0.5, a 104 px texture gives 52
  // source columns for 51 of a 101 px target.
  const SDL_Rect part{target.x, target.y, Round(static_cast<float>(target.w) * fraction), target.h};
  if (source.w > 0 && part.w > 0) Copy(renderer_, fill, &source, part, Color::White());
}

void UiRenderer::DrawLabel(const TextLabel& label, const UiRect& rect, float scale) {
  const std::string& text = label.text();
  if (text.empty()) return;
  const FontAsset* font = label.font ? label.font : Fonts::Default();
  int pixelSize = Round(label.fontSize * scale);
  const std::string* drawn = &text;
  if (label.enableAutoSizing || label.wordWrap) {
    // Searched again only when the text or what its layout depends on changed.
    TextLabel::FittedSize& fit = label.fitted_;
    const int boxW = Round(rect.w), boxH = Round(rect.h);
    const int minPx = Round(label.fontSizeMin * scale), maxPx = Round(label.fontSizeMax * scale);
    // The fitted size is compared with the label's own only when auto-sizing is off. With
    // auto-sizing the two normally differ, and comparing them would fit the text again on each
    // draw. When the ration refuses, the stored fit is left alone, so the mismatch remains and the
    // next draw tries again.
    if (fit.textVersion != label.textVersion_ || fit.font != font || fit.fontRevision != font->revision || fit.boxW != boxW || fit.boxH != boxH ||
        fit.minPx != minPx || fit.maxPx != maxPx || fit.outline != label.outline || fit.wordWrap != label.wordWrap ||
        (!label.enableAutoSizing && fit.pixelSize != pixelSize)) {
      // Fitting measures the text at several sizes: a piece of a start's slice of its own.
      if (!sprites_.ration().Take()) return;
      LabelFit laid = FitLabel(*faces_, label, text, boxW, boxH, scale);
      fit = {label.textVersion_, font, font->revision, boxW, boxH, minPx, maxPx, label.outline, label.wordWrap, laid.pixelSize,
             std::move(laid.text)};
    }
    pixelSize = fit.pixelSize;
    // Points into the fit kept on the label, so nothing is copied when the fit is still good.
    drawn = &fit.text;
  }
  // The lower bound matters because the text cache draws nothing for a size of 0 or less.
  const TextStyle style{font, std::clamp(pixelSize, 1, kMaxPixelSize), label.color, label.outline,
                        label.outlineColor, label.align};
  DrawText(*drawn, style, rect, AlignOf(label.align));
}

void UiRenderer::DrawText(std::string_view text, const TextStyle& style, const UiRect& box, int align) {
  const TextCache::Texture* t = texts_->Get(text, style);
  if (!t) return;
  const float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
  // The texture is copied at its own size, never stretched. In a box at x 100 and 200 wide, a 50
  // px text starts at 175 centred, 100 left and 250 right; centred text wider than the box
  // overhangs both sides equally.
  float x = box.x + (box.w - w) / 2;
  if (align == kAlignLeft) x = box.x;
  if (align == kAlignRight) x = box.x + box.w - w;
  const SDL_Rect target{Round(x), Round(box.y + (box.h - h) / 2), t->w, t->h};
  // The texture already holds the text and outline colours, so the tint is white and carries only
  // the alpha.
  Copy(renderer_, t->texture, nullptr, target, {1, 1, 1, style.color.a});
}

void UiRenderer::DrawTextMeshes(const Scene& scene) {
  const auto& meshes = scene.ComponentsOfType<TextMesh>();
  if (meshes.empty()) return;
  const Camera* camera = Camera::main();
  if (!camera) return;
  const float pixelsPerUnit = camera->pixelsPerUnit();
  for (const Component* c : meshes) {
    const auto* mesh = static_cast<const TextMesh*>(c);
    if (mesh->text.empty() || !mesh->isActiveAndEnabled()) continue;
    // Dividing by the capital-height share makes fontSize the height of capitals in world units:
    // 0.36 at 100 pixels per unit is 36 px of capitals, so a 50 px font.
    const int pixelSize = Round(mesh->fontSize * pixelsPerUnit / kCapHeightPerEm);
    if (pixelSize < 1) continue;
    const Vector3 at = camera->WorldToScreenPoint(mesh->transform().position());
    const TextStyle style{mesh->font ? mesh->font : Fonts::Default(), std::min(pixelSize, kMaxPixelSize),
                          mesh->color, mesh->outline, mesh->outlineColor, TextAlign::Center};
    // A box of no size makes the centring put the middle of the text on the mesh's screen
    // position.
    DrawText(mesh->text, style, {at.x, at.y, 0, 0}, kAlignCenter);
  }
}

}  // namespace engine
