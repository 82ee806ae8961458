#pragma once
// The size of the drawing surface, kept apart from the backends so that game code (cameras,
// layout) reads it without seeing how the screen is drawn. The renderer sets it each frame.
// The safe area is what of it a phone's notch, rounded corners and home bar leave clear: the
// UI keeps its buttons and the HUD inside it, while the scenery fills the whole screen.

namespace engine {

// Pixels at each edge outside the safe area (0 on a desktop window).
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr bool operator==(const ScreenInsets&) const = default;
};

// Size of the drawing surface in pixels, as the game reads it (cameras, layout).
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }

  using Insets = ScreenInsets;
  static Insets safeInsets() { return safeInsets_; }
  static void SetSafeInsets(Insets pixels) { safeInsets_ = pixels; }
  // The insets of a screen of that size: this screen's own, none for any other size (a layout
  // checked at another size has no notch).
  static Insets SafeInsetsFor(int w, int h) { return w == width_ && h == height_ ? safeInsets_ : Insets{}; }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline Insets safeInsets_;
};

}  // namespace engine
