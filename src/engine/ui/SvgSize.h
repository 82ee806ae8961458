#pragma once
// The size an SVG file is drawn at by default (its width and height, else its viewBox), read
// from the root element. 1 SVG unit is 1 reference pixel of the UI.
#include <filesystem>

#include "engine/Vector.h"

namespace engine {

// {0, 0} when the file is missing or gives no usable size.
Vector2 SvgSize(const std::filesystem::path& file);

}  // namespace engine
