#pragma once
// The home screen's level map: its overlay with a button for each of the ten levels, opened by
// the home screen's map button.
namespace engine {
class Button;
class GameObject;
}  // namespace engine
class MenuHome;
class MenuOverlays;

namespace content {
// Builds the map on the home screen's canvas, opened by `opener`, its levels played through `home`.
void BuildLevelMap(engine::GameObject* canvas, engine::Button* opener, MenuHome& home, MenuOverlays& overlays);
}  // namespace content
