#pragma once
// A level scene ("Scene1" ... "Scene10", one builder for all of them): sky, ground built ahead of
// the camera from the level's text, the character, the camera rig, the HUD and boards, and the
// level's singletons.
#include "content/Content.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class PlatformSetup;
class ZoneImport;

namespace content {
// Level `level` plays its own text (core/LevelProgress.h), or the one the options name.
void BuildLevelScene(engine::Scene& scene, int level, const ContentOptions& options);

// Parts of a level scene that the level's picture (content/LevelPicture.h) builds too: the pool
// of every kind of item, and the ground generator that lays tiles and their zones' items up to
// `generationPoint`.
void BuildLevelPool(engine::Scene& scene);
PlatformSetup* AddGround(engine::Scene& scene, engine::GameObject* generationPoint, ZoneImport* zones);
}
