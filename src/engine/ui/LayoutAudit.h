#pragma once
// What a finger and an eye meet on one screen shape: the touch area of every button a press can
// reach (big enough for a fingertip, and no two sharing ground, so a press is never a guess
// between two), the size every visible label draws its text at (after shrinking to fit), and
// the share of the screen each board's framed panel takes (a board floating small in the middle
// of a tall screen has small buttons and small text in it, whatever its rules pass).
// Sizes are judged in CSS pixels, the unit phone platforms give their minimums in: a phone's
// drawing surface has several device pixels to each.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class TextMeasure;

struct LayoutShape {
  int cssWidth = 0, cssHeight = 0;
  float devicePixelRatio = 1;  // device pixels per CSS pixel
  int width() const;           // of the drawing surface, in device pixels
  int height() const;
  std::string Name() const;  // "844x390"
};

class LayoutAudit {
 public:
  static constexpr float kMinTouchCss = 44;  // the least touch area phone platforms ask for
  static constexpr float kMinTextCss = 12;   // the least text size that reads on a phone
  // The least share of the screen's width or of its height a board's panel spans.
  static constexpr float kMinBoardShare = 0.55f;

  LayoutAudit(TextMeasure& measure, LayoutShape shape) : measure_(measure), shape_(shape) {}

  // Checks what is visible under `root` (a canvas, or one board of it) in `scene`; `where`
  // names the screen in the report ("Scene0 shop"). Without a root: every canvas of the scene,
  // less what a canvas that blocks presses covers. A problem met again (the same object on a
  // second screen) is counted once.
  void Check(const Scene& scene, std::string_view where, const GameObject* root = nullptr);

  int smallTargets() const { return smallTargets_; }
  int smallText() const { return smallText_; }
  int smallBoards() const { return smallBoards_; }
  int failures() const { return smallTargets_ + smallText_ + smallBoards_; }
  const std::vector<std::string>& problems() const { return problems_; }
  // "layout=844x390 small_targets=N small_text=N small_boards=N"
  std::string Line() const;

 private:
  void Report(int& counter, std::string_view where, const std::string& what, const std::string& detail);

  TextMeasure& measure_;
  LayoutShape shape_;
  int smallTargets_ = 0, smallText_ = 0, smallBoards_ = 0;
  std::vector<std::string> problems_;
  std::set<std::string> seen_;
};

}  // namespace engine
