#pragma once
// Conversions between the engine's value types and Box2D's, for the physics layer's sources only.
#include <box2d/box2d.h>

#include <numbers>

#include "engine/Vector.h"

namespace engine::box2d {

inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace engine::box2d
