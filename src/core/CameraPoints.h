#pragma once
// The points the level's camera carries as named children, so that they move with it: hazards
// act once they are left of the bullet point by the level's gap, the generators lay the world up
// to theirs, and pooled objects retire once behind a destruction point.
namespace CameraPoints {

inline constexpr const char* kBulletPoint = "BulletPoint";
inline constexpr const char* kGenerationPoint = "GenerationPoint";
inline constexpr const char* kBackgroundGenerationPoint = "BackgroundGenerationPoint";
inline constexpr const char* kDestructionPoint = "DestructionPoint";        // close behind: the play layer
inline constexpr const char* kDestructionPointFar = "DestructionPointFar";  // far behind: wide background pieces

}  // namespace CameraPoints
