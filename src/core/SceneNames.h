#pragma once
// The names the game's scenes are loaded by. The content registers a builder under each; the
// menus, the loading scene and the level's boards move between scenes by these names.
#include <string>
#include <string_view>

namespace scenes {
// The home screen, which the game opens first: its creation sets up a first run's record.
inline constexpr std::string_view Home = "Scene0";
inline constexpr std::string_view About = "Scene-2";         // the game's version
inline constexpr std::string_view Loading = "SceneLoading";  // opens the level the home screen chose
inline constexpr std::string_view Gift = "SceneGift";        // the gift page: the gift box kinds

// A level's scene is "Scene" and its number with no separator.
inline constexpr std::string_view LevelPrefix = "Scene";
inline constexpr std::string_view FirstLevel = "Scene1";
inline std::string Level(int number) { return std::string(LevelPrefix) + std::to_string(number); }
}  // namespace scenes
