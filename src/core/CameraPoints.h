#pragma once
// The level's points, named children of the object that leads the character ("RunPoints", found
// by name): hazards act once they are left of the bullet point by the level's gap, the generators
// lay the world up to theirs, and pooled objects retire once behind a destruction point. They
// once rode on the camera, hence the file's name; they are world distances from the character.
namespace CameraPoints {

inline constexpr const char* kBulletPoint = "BulletPoint";
inline constexpr const char* kGenerationPoint = "GenerationPoint";
inline constexpr const char* kBackgroundGenerationPoint = "BackgroundGenerationPoint";
inline constexpr const char* kDestructionPoint = "DestructionPoint";        // close behind: the play layer
inline constexpr const char* kDestructionPointFar = "DestructionPointFar";  // far behind: wide background pieces

}  // namespace CameraPoints
