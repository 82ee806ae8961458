#pragma once
// Physics layers of the game's objects (bit 1 << layer in a layer mask).
namespace content {
inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerGround = 8;   // ground tiles and floating tiles: what the character stands on
inline constexpr int kLayerPlayer = 9;
inline constexpr int kLayerItems = 10;   // pickups and hazards (triggers)
inline constexpr int kLayerScenery = 11; // background pieces: never touched
inline constexpr int Mask(int layer) { return 1 << layer; }
}  // namespace content
