#pragma once
// Parameters by name (floats, bools, triggers) and a small built-in look for each kind of thing
// in the game, chosen by `style`. The look is applied to the SpriteRenderer of this object (or of
// its first child that has one) through its anim* fields only, so physics is never disturbed.
// A disabled animator keeps its last look. Triggers are used up by the style that reacts to them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class SpriteRenderer;
struct ObjectHandle;

enum class AnimatorStyle {
  None,
  Character,  // squash and stretch on "Jump", a spin on "DoubleJump", a bounce while rolling
  Pulse,      // any trigger: scale 1 -> 1.3 -> 1 over a quarter second
  Swing,      // ±35° about the pivot, 1.2 s period (hammers)
  Blink,      // alpha 1 <-> 0.7, 0.6 s period (lasers)
  Flap,       // vertical squash at 6 Hz with a small bob (birds, flying crows)
  Bob,        // gentle 0.1-unit up-down at 1 Hz, phase from x (coins, balloons, idle crows)
  Spin,       // 180°/s (rings, fireballs)
};

class Animator : public ComponentBase<Animator> {
 public:
  // The parameters the character look reads.
  static constexpr std::string_view kJumpTrigger = "Jump";
  static constexpr std::string_view kDoubleJumpTrigger = "DoubleJump";
  static constexpr std::string_view kSpeedFloat = "Speed";    // above 0: rolling
  static constexpr std::string_view kGroundBool = "Ground";  // on the ground: the roll bounces

  AnimatorStyle style = AnimatorStyle::None;

  Animator() = default;
  explicit Animator(AnimatorStyle s) : style(s) {}

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;

  SpriteRenderer* target();  // the renderer the look is applied to (nullptr if none)

  void OnEnable() override;
  void Update() override;

 private:
  enum class Kind { Float, Bool, Trigger };
  struct Parameter {
    std::string name;
    Kind kind;
    float value;  // bools and triggers: 0 or 1
  };
  Parameter* Find(std::string_view name, Kind kind);
  const Parameter* Find(std::string_view name, Kind kind) const;
  Parameter& Get(std::string_view name, Kind kind);
  bool ConsumeTrigger(std::string_view name);
  bool ConsumeAnyTrigger();
  void ResolveTarget();

  std::vector<Parameter> parameters_;  // a few per animator: a flat list, no allocation after the first set
  SpriteRenderer* target_ = nullptr;
  std::shared_ptr<ObjectHandle> targetHandle_;  // the target's object, to notice it was destroyed
  float clock_ = 0;        // the animator's own time: it stands still while disabled
  float effectTime_ = -1;  // time since the last one-shot (pulse, jump), < 0 = none running
  bool doubleJump_ = false;
  float phase_ = 0;
  bool phaseSet_ = false;
};

}  // namespace engine
