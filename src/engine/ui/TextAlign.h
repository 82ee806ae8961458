#pragma once

namespace engine {

// Horizontal placement of text in its rect (text is always centred vertically).
enum class TextAlign { Left, Center, Right };

}  // namespace engine
