#pragma once
// The feedback the meta-game gives on a reward: a clip played once, and a counter icon that
// pulses ("LifeChanged" on the life icon, "CoinCollected" on the coin icon).
#include <string_view>

namespace engine {
class GameObject;
}

namespace meta {

// Plays the named clip once; an empty or unknown name plays nothing.
void PlayClip(std::string_view clip);
// Fires `trigger` and sets "NoEffect" on the icon's animator; skipped without icon or animator.
void Pulse(engine::GameObject* icon, std::string_view trigger);

}  // namespace meta
