/*
 * Works out the art and alpha to draw from the renderer's fields and its material, which stays
 * absent until material() is first called.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

Material& SpriteRenderer::material() {
  if (!material_) material_.emplace();
  return *material_;
}

const std::string& SpriteRenderer::drawnSprite() const {
  return material_ && !material_->mainTexture.empty() ? material_->mainTexture : sprite;
}

float SpriteRenderer::drawnAlpha() const {
  float a = color.a * animAlpha;
  // A cutoff of 0.25 leaves 0.75 of the alpha; an unset one reads 0.
  if (material_) a *= 1.0f - std::clamp(material_->GetFloat(Material::CutoffID()), 0.0f, 1.0f);
  return std::clamp(a, 0.0f, 1.0f);
}

}  // namespace engine
