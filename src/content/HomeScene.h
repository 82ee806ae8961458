#pragma once
// "Scene0", the home screen: counters, play, settings, the four gift slots, the shop, the
// language list and the reward board.
namespace engine {
class Scene;
}

namespace content {
void BuildScene0(engine::Scene& scene);
}
