#pragma once
// Draws one piece of art (assets/art/<sprite>.svg) at its object's place, rotation and scale.
// The anim* fields are the animators' own: they change the look (squash, bob, spin, fade)
// without moving the object, so physics never sees them.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/render/Material.h"

namespace engine {

class SpriteRenderer : public ComponentBase<SpriteRenderer> {
 public:
  std::string sprite;           // art name: "coin" is assets/art/coin.svg
  Vector2 size{1, 1};           // world units, before the object's scale
  Vector2 pivot{0.5f, 0.5f};    // the point of the sprite at the object's position; 0,0 = bottom-left
  Color color = Color::White(); // tint and alpha
  int sortingOrder = 0;         // higher draws later (on top)
  bool flipX = false;           // mirrored about the pivot
  bool outlined = false;        // drawn with a thick dark outline while strongOutlines is on

  // The player's wish to see the outlined art (the hazards) stand out from any background.
  static inline bool strongOutlines = false;

  Vector2 animScale{1, 1};
  Vector2 animOffset{0, 0};     // world units
  float animRotation = 0;       // degrees, counter-clockwise, added to the object's
  float animAlpha = 1;

  // This renderer's own material, made on first use; a copied renderer gets its own copy.
  Material& material();

  // What is drawn: the material's texture when set, else `sprite`.
  const std::string& drawnSprite() const;
  // The alpha drawn: tint × animation × what a dissolve ("_cutoff") leaves.
  float drawnAlpha() const;

 private:
  std::optional<Material> material_;
};

}  // namespace engine
