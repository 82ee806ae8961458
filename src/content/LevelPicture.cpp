#include "content/LevelPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/LevelMood.h"
#include "content/LevelScene.h"
#include "content/Widgets.h"
#include "core/CameraPoints.h"
#include "core/ConfigLevel.h"
#include "core/GameState.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "world/PlatformSetup.h"
#include "world/ZoneImport.h"
#include "world/ZoneTable.h"

using engine::GameObject;
using namespace content::widgets;

namespace content {

namespace {

// Where the ground generator starts (as in a level scene) and how far past the end the strip goes.
constexpr float kGroundStart = -22, kPastTheEnd = 12;
// Far to the left of the whole level: no hazard comes into range, nothing retires.
constexpr float kNowhere = -1e7f;
// The band along the top that names the zones.
constexpr float kBandHeight = 34;

}  // namespace

int LevelPictureView::Width() const { return std::max(1, static_cast<int>(std::ceil((right - left) * pixelsPerUnit))); }
int LevelPictureView::Height() const { return std::max(1, static_cast<int>(std::ceil((top - bottom) * pixelsPerUnit))); }

LevelPictureView LevelPictureViewOf(const ZoneTable& zones) {
  LevelPictureView view;
  view.left = kGroundStart;
  float end = 0;
  for (const ZoneInfo& zone : zones) end = std::max({end, zone.xPosStartZone, zone.xPosEndZone});
  view.right = end + kPastTheEnd;
  view.pixelsPerUnit = std::min(view.pixelsPerUnit, static_cast<float>(kMaxPictureWidth) / (view.right - view.left));
  return view;
}

void BuildLevelPicture(engine::Scene& scene, const std::string& levelFile, const ZoneTable& zones,
                       const LevelPictureView& view) {
  // The play state stays Wait: nothing moves, flies or fires.
  GameObject* singletons = scene.CreateObject("GameState");
  singletons->AddComponent<GameState>();
  singletons->AddComponent<ConfigLevel>();

  GameObject* camera = scene.CreateObject("Main Camera");
  camera->SetTag(engine::Camera::kMainCameraTag);
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->orthographicSize = (view.top - view.bottom) / 2;
  cam->backgroundColor = {0.80f, 0.90f, 0.97f, 1};
  camera->transform.SetPosition({(view.left + view.right) / 2, (view.bottom + view.top) / 2, -10});

  // The points a level's items look for: the ground is laid to the end, nothing is in range.
  GameObject* points = scene.CreateObject("RunPoints");
  points->CreateChild(CameraPoints::kGenerationPoint)->transform.SetPosition({view.right, 0, 0});
  for (const char* far : {CameraPoints::kBulletPoint, CameraPoints::kBackgroundGenerationPoint,
                          CameraPoints::kDestructionPoint, CameraPoints::kDestructionPointFar})
    points->CreateChild(far)->transform.SetPosition({kNowhere, 0, 0});

  // The ground and tiles in the mood of the level the text is named for, as that level plays it.
  ApplyMood(MoodOfLevel(LevelOfText(levelFile).value_or(1)));
  BuildLevelPool(scene);
  auto* import = scene.CreateObject("ZoneImport")->AddComponent<ZoneImport>();
  import->taLevelText = levelFile;
  AddGround(scene, points->FindChild(CameraPoints::kGenerationPoint), import);

  // Each zone's span: a line where it starts and where it ends, and its number in a band along
  // the top (bands alternate in shade, so neighbours part; a gap between zones has none).
  GameObject* canvas = scene.CreateObject("Canvas");
  auto* c = canvas->AddComponent<engine::Canvas>();
  c->referenceResolution = {static_cast<float>(view.Width()), static_cast<float>(view.Height())};
  c->fitInside = true;
  const float h = static_cast<float>(view.Height());
  int i = 0;
  for (const ZoneInfo& zone : zones) {
    const float x0 = view.PixelX(zone.xPosStartZone), x1 = view.PixelX(zone.xPosEndZone);
    const std::string number = std::to_string(zone.zoneNumber);
    const float w = std::max(1.0f, x1 - x0);
    Block(canvas, ("Band" + number).c_str(), i++ % 2 ? engine::Color{0.22f, 0.16f, 0.35f, 0.55f}
                                                        : engine::Color{0.22f, 0.16f, 0.35f, 0.35f},
          kBottomLeft, {x0 + w / 2, h - kBandHeight / 2}, {w, kBandHeight});
    for (const float x : {x0, x1})
      Block(canvas, ("Edge" + number).c_str(), {0.22f, 0.16f, 0.35f, 0.8f}, kBottomLeft, {x, h / 2}, {2, h});
    Value(canvas, ("Zone" + number).c_str(), number, kBottomLeft, {x0 + w / 2, h - kBandHeight / 2},
          {std::max(w - 4, 12.0f), kBandHeight - 4}, 24);
  }
}

int LayWholeLevel(engine::Scene& scene) {
  const auto& generators = scene.ComponentsOfType<PlatformSetup>();
  if (generators.empty()) return 0;
  auto* ground = static_cast<PlatformSetup*>(generators.front());
  int tiles = 0;
  // One tile a call, as in play; the cursor stops once it has passed the generation point.
  for (float before = ground->transform().position().x;; ++tiles) {
    ground->GeneratePlatform();
    const float after = ground->transform().position().x;
    if (after == before) break;
    before = after;
  }
  return tiles;
}

}  // namespace content
