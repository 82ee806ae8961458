#pragma once
// The level's user interface: the HUD (lives, coins, distance, progress, zone, pause), the ready
// countdown, and the continue, pause/game-over and winner boards, wired into the controller.
namespace engine {
class Scene;
class TextLabel;
}
class MenuGame;

namespace content {
// Builds the canvas and fills the controller's widget fields; returns the zone number label.
engine::TextLabel* BuildLevelHud(engine::Scene& scene, MenuGame& menu);
}
