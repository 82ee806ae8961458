// Cost of drawing a busy screen headless at 1280×720: the background plus ~150 sprites (ground
// tiles, coins, balloons, trees). The art is rasterised in the first frame; what is measured is
// the steady frame: collecting, culling and sorting the sprites, and the software renderer's copies.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlRenderer.h"
#include "platform/Log.h"

using namespace engine;

namespace {

void BuildBusyScene(Scene& s) {
  GameObject* cam = s.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform.SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 12;
  camera->backgroundSprite = "bg21";
  auto add = [&](const char* art, Vector3 at, Vector2 size, int order = 0) {
    GameObject* o = s.CreateObject(art);
    o->transform.SetPosition(at);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = art;
    sr->size = size;
    sr->sortingOrder = order;
  };
  // 150 on screen, and 20 more coins ahead off screen, as a level has: culling is part of the cost.
  for (int i = 0; i < 15; ++i) add("tile_ground", {-21.0f + i * 3.0f, -10.5f, 0}, {3, 1.6f});
  for (int i = 0; i < 115; ++i) {
    const float x = i < 95 ? -20.0f + static_cast<float>(i) * 0.42f : 25.0f + static_cast<float>(i - 95) * 0.5f;
    add("coin", {x, -6.0f + static_cast<float>(i % 5), 0}, {0.8f, 0.8f}, 1);
  }
  for (int i = 0; i < 20; ++i)
    add(("balloon" + std::to_string(i % 5 + 1)).c_str(), {-20.0f + i * 2.0f, 4.0f + (i % 3), 150}, {1.4f, 2.2f});
  for (int i = 0; i < 20; ++i) add(i % 2 ? "tree1" : "tree2", {-20.0f + i * 2.0f, -7.5f, 50}, {1.6f, 2.4f});
}

class BusyScene {
 public:
  BusyScene() {
    platform::Log::SetQuiet(true);
    SceneManager::Register("RenderBench", BuildBusyScene);
    SceneManager::LoadNow("RenderBench");
    std::string error;
    renderer = SdlRenderer::Create({.width = 1280, .height = 720, .headless = true}, &error);
  }
  ~BusyScene() { SceneManager::Unload(); }
  Scene& scene() { return *SceneManager::ActiveScene(); }
  std::unique_ptr<SdlRenderer> renderer;
};

void BM_RenderHeadless150Sprites(benchmark::State& state) {
  BusyScene busy;
  if (!busy.renderer) {
    state.SkipWithError("no headless renderer");
    return;
  }
  busy.renderer->Render(busy.scene());  // rasterises the art once
  for (auto _ : state) busy.renderer->Render(busy.scene());
  state.counters["drawn"] = static_cast<double>(busy.renderer->drawList().items().size());
}
BENCHMARK(BM_RenderHeadless150Sprites)->Unit(benchmark::kMillisecond);

void BM_BuildDrawList150Sprites(benchmark::State& state) {
  BusyScene busy;
  DrawList list;
  const ViewRect view = ViewRect::Of(*Camera::main());
  for (auto _ : state) {
    list.Build(busy.scene(), view);
    benchmark::DoNotOptimize(list.items().data());
  }
}
BENCHMARK(BM_BuildDrawList150Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
