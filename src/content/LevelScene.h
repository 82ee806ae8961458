#pragma once
// A level scene ("Scene1" ... "Scene10", one builder for all of them): sky, ground built ahead of
// the camera from the level's text, the character, the camera rig, the HUD and boards, and the
// level's singletons.
#include "content/Content.h"

namespace engine {
class Scene;
}

namespace content {
// Level `level` plays its own text (core/LevelProgress.h), or the one the options name.
void BuildLevelScene(engine::Scene& scene, int level, const ContentOptions& options);
}
