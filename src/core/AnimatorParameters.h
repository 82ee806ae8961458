#pragma once
// Every animator parameter the game sets, in one place: the character's, which the built-in
// character look reacts to, and the counter icons' pulses when lives or coins are gained.
#include <string_view>

#include "engine/render/Animator.h"

namespace animation {
// The character: a trigger for each jump, its running speed and whether it is on the ground.
inline constexpr std::string_view Jump = engine::Animator::kJumpTrigger;
inline constexpr std::string_view DoubleJump = engine::Animator::kDoubleJumpTrigger;
inline constexpr std::string_view Speed = engine::Animator::kSpeedFloat;
inline constexpr std::string_view Ground = engine::Animator::kGroundBool;

// The counter icons (tagged "UILife" and "UICoin"): a trigger when lives or coins are gained,
// and the bool each gain sets with it.
inline constexpr std::string_view LifeChanged = "LifeChanged";
inline constexpr std::string_view CoinCollected = "CoinCollected";
inline constexpr std::string_view NoEffect = "NoEffect";
}  // namespace animation
