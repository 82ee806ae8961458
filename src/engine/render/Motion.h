#pragma once
// The player's wish for less motion on screen: decorations hold still and effects throw fewer
// particles. What play depends on (the character, the hazards' swings and blinks) moves as ever.
// The game sets it from the player's record when it builds a scene.
namespace engine::motion {

inline bool reduced = false;
inline constexpr float kReducedParticleShare = 0.3f;  // of each burst and of the steady emission

}  // namespace engine::motion
