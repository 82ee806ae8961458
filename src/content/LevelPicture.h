#pragma once
// A level designer's picture of a whole level (runner level-info FILE --picture OUT.png): the
// ground, its gaps and floating tiles, and every zone's items laid at once as the random numbers
// place them, seen from the side as one strip from the level's start to past its end, with each
// zone's boundaries and number over it. Built as a scene of its own and drawn by the renderer in
// memory, so no window is needed.
#include <string>

#include "engine/Vector.h"

class ZoneTable;
namespace engine {
class Scene;
}

namespace content {

// The part of the world the picture shows, and at what scale.
struct LevelPictureView {
  float left = 0, right = 0;     // world x
  float bottom = -4, top = 16;   // world y: under the ground to over the highest items
  float pixelsPerUnit = 16;
  int Width() const;
  int Height() const;
  // Where world x lands across the picture, in pixels from its left edge.
  float PixelX(float x) const { return (x - left) * pixelsPerUnit; }
};

// The view of a level with these zones: from where the ground starts to a little past the
// end of the last zone, narrowed in scale when the strip would be wider than a picture can be.
LevelPictureView LevelPictureViewOf(const ZoneTable& zones);
inline constexpr int kMaxPictureWidth = 32000;

// Builds the picture's scene for the level text `levelFile` (its zones already read into
// `zones`): a camera over the view, the pool, the ground generator, and the zones' marks.
void BuildLevelPicture(engine::Scene& scene, const std::string& levelFile, const ZoneTable& zones,
                       const LevelPictureView& view);
// Lays the whole level's ground and items in one go (the scene's Starts have run); returns the
// number of tiles laid.
int LayWholeLevel(engine::Scene& scene);

}  // namespace content
