#pragma once
// Draws the UI over the world: world-space TextMeshes first, then every active Canvas in
// sortingOrder, each element of its tree in hierarchy order (parents before children). Art comes
// from the SpriteCache at its on-screen size; text from a cache of rendered strings, so a steady
// HUD costs texture copies only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector.h"
#include "engine/ui/UiRect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Canvas;
class FontFaces;
class GameObject;
class Image;
class Scene;
class Slider;
class SpriteCache;
class TextCache;
class TextLabel;
struct TextStyle;

class UiRenderer {
 public:
  UiRenderer(SDL_Renderer* renderer, SpriteCache& sprites);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Draws every active Canvas of the scene over the world, in hierarchy order.
  void Draw(Scene& scene, int screenW, int screenH);

  const TextCache& texts() const { return *texts_; }
  FontFaces& fonts() { return *faces_; }

 private:
  void DrawElement(const GameObject& element, const UiRect& rect, float scale);
  void DrawImage(const Image& image, const UiRect& rect, Color tint);
  void DrawSlider(const Slider& slider, const UiRect& rect);
  void DrawLabel(const TextLabel& label, const UiRect& rect, float scale);
  void DrawTextMeshes(const Scene& scene);
  // Draws text in `box` (centred vertically, placed across by `align`); alpha from the style.
  void DrawText(std::string_view text, const TextStyle& style, const UiRect& box, int align);
  void DrawSprite(const std::string& name, const UiRect& rect, Color color);

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  std::unique_ptr<FontFaces> faces_;
  std::unique_ptr<TextCache> texts_;
  std::vector<Canvas*> canvases_;                       // reused every frame
};

}  // namespace engine
