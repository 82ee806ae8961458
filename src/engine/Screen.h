#pragma once
// The size of the drawing surface, kept apart from the backends so that game code (cameras,
// layout) reads it without seeing how the screen is drawn. The renderer sets it each frame.

namespace engine {

// Size of the drawing surface in pixels, as the game reads it (cameras, layout).
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
};

}  // namespace engine
