#pragma once
// The level scene "Scene1": sky, ground built ahead of the camera from the level text, the
// character, the camera rig, the HUD and boards, and the level's singletons.
#include "content/Content.h"

namespace engine {
class Scene;
}

namespace content {
void BuildScene1(engine::Scene& scene, const ContentOptions& options);
}
