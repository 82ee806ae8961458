#pragma once
// The size an SVG file is drawn at by default (its width and height, else its viewBox), read
// from the root element. 1 SVG unit is 1 reference pixel of the UI.
#include <filesystem>
#include <string>

#include "engine/Vector.h"

namespace engine {

// {0, 0} when the file is missing or gives no usable size.
Vector2 SvgSize(const std::filesystem::path& file);

// The size of the art assets/art/<sprite>.svg, read once per name; {0, 0} when there is none.
// Only plain names are art: no name reaches outside art/.
Vector2 ArtSize(const std::string& sprite);

}  // namespace engine
