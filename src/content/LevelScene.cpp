#include "content/LevelScene.h"

#include <string>
#include <string_view>

#include "actors/PlayerMovement.h"
#include "content/CameraFraming.h"
#include "content/Layers.h"
#include "content/LevelHud.h"
#include "content/LevelMood.h"
#include "content/WatchRun.h"
#include "core/BackgroundMusic.h"
#include "core/CameraPoints.h"
#include "core/ConfigLevel.h"
#include "core/Economy.h"
#include "core/GameState.h"
#include "core/LevelProgress.h"
#include "core/LevelRun.h"
#include "core/ObjectPooler.h"
#include "core/Tags.h"
#include "core/Wallet.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "level/MenuGame.h"
#include "level/autoplay/AutoPlayer.h"
#include "world/BackgroundSetup.h"
#include "world/CameraAspectRatio.h"
#include "world/PlatformSetup.h"
#include "world/RunPoints.h"
#include "world/ZoneImport.h"

using engine::GameObject;

namespace content {

namespace {

// The walking surface of the ground tiles; the character (radius 0.5) rests with its centre at 0.
constexpr float kGroundY = -0.5f;

// Places ahead of and behind the character, on an object that leads it by as much as the
// camera's centre does (so they stand where they stood when they rode on the camera), moved at
// every physics step. Hazards act once they are 10 units left of the bullet point, that is as they
// come onto a 4:3 screen from the right, whatever the screen's shape or the frame rate.
GameObject* AddRunPoints(engine::Scene& scene, GameObject* player) {
  GameObject* anchor = scene.CreateObject("RunPoints");
  auto* points = anchor->AddComponent<RunPoints>();
  points->character = player;
  points->lead = 10;  // the camera rig's lead (CameraFraming::maxLead)
  anchor->CreateChild(CameraPoints::kBulletPoint)->transform.SetLocalPosition({31, 0, 0});
  anchor->CreateChild(CameraPoints::kGenerationPoint)->transform.SetLocalPosition({30, 0, 0});
  anchor->CreateChild(CameraPoints::kBackgroundGenerationPoint)->transform.SetLocalPosition({70, 0, 0});
  // Far enough behind that the ground a continue puts the character back onto still exists (the
  // ground itself, drawn across the whole view, retires at the far point with the scenery).
  anchor->CreateChild(CameraPoints::kDestructionPoint)->transform.SetLocalPosition({-62, 0, 0});
  anchor->CreateChild(CameraPoints::kDestructionPointFar)->transform.SetLocalPosition({-110, 0, 0});
  return anchor;
}

GameObject* BuildPlayer(engine::Scene& scene) {
  GameObject* player = scene.CreateObject("Player");
  player->SetTag(tags::Player);
  player->layer = kLayerPlayer;
  auto* sprite = player->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = "player";
  // Drawn larger than its body (the ball about 1.2 units across over a collider of 1), so it reads
  // on a phone: about 6 % of a 16:9 screen's height with its tuft and feet. Near misses feel fair.
  sprite->size = {1.55f, 1.55f};
  sprite->sortingOrder = 10;
  auto* rb = player->AddComponent<engine::Rigidbody2D>();
  rb->mass = 1;
  rb->gravityScale = 5;  // a snappy arc: a jump rises about four units, a double jump about eight
  auto* body = player->AddComponent<engine::CircleCollider2D>();
  body->radius = 0.5f;
  body->friction = 0.6f;  // grips the ground, so the ball rolls as it runs
  player->AddComponent<engine::Animator>(engine::AnimatorStyle::Character);
  auto* roll = player->AddComponent<engine::AudioSource>();
  roll->clip = engine::AudioClips::Get("roll");
  roll->loop = true;
  roll->volume = 0.5f;

  auto* move = player->AddComponent<PlayerMovement>();
  move->groundLayer = Mask(kLayerGround);
  // From the centre of a body of radius 0.5: grounded only on the ground or within 0.05 of it,
  // so a quick second tap is the double jump, never a second jump from the ground.
  move->distanceRay = 0.55f;
  move->soundJump = engine::AudioClips::Get("jump");
  move->soundDoubleJump = engine::AudioClips::Get("doublejump");
  move->explodeSound = engine::AudioClips::Get("explosion");
  move->explodeEffect = engine::Resources::Load("Items/pfExplosion");

  // The crash effect: the first child, shown after a hit with its sound a second later.
  GameObject* crash = player->CreateChild("CrashEffect");
  auto* crashSprite = crash->AddComponent<engine::SpriteRenderer>();
  crashSprite->sprite = "player_crash";
  crashSprite->size = {2.2f, 2.2f};
  crashSprite->sortingOrder = 11;
  auto* crashSound = crash->AddComponent<engine::AudioSource>();
  crashSound->clip = engine::AudioClips::Get("gameover");
  crash->SetActive(false);
  player->transform.SetPosition({0, 0, 0});
  return player;
}

// The camera with its points, and the rig that follows the character and frames the ground.
GameObject* BuildCamera(engine::Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->SetTag(tags::MainCamera);
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->backgroundSprite = "sky";
  cam->orthographicSize = 12;
  return camera;
}

void BuildCameraRig(engine::Scene& scene, GameObject* camera, GameObject* player) {
  GameObject* rigObject = scene.CreateObject("CameraRig");
  auto* rig = rigObject->AddComponent<engine::FollowCamera>();
  rig->follow = player;
  rig->offset = {10, 8, -10};  // the character runs in the left third of the screen
  rigObject->AddComponent<CameraAspectRatio>()->vPlayerCam = rig;
  auto* framing = rigObject->AddComponent<CameraFraming>();
  framing->rig = rig;
  framing->groundY = kGroundY;
  camera->transform.SetPosition({10, 8, -10});
}

void BuildPool(engine::Scene& scene) {
  auto* pool = scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
  // Enough of each kind for what can be between the clean-up point and the generation point;
  // kinds that can pile up on a busy stretch grow on demand.
  auto Item = [](std::string_view tag, int amount, bool expand, int variants = 1) {
    return ObjectPooler::ObjectPoolItem::Of(std::string(tag), amount, expand, variants);
  };
  pool->itemsToPool = {
      Item(tags::Platform1, 16, true),  Item(tags::Background, 8, true, 4), Item(tags::Landscape, 120, false, 6),
      Item(tags::Coin, 80, true),       Item(tags::CoinTree, 6, true),      Item(tags::CoinAnimation, 24, true),
      Item(tags::CrowIdle, 8, true),    Item(tags::CrowFly, 8, true),       Item(tags::BirdIdle, 8, true),
      Item(tags::Bullet, 12, true),     Item(tags::FireBall, 8, true),      Item(tags::AirBullet, 8, true),
      Item(tags::FloatTile, 10, true),  Item(tags::Hammer, 10, true),       Item(tags::Tree, 10, true, 3),
      Item(tags::LaserUp, 8, true),     Item(tags::LaserDown, 8, true),     Item(tags::Ring, 8, true),
  };
}

// The ground with its zones' items, and the scenery behind it, each laid up to its point.
void BuildGenerators(engine::Scene& scene, GameObject* points, ZoneImport* zones, engine::TextLabel* zoneLabel) {
  AddGround(scene, points->FindChild(CameraPoints::kGenerationPoint), zones)->tmRegionNumber = zoneLabel;

  GameObject* background = scene.CreateObject("BackgroundSetup");
  background->transform.SetPosition({-80, kGroundY - 0.8f, 140});
  auto* bg = background->AddComponent<BackgroundSetup>();
  bg->pfBackgroundObj = engine::Resources::Load("Items/pfBG21");
  bg->generationPoint = points->FindChild(CameraPoints::kBackgroundGenerationPoint);
  bg->distanceBetween = 0;
}

// The end of the level: the gate the character rolls through, the winner's banner, and the
// gift boxes a win can give, handed to the level controller.
void BuildFinish(engine::Scene& scene, MenuGame& menu, GameObject* player) {
  GameObject* gate = scene.CreateObject("Gate");
  auto* gateSprite = gate->AddComponent<engine::SpriteRenderer>();
  gateSprite->sprite = "gate";
  gateSprite->size = {3, 6};
  gateSprite->pivot = {0.5f, 0.08f};
  gateSprite->sortingOrder = 2;
  gate->SetActive(false);

  GameObject* winner = scene.CreateObject("WinnerScreen");
  auto* winnerSprite = winner->AddComponent<engine::SpriteRenderer>();
  winnerSprite->sprite = "winner";
  winnerSprite->size = {8, 5};
  winnerSprite->pivot = {0.5f, -0.6f};
  winnerSprite->sortingOrder = 20;
  auto* winnerSound = winner->AddComponent<engine::AudioSource>();
  winnerSound->clip = engine::AudioClips::Get("win");
  winnerSound->loop = true;
  winner->SetActive(false);

  menu.pfGate = gate;
  menu.pfPlayer = player;
  menu.winnerScreen = winner;
  menu.totalGiftBox.clear();
  for (const economy::GiftBoxKind& box : economy::kGiftBoxes)
    menu.totalGiftBox.push_back({box.number, std::string(box.picture), box.chance});
}

}  // namespace

void BuildLevelScene(engine::Scene& scene, int level, const ContentOptions& options) {
  // Objects wake in creation order: the play state and the configuration first, the pool before
  // the generators that draw from it.
  // The run's random numbers start from its own seed, before anything is laid.
  LevelRun::SetLevel(level);
  LevelRun::Begin(Wallet::Lives());
  GameObject* singletons = scene.CreateObject("GameState");
  singletons->AddComponent<GameState>();
  singletons->AddComponent<ConfigLevel>();

  GameObject* camera = BuildCamera(scene);
  GameObject* player = BuildPlayer(scene);
  GameObject* points = AddRunPoints(scene, player);
  BuildCameraRig(scene, camera, player);
  BuildPool(scene);

  auto* zones = scene.CreateObject("ZoneImport")->AddComponent<ZoneImport>();
  zones->taLevelText = options.levelFile.value_or(levels::TextPath(level));
  // The scenery of the level the text is named for (a --level SceneN.txt plays in level N's),
  // put on the templates before the pool copies them when the scene starts.
  const LevelMood& mood = MoodOfLevel(LevelOfText(zones->taLevelText).value_or(level));
  ApplyMood(mood);
  camera->GetComponent<engine::Camera>()->backgroundSprite = std::string(mood.sky);

  MenuGame* menu = scene.CreateObject("MenuGame")->AddComponent<MenuGame>();
  menu->levelNumber = level;
  engine::TextLabel* zoneLabel = BuildLevelHud(scene, *menu);
  BuildGenerators(scene, points, zones, zoneLabel);
  BuildFinish(scene, *menu, player);
  BackgroundMusic::AddTo(scene, "levelmusic");
  AddWatchBanner(scene);  // when the run is someone else's, played again

  if (options.autoplay) {
    auto* bot = scene.CreateObject("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->player = player;
    bot->menu = menu;
    bot->tapErrorMs = options.autoplayErrorMs;
    bot->SeedTapError(options.autoplaySeed);
  }
}

void BuildLevelPool(engine::Scene& scene) { BuildPool(scene); }

PlatformSetup* AddGround(engine::Scene& scene, GameObject* generationPoint, ZoneImport* zones) {
  GameObject* generator = scene.CreateObject("PlatformSetup");
  generator->transform.SetPosition({-22, kGroundY, 0});
  auto* platforms = generator->AddComponent<PlatformSetup>();
  platforms->pfTile = engine::Resources::Load("Items/Platform9x1");
  platforms->generationPoint = generationPoint;
  platforms->distanceBetween = 0;
  platforms->zoneImport = zones;
  return platforms;
}

}  // namespace content
