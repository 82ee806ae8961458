/*
 * Keeps a list of named parameters and turns them, once per Update, into a scale, offset, rotation
 * and alpha for a sprite. Setters only store values; Update advances the clocks, lets the style's
 * case use up the triggers it reacts to, and writes the result to the renderer that OnEnable
 * resolved. Two times drive the looks: clock_ runs the endless ones, effectTime_ the one-shots,
 * with a negative value meaning idle. Each look is computed from neutral values, so nothing
 * accumulates from frame to frame.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Motion.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kPi = std::numbers::pi_v<float>;

constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseScale = 0.3f;
constexpr float kJumpSeconds = 0.35f;
constexpr float kDoubleJumpSeconds = 0.4f;
constexpr float kSwingDegrees = 35, kSwingPeriod = 1.2f;
// A blinking laser pulses, but even at its faintest it must stand out from the scenery behind it.
constexpr float kBlinkLow = 0.7f, kBlinkPeriod = 0.6f;
constexpr float kFlapHz = 6, kFlapSquash = 0.2f, kFlapBob = 0.06f, kFlapBobHz = 1.5f;
constexpr float kBobHeight = 0.1f, kBobHz = 1, kBobPhasePerUnit = 0.25f;
constexpr float kSpinDegreesPerSecond = 180;
constexpr float kRollBounce = 0.04f, kRollBounceHz = 2;
}  // namespace

// ---------------------------------------------------------------- parameters

const Animator::Parameter* Animator::Find(std::string_view name, Kind kind) const {
  // Matches on kind as well as name, so a float and a bool may share a name without touching each
  // other.
  for (auto& p : parameters_)
    if (p.kind == kind && p.name == name) return &p;
  return nullptr;
}

Animator::Parameter* Animator::Find(std::string_view name, Kind kind) {
  return const_cast<Parameter*>(std::as_const(*this).Find(name, kind));
}

Animator::Parameter& Animator::Get(std::string_view name, Kind kind) {
  if (Parameter* p = Find(name, kind)) return *p;
  return parameters_.emplace_back(Parameter{std::string(name), kind, 0});
}

void Animator::SetFloat(std::string_view name, float value) { Get(name, Kind::Float).value = value; }
float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Find(name, Kind::Float);
  return p ? p->value : 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) { Get(name, Kind::Bool).value = value ? 1.0f : 0.0f; }
bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Find(name, Kind::Bool);
  return p && p->value != 0;
}
void Animator::SetTrigger(std::string_view name) { Get(name, Kind::Trigger).value = 1; }
bool Animator::GetTrigger(std::string_view name) const {
  const Parameter* p = Find(name, Kind::Trigger);
  return p && p->value != 0;
}

bool Animator::ConsumeTrigger(std::string_view name) {
  Parameter* p = Find(name, Kind::Trigger);
  if (!p || p->value == 0) return false;
  p->value = 0;
  return true;
}

bool Animator::ConsumeAnyTrigger() {
  bool any = false;
  // Goes through the whole list without stopping at the first hit: triggers set in the same frame
  // yield one pulse, not one per frame.
  for (auto& p : parameters_)
    if (p.kind == Kind::Trigger && p.value != 0) {
      p.value = 0;
      any = true;
    }
  return any;
}

// ---------------------------------------------------------------- the look

void Animator::ResolveTarget() {
  target_ = gameObject()->GetComponentInChildren<SpriteRenderer>();
  targetHandle_ = target_ ? target_->gameObject()->handle() : nullptr;
}

SpriteRenderer* Animator::target() {
  // Looks again only after a found target's object has gone; if no renderer was found, the result
  // stays null until the next OnEnable.
  if (target_ && !targetHandle_->object) ResolveTarget();  // the child that had it is gone
  return target_;
}

void Animator::OnEnable() {
  ResolveTarget();
  phaseSet_ = false;  // a pooled object may come back somewhere else
}

void Animator::Update() {
  if (style == AnimatorStyle::None) return;
  SpriteRenderer* sr = target();
  // Without a sprite (a HUD icon is a widget) only the pulse has something to act on: the
  // object's own scale, which the widgets draw with.
  if (!sr && style != AnimatorStyle::Pulse) return;
  const float dt = Time::deltaTime();
  clock_ += dt;
  // Idle is -1 and must not advance, or it would climb to zero and start an effect by itself.
  // Adding dt before the triggers are read lets a new effect's first frame show time 0.
  if (effectTime_ >= 0) effectTime_ += dt;

  Vector2 scale{1, 1}, offset{0, 0};
  float rotation = 0, alpha = 1;
  switch (style) {
    case AnimatorStyle::None:
      break;
    case AnimatorStyle::Character: {
      if (ConsumeTrigger(kJumpTrigger)) {
        effectTime_ = 0;
        doubleJump_ = false;
      }
      // Read after the jump trigger, so when both are set in one frame the double jump wins.
      if (ConsumeTrigger(kDoubleJumpTrigger)) {
        effectTime_ = 0;
        doubleJump_ = true;
      }
      const float length = doubleJump_ ? kDoubleJumpSeconds : kJumpSeconds;
      if (effectTime_ >= 0 && effectTime_ < length) {
        // Halfway, u = 0.5 gives s = 1 and a scale of 0.85 by 1.25; a double jump has then turned
        // 270 of its 360 degrees.
        const float u = effectTime_ / length;
        const float s = std::sin(kPi * u);  // stretched up and thin at the middle of the move
        scale = {1 - 0.15f * s, 1 + 0.25f * s};
        if (doubleJump_) rotation = 360 * u * (2 - u);  // one turn, easing out
      } else {
        effectTime_ = -1;
      }
      // The absolute value makes each half wave a hop, so 2 Hz gives four hops a second, up to
      // 0.04 and never below the rest position.
      if (GetFloat(kSpeedFloat) > 0 && GetBool(kGroundBool))
        offset.y = kRollBounce * std::abs(std::sin(kTwoPi * kRollBounceHz * clock_));
      break;
    }
    case AnimatorStyle::Pulse:
      if (ConsumeAnyTrigger()) effectTime_ = 0;  // a repeat restarts the pulse
      if (effectTime_ >= 0 && effectTime_ < kPulseSeconds) {
        const float s = 1 + kPulseScale * std::sin(kPi * effectTime_ / kPulseSeconds);
        scale = {s, s};
      } else {
        effectTime_ = -1;
      }
      break;
    case AnimatorStyle::Swing:
      rotation = kSwingDegrees * std::sin(kTwoPi * clock_ / kSwingPeriod);
      break;
    case AnimatorStyle::Blink:
      alpha = (1 + kBlinkLow) / 2 + (1 - kBlinkLow) / 2 * std::cos(kTwoPi * clock_ / kBlinkPeriod);
      break;
    case AnimatorStyle::Flap:
      scale.y = 1 - kFlapSquash / 2 + kFlapSquash / 2 * std::cos(kTwoPi * kFlapHz * clock_);
      offset.y = kFlapBob * std::sin(kTwoPi * kFlapBobHz * clock_);
      break;
    case AnimatorStyle::Bob:
      // Taken once per enable, so an object that moves keeps its rhythm. The phase shifts by a
      // quarter cycle per unit of x: x = 2 starts half a cycle ahead of x = 0.
      if (!phaseSet_) {
        phase_ = gameObject()->transform.position().x * kBobPhasePerUnit;
        phaseSet_ = true;
      }
      if (!motion::reduced) offset.y = kBobHeight * std::sin(kTwoPi * (kBobHz * clock_ + phase_));
      break;
    case AnimatorStyle::Spin:
      rotation = std::fmod(kSpinDegreesPerSecond * clock_, 360.0f);
      break;
  }
  if (!sr) {
    // Only Pulse gets here, and its scale is uniform, so comparing x is enough to leave the
    // transform alone while nothing changes.
    if (gameObject()->transform.localScale().x != scale.x) gameObject()->transform.SetLocalScale({scale.x, scale.y, 1});
    return;
  }
  sr->animScale = scale;
  sr->animOffset = offset;
  sr->animRotation = rotation;
  sr->animAlpha = alpha;
}

}  // namespace engine
