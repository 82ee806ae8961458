#pragma once
// Every object tag the game sets or looks for, in one place. A tag is how one component finds
// another's object (the HUD icons, the main camera), how the pool hands out its objects, and
// how a contact tells a hazard from a pickup; the texts are fixed, scenes and templates carry them.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace tags {
// An object given no tag, such as a particle burst.
inline constexpr std::string_view Untagged = engine::GameObject::kUntagged;
// The scene's main camera; its first child is the point hazards measure their range from.
inline constexpr std::string_view MainCamera = engine::Camera::kMainCameraTag;
// The counter icons of the HUD and the home screen, which pulse when lives or coins are gained.
inline constexpr std::string_view UILife = "UILife";
inline constexpr std::string_view UICoin = "UICoin";
// The character.
inline constexpr std::string_view Player = "Player";

// Pooled world objects: ground and scenery.
inline constexpr std::string_view Platform1 = "Platform1";
inline constexpr std::string_view FloatTile = "FloatTile";
inline constexpr std::string_view Background = "Background";
inline constexpr std::string_view Landscape = "Landscape";
// Pickups: coins, and the birds that are caught by touching them.
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view CoinTree = "CoinTree";
inline constexpr std::string_view CoinAnimation = "CoinAnimation";  // a coin flying to the HUD
inline constexpr std::string_view CrowIdle = "CrowIdle";
inline constexpr std::string_view CrowFly = "CrowFly";
inline constexpr std::string_view BirdIdle = "BirdIdle";
// Hazards: a contact with one of these costs a life (GameState::EnemyTag names them in order).
inline constexpr std::string_view AirBullet = "AirBullet";
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view FireBall = "FireBall";
inline constexpr std::string_view Hammer = "Hammer";
inline constexpr std::string_view Tree = "Tree";
inline constexpr std::string_view LaserUp = "LaserUp";
inline constexpr std::string_view LaserDown = "LaserDown";
inline constexpr std::string_view Ring = "Ring";
}  // namespace tags
