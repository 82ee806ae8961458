// Pickups in a small level scene: coins and coin trees counted into the record with their coin
// flights, sounds and counter animation; birds caught; other pickups only sounding; collection
// in every play state; and the flying coins reaching the HUD counter and going back to the pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActorScene.h"
#include "actors/CoinManager.h"
#include "actors/DamageByPlayer.h"
#include "actors/PlayerMovement.h"
#include "core/PlayerRecord.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"

namespace actors_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Touches pickups in a small scene by handing the character's collider to their trigger handler,
// then reads the stored record, sounds, flights and counter animator. The character stands far
// from the pickup, so collection comes from that direct call and not from physics. A derived
// fixture starts pooled flying coins by hand and runs frames until they hide at the HUD counter;
// its last test joins both halves by letting a moving body cause the collision. A scene with a
// character must be built before a touch, because that is when the collider pointer is set.
constexpr Vector3 kPickupAt{4, 1, 0};

class PickupTest : public ActorScene {
 protected:
  // The character as a pickup sees it: an object with a PlayerMovement and a collider. Its
  // movement stays switched off; the tests move it themselves.
  GameObject* AddPlayer(engine::Scene& s, Vector3 at) {
    GameObject* o = s.CreateObject("Player");
    o->transform.SetPosition(at);
    o->AddComponent<PlayerMovement>()->SetEnabled(false);
    // Kept for Touch, which dereferences it. Each new scene has to add its character again, since
    // the pointer is of no use once its scene is gone.
    playerCollider = o->AddComponent<engine::BoxCollider2D>();
    return o;
  }
  DamageByPlayer* AddPickup(engine::Scene& s, const char* tag, Vector3 at = kPickupAt) {
    GameObject* o = s.CreateObject(std::string("pf") + tag);
    o->SetTag(tag);
    o->transform.SetPosition(at);
    o->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* pickup = o->AddComponent<DamageByPlayer>();
    // Two separate sounds let a test tell from the play counts which one the pickup chose.
    pickup->soundCoin = &CoinSound();
    pickup->soundOther = &OtherSound();
    return pickup;
  }
  // Builds a scene with the character far off and one pickup, and runs its first frame.
  DamageByPlayer* BuildWithPickup(const char* tag, PoolSizes sizes = {}) {
    DamageByPlayer* pickup = nullptr;
    Build(
        [&](engine::Scene& s) {
          // 54 units to the left of the pickup, so the frame run below cannot collect it.
          AddPlayer(s, {-50, 0, 0});
          pickup = AddPickup(s, tag);
        },
        sizes);
    Frames(1);
    return pickup;
  }
  // Calls the handler directly, so no frame runs between the touch and the checks after it.
  void Touch(DamageByPlayer& pickup) { pickup.OnTriggerEnter2D(*playerCollider); }
  engine::Animator& counter() { return *uiCoin->GetComponent<engine::Animator>(); }

  engine::Collider2D* playerCollider = nullptr;
};

// ------------------------------------------------------------------ coins

TEST_F(PickupTest, CoinsCountIntoTheRecordAndFlyToTheCounter) {
  struct Case {
    const char* tag;
    int value;
    std::vector<Vector3> flightsFrom;
  };
  // A tree is worth 10 coins but shows five flights, each a step of (1.2, -0.8) from the one
  // before: the third starts at (4 + 2.4, 1 - 1.6) = (6.4, -0.6).
  const std::vector<Case> cases{
      {"Coin", 1, {kPickupAt}},
      {"CoinTree",
       10,
       {kPickupAt, kPickupAt + Vector3{1.2f, -0.8f, 0}, kPickupAt + Vector3{2.4f, -1.6f, 0},
        kPickupAt + Vector3{3.6f, -2.4f, 0}, kPickupAt + Vector3{4.8f, -3.2f, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    DamageByPlayer* pickup = BuildWithPickup(c.tag);
    // A non-zero start catches a pickup that overwrites the count instead of adding to it: the
    // coin must give 8 and the tree 17.
    platform::PreferenceStore::Instance().SetInt(keys::CurrentCoin, 7);
    Touch(*pickup);

    EXPECT_EQ(Record(keys::CurrentCoin), 7 + c.value);
    EXPECT_EQ(Record(keys::CurrentCrow), 0);
    EXPECT_FALSE(pickup->gameObject()->activeSelf()) << "back to its pool";
    EXPECT_EQ(Count(std::string("pickup ") + c.tag), 1);
    std::vector<GameObject*> flights = Out("CoinAnimation");
    // Fatal on a mismatch, because the loop below uses the flights' index on flightsFrom as well.
    ASSERT_EQ(flights.size(), c.flightsFrom.size());
    for (size_t i = 0; i < flights.size(); ++i) {
      SCOPED_TRACE(i);
      const Vector3 at = flights[i]->transform.position();
      EXPECT_NEAR(at.x, c.flightsFrom[i].x, 1e-5f);
      EXPECT_NEAR(at.y, c.flightsFrom[i].y, 1e-5f);
      EXPECT_EQ(flights[i]->GetComponent<CoinManager>()->posCoinCollect, at);
      // No frame has run since the touch, so the clock still reads the moment of collection.
      EXPECT_EQ(flights[i]->GetComponent<CoinManager>()->startTime, engine::Time::time());
    }
    EXPECT_EQ(Played(CoinSound()), static_cast<int>(c.flightsFrom.size()));
    EXPECT_EQ(Played(OtherSound()), 0);
    EXPECT_TRUE(counter().GetTrigger("CoinCollected"));
    EXPECT_TRUE(counter().GetBool("NoEffect"));
    // gtest sets the fixture up once per test, not per case. Doing it by hand gives the next case
    // a fresh scene and fresh counts, and leaves a fixture that is set up for gtest's own final
    // TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(PickupTest, TwoPickupsInOneStepBothCount) {
  DamageByPlayer *coin = nullptr, *tree = nullptr;
  Build([&](engine::Scene& s) {
    AddPlayer(s, {-50, 0, 0});
    coin = AddPickup(s, "Coin");
    tree = AddPickup(s, "CoinTree", {6, 1, 0});
  });
  Frames(1);
  platform::PreferenceStore::Instance().SetInt(keys::CurrentCoin, 3);
  Touch(*coin);
  Touch(*tree);
  // No frame runs between the touches, so the tree must add to the coin's result: 3 + 1 + 10 = 14.
  // A tree working from a stale 3 would leave 13.
  EXPECT_EQ(Record(keys::CurrentCoin), 14);
}

TEST_F(PickupTest, CoinTreeWithTooFewFreeFlightsStillCountsAndAnimatesInFull) {
  // Five flights are wanted and the pool holds two. The missing three cost neither coins nor
  // sounds, which follow the tree and not the pool.
  DamageByPlayer* tree = BuildWithPickup("CoinTree", {.coinFlights = 2});
  Touch(*tree);
  EXPECT_EQ(Record(keys::CurrentCoin), 10);
  EXPECT_EQ(Out("CoinAnimation").size(), 2u);
  EXPECT_EQ(Played(CoinSound()), 5);
  EXPECT_TRUE(counter().GetTrigger("CoinCollected"));
}

TEST_F(PickupTest, PickupSpawnsItsBurstBesideItself) {
  DamageByPlayer* coin = BuildWithPickup("Coin");
  // The template is owned by the test and stays outside the scene. The pickup gets a plain
  // pointer, so the template has to outlive the touch.
  auto burst = std::make_unique<GameObject>("testBurst");
  burst->AddComponent<engine::ParticleSystem>();
  coin->specialEffect = burst.get();
  // Shows that the template is not counted in the scene, so the one system found after the touch
  // is the spawned burst.
  ASSERT_TRUE(scene().ComponentsOfType<engine::ParticleSystem>().empty());
  Touch(*coin);
  const auto& effects = scene().ComponentsOfType<engine::ParticleSystem>();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->gameObject()->transform.position(), (kPickupAt + Vector3{0.5f, 0.5f, 0}));
}

// ------------------------------------------------------------------ birds and the rest

TEST_F(PickupTest, BirdsAreCaughtAndOtherPickupsOnlySound) {
  struct Case {
    const char* tag;
    int birds;
  };
  // From 2 birds a crow gives 3 and the balloon leaves 2, while the 5 coins stay as they are in
  // each case.
  for (Case c : {Case{"CrowIdle", 1}, Case{"CrowFly", 1}, Case{"BirdIdle", 1}, Case{"Balloon", 0}}) {
    SCOPED_TRACE(c.tag);
    DamageByPlayer* pickup = BuildWithPickup(c.tag);
    platform::PreferenceStore::Instance().SetInt(keys::CurrentCrow, 2);
    platform::PreferenceStore::Instance().SetInt(keys::CurrentCoin, 5);
    Touch(*pickup);
    EXPECT_EQ(Record(keys::CurrentCrow), 2 + c.birds);
    EXPECT_EQ(Record(keys::CurrentCoin), 5);
    EXPECT_EQ(Played(OtherSound()), 1);
    EXPECT_EQ(Played(CoinSound()), 0);
    EXPECT_TRUE(Out("CoinAnimation").empty());
    EXPECT_FALSE(counter().GetTrigger("CoinCollected"));
    EXPECT_FALSE(pickup->gameObject()->activeSelf());
    TearDown();
    SetUp();
  }
}

// ------------------------------------------------------------------ who and when

TEST_F(PickupTest, PickupIsCollectedInEveryPlayStateButOnlyByTheCharacter) {
  for (PlayState s : {PlayState::Wait, PlayState::Continue, PlayState::LastLife, PlayState::Play}) {
    SCOPED_TRACE(std::string(GameState::Name(s)));
    DamageByPlayer* coin = nullptr;
    engine::Collider2D* hazard = nullptr;
    Build([&](engine::Scene& sc) {
      AddPlayer(sc, {-50, 0, 0});
      coin = AddPickup(sc, "Coin");
      // Has a collider but no PlayerMovement. It stands 34 units from the coin and 20 from the
      // character, so it meets the coin only through the direct call below.
      GameObject* shot = sc.CreateObject("Bullet");
      shot->SetTag("Bullet");
      shot->transform.SetPosition({-30, 0, 0});
      hazard = shot->AddComponent<engine::CircleCollider2D>();
    });
    SetState(s);
    Frames(1);
    coin->OnTriggerEnter2D(*hazard);
    EXPECT_TRUE(coin->gameObject()->activeSelf()) << "only the character collects";
    EXPECT_EQ(Record(keys::CurrentCoin), 0);
    // The same coin again: the refused touch must not have used it up.
    Touch(*coin);
    EXPECT_EQ(Record(keys::CurrentCoin), 1);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    TearDown();
    SetUp();
  }
}

// ------------------------------------------------------------------ the flying coin

class CoinManagerTest : public PickupTest {
 protected:
  // Where the HUD icon's centre (100, 60) px is in the world, on depth 0, for the camera at x.
  static Vector3 CounterAt(float cameraX) {
    // The view is 720 px high and shows 10 units, so 72 px make one unit. Pixels count down from
    // the top and world y goes up, hence 360 - 60. With the camera at 0 the counter is at (-7.5,
    // 4.17); at 6 its x is -1.5.
    const float pixelsPerUnit = 720.0f / 10.0f;  // orthographic size 5
    return {cameraX + (100 - 640) / pixelsPerUnit, (360 - 60) / pixelsPerUnit, 0};
  }
  // Does by hand what a pickup does for its flight, and needs a free coin in the pool. Start point
  // and start time must be set before the next frame, because the flown distance is measured from
  // them.
  GameObject* StartFlight(Vector3 from) {
    GameObject* coin = ObjectPooler::SharedInstance->GetPooledObject("CoinAnimation");
    EXPECT_NE(coin, nullptr);
    coin->transform.SetPosition(from);
    coin->SetActive(true);
    auto* flight = coin->GetComponent<CoinManager>();
    flight->posCoinCollect = from;
    flight->startTime = engine::Time::time();
    return coin;
  }
  // Runs frames until `coin` is hidden; returns the frames run (at most `limit`).
  int FramesUntilHidden(GameObject* coin, int limit = 600) {
    // A coin that stays visible gives back `limit` itself, so callers assert that the result is
    // below it.
    int n = 0;
    while (coin->activeSelf() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(CoinManagerTest, CoinFliesAtItsSpeedToTheCounterAndHidesThere) {
  Build({}, {.coinFlights = 1});
  Frames(1);
  const Vector3 from{5, 0, 0};
  GameObject* coin = StartFlight(from);
  auto* flight = coin->GetComponent<CoinManager>();
  const float t0 = engine::Time::time();
  const float distance = Vector3::Distance(from, CounterAt(0));
  Vector3 last = coin->transform.position();
  int frames = 0;
  while (coin->activeSelf() && frames < 600) {
    Frames(1);
    ++frames;
    // The landing frame is left out of the speed check: after 40 frames the speed alone would give
    // 13.33 units, but the coin stops at the counter, 13.18 units away.
    if (!coin->activeSelf()) break;
    const Vector3 now = coin->transform.position();
    EXPECT_NEAR(Vector3::Distance(from, now), 20 * (engine::Time::time() - t0), 1e-3f) << frames;
    EXPECT_GT(Vector3::Distance(last, CounterAt(0)), Vector3::Distance(now, CounterAt(0)));
    last = now;
  }
  // 13.18 units at 20 units a second take 0.66 s, or 39.5 frames at 60 a second, so 39 to 41
  // frames pass.
  EXPECT_NEAR(static_cast<float>(frames), distance / 20 * 60, 1.5f);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_TRUE(flight->arrivedFinalPos);
  EXPECT_NEAR(coin->transform.position().x, CounterAt(0).x, 1e-4f);
  EXPECT_NEAR(coin->transform.position().y, CounterAt(0).y, 1e-4f);
  EXPECT_EQ(coin->transform.position(), flight->posCoinCounterUI);
}

TEST_F(CoinManagerTest, ReusedCoinFliesAgainToTheCounterWhereverTheCameraIsNow) {
  Build({}, {.coinFlights = 1});
  Frames(1);
  GameObject* coin = StartFlight({5, 0, 0});
  ASSERT_LT(FramesUntilHidden(coin), 600);

  ASSERT_EQ(StartFlight({2, -3, 0}), coin) << "the pool hands out the same coin";
  // StartFlight does not write this flag, so the reused coin must have cleared it. If it stayed
  // true from the first flight, the last check of this test would prove nothing.
  EXPECT_FALSE(coin->GetComponent<CoinManager>()->arrivedFinalPos);
  Frames(5);
  // The flight is about 12 units, or 36 frames, so after five frames the coin is still under way
  // when its target moves from x = -7.5 to -1.5.
  CameraTo(6);  // the camera runs on during the flight: the counter moves with it
  ASSERT_LT(FramesUntilHidden(coin), 600);
  EXPECT_NEAR(coin->transform.position().x, CounterAt(6).x, 1e-4f);
  EXPECT_NEAR(coin->transform.position().y, CounterAt(6).y, 1e-4f);
  EXPECT_TRUE(coin->GetComponent<CoinManager>()->arrivedFinalPos);
}

// One whole pickup through the real frame loop: the character's body runs into a coin's
// trigger, the coin is counted, and its flying coin reaches the counter and hides.
TEST_F(CoinManagerTest, CharacterRunningIntoACoinCollectsItAndItsCoinFliesHome) {
  DamageByPlayer* coin = nullptr;
  Build(
      [&](engine::Scene& s) {
        GameObject* player = AddPlayer(s, {0, 1, 0});
        auto* rb = player->AddComponent<engine::Rigidbody2D>();
        // Without gravity the body keeps its height of 1, which is the coin's.
        rb->gravityScale = 0;
        rb->SetVelocity({6, 0});
        coin = AddPickup(s, "Coin");
      },
      {.coinFlights = 1});
  SetState(PlayState::Play);
  // Four units at 6 units a second take at most 40 frames, so 120 leaves room. The loop ends on
  // the frame that collects the coin, while its flight is still out.
  for (int i = 0; i < 120 && coin->gameObject()->activeSelf(); ++i) Frames(1);
  EXPECT_EQ(Record(keys::CurrentCoin), 1);
  EXPECT_EQ(Count("pickup Coin"), 1);
  EXPECT_FALSE(coin->gameObject()->activeSelf());
  std::vector<GameObject*> flights = Out("CoinAnimation");
  ASSERT_EQ(flights.size(), 1u);
  GameObject* flying = flights[0];
  ASSERT_LT(FramesUntilHidden(flying), 600);
  EXPECT_TRUE(flying->GetComponent<CoinManager>()->arrivedFinalPos);
  EXPECT_EQ(Record(keys::CurrentCoin), 1) << "counted once";
}

}  // namespace
}  // namespace actors_test
