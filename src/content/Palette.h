#pragma once
// The colours every screen draws its widgets in: white with an outline over the world, ink on
// the cream panels, gold for titles, timers and messages that call for attention.
#include "engine/Vector.h"

namespace content {

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kInk{0.22f, 0.16f, 0.35f, 1};  // dark text on the cream panels
inline constexpr engine::Color kGold{1.0f, 0.84f, 0.25f, 1};
inline constexpr engine::Color kHighlight{0.75f, 0.2f, 0.1f, 1};  // the player's own rows in a list

// The night blue a board lays over what is behind it, as opaque as `alpha`.
constexpr engine::Color Shade(float alpha) { return {0.05f, 0.04f, 0.12f, alpha}; }

}  // namespace content
