#pragma once
// Draws a scene. The SDL backend draws into the window (or, headless, into a software surface
// that screenshots can be taken of); the null backend draws nothing.
#include <string>

namespace engine {

class Scene;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Render(Scene& scene) = 0;
  // Makes, for about `budgetSeconds`, what drawing the scene will need (its art at the screen's
  // size), without showing anything; true once all of it is made. A start in slices calls it
  // once per browser frame until it is true, so that the first frame is no long task.
  virtual bool Prepare(Scene&, double /*budgetSeconds*/) { return true; }
  // Writes a PNG of the last frame drawn; false (with a log line) when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  virtual void ToggleFullscreen() {}
  // Whether frames are shown to someone (a window): those are kept to the display's pace even
  // in fixed-step mode, so a scripted press lands at the moment it names.
  virtual bool ShowsWindow() const { return false; }
  // How long one refresh of the display lasts; 1/60 s where it is unknown or there is none.
  virtual double RefreshSeconds() const { return 1.0 / 60.0; }
};

class NullRenderer final : public RenderBackend {
 public:
  void Render(Scene&) override {}
  bool SaveScreenshot(const std::string&) override { return false; }
};

}  // namespace engine
