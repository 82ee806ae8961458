#pragma once
// The small scenes around the home screen: "SceneLoading" (opens the chosen level), "Scene-2"
// (about: the game's version) and "SceneGift" (the gift page: the gift box kinds).
namespace engine {
class Scene;
}

namespace content {
void BuildSceneLoading(engine::Scene& scene);
void BuildSceneAbout(engine::Scene& scene);
void BuildSceneGift(engine::Scene& scene);
}  // namespace content
