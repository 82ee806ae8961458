// The physics rules the game relies on, in real scenes driven by the frame loop: landing on
// ground, ray tests by layer, trigger reports, frozen bodies, impulses, pooled (hidden and shown)
// objects, transforms and bodies following each other, template copies.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Remembers every trigger entry its object hears of.
class TriggerLog : public ComponentBase<TriggerLog> {
 public:
  // Nothing is filtered out, so the length of the list is the number of entries reported, and a
  // repeat by the same object shows up as a second element.
  void OnTriggerEnter2D(Collider2D& other) override { others.push_back(other.gameObject()); }
  std::vector<GameObject*> others;
};

// The layer is a plain index while ray masks are sets of bits, so an object on layer 3 is seen by
// a mask that holds 1 << 3.
GameObject* Object(Scene& s, const char* name, Vector2 at, int layer = 0) {
  GameObject* o = s.CreateObject(name);
  o->transform.SetPosition(at);
  o->layer = layer;
  return o;
}

// The size is the full width and height, centred on the object plus the offset: a {10, 1} box at
// the origin has its top at y 0.5.
BoxCollider2D* AddBox(GameObject* o, Vector2 size, bool trigger = false, Vector2 offset = {}) {
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  box->offset = offset;
  return box;
}

CircleCollider2D* AddCircle(GameObject* o, float radius, bool trigger = false, Vector2 offset = {}) {
  auto* circle = o->AddComponent<CircleCollider2D>();
  circle->radius = radius;
  circle->isTrigger = trigger;
  circle->offset = offset;
  return circle;
}

// A gravityScale of 0 leaves a body at constant velocity, which lets tests compute exact
// positions. The body is returned so that a velocity or constraints can be chained on.
Rigidbody2D* AddBody(GameObject* o, float gravityScale = 1, float mass = 1) {
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->gravityScale = gravityScale;
  rb->mass = mass;
  return rb;
}

class PhysicsTest : public ::testing::Test {
 protected:
  // The clock and the trigger flag are static and outlive a test, so each test starts by putting
  // them back.
  void SetUp() override {
    Time::Reset();
    Physics2D::queriesHitTriggers = false;
  }
  // The scene belongs to SceneManager, not to the fixture, so it must be unloaded here. TearDown
  // runs before the fixture's members are destroyed, so the runtime still exists while the scene
  // goes.
  void TearDown() override {
    SceneManager::Unload();
    Physics2D::queriesHitTriggers = false;
  }

  // The builder runs inside LoadNow, so pointers it fills through reference captures are ready
  // when this returns. A test may call it again under the same name, as the impulse test does for
  // each case; pointers into the earlier scene are then stale.
  Scene& Load(std::function<void(Scene&)> build) {
    SceneManager::Register("PhysicsTest", std::move(build));
    EXPECT_TRUE(SceneManager::LoadNow("PhysicsTest"));
    return *SceneManager::ActiveScene();
  }
  // Frames of 1/60 s; the physics steps at 50 Hz inside them.
  void RunSeconds(double seconds) {
    // Rounding keeps a product that lands a hair below a whole number from losing a frame: 0.3 s
    // is 18 frames, 0.1 s is 6.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) runtime.RunFrame();
  }
  PhysicsWorld& world() { return SceneManager::ActiveScene()->Service<PhysicsWorld>(); }
  static Vector2 At(const GameObject* o) { return o->transform.position().xy(); }

  Runtime runtime;
};

TEST_F(PhysicsTest, DynamicBoxFallsOntoStaticBoxAndRestsThere) {
  GameObject* box = nullptr;
  Load([&](Scene& s) {
    AddBox(Object(s, "ground", {0, 0}), {10, 1});
    box = Object(s, "box", {0.3f, 4});
    AddBox(box, {1, 1});
    AddBody(box, 1, 5);
  });
  RunSeconds(0.3);
  // Free fall covers about 0.44 in 0.3 s, which puts the box near 3.56: clearly moved, and still
  // far above its resting height.
  EXPECT_LT(At(box).y, 3.8f) << "the transform follows the falling body";
  EXPECT_GT(At(box).y, 1.5f);
  // The drop of 3 units takes about 0.8 s, so most of this time is left for the box to settle.
  RunSeconds(2);
  // Ground top at 0.5, box half height 0.5; Box2D keeps a skin of about 0.02 between them.
  EXPECT_NEAR(At(box).y, 1.0f, 0.03f);
  EXPECT_NEAR(At(box).x, 0.3f, 1e-3f);
  EXPECT_NEAR(box->transform.rotation(), 0, 0.1f);
  EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->velocity().y, 0, 0.05f);
}

TEST_F(PhysicsTest, RaySeesOnlyMaskedLayersAndTriggersOnlyWhenAsked) {
  GameObject* hidden = nullptr;
  Load([&](Scene& s) {
    // Its near face would be at x 0.75, ahead of everything else on the ray. Once hidden it must
    // not be hit by the masks that include layer 3.
    hidden = Object(s, "hidden", {1, 0}, 3);
    AddBox(hidden, {0.5f, 0.5f});
    AddBox(Object(s, "trigger", {2, 0}, 2), {1, 1}, true);
    AddBox(Object(s, "layer3", {4, 0}, 3), {1, 1});
    AddBox(Object(s, "layer20", {6, 0}, 20), {1, 1});
  });
  hidden->SetActive(false);
  struct Case {
    int mask;
    bool hitTriggers;
    float distance;
    std::optional<std::string> hit;
    float hitX;
  };
  // hitX is the near face of the box, its centre less half its width: 4 - 0.5 = 3.5 for layer3, 2
  // - 0.5 = 1.5 for the trigger.
  const Case cases[] = {
      {~0, false, 10, "layer3", 3.5f},
      {1 << 20, false, 10, "layer20", 5.5f},  // beyond Box2D's 16 filter bits
      {(1 << 3) | (1 << 20), false, 10, "layer3", 3.5f},
      {1 << 2, false, 10, std::nullopt, 0},  // the only thing on layer 2 is a trigger
      {1 << 2, true, 10, "trigger", 1.5f},
      {~0, true, 10, "trigger", 1.5f},
      {1 << 4, false, 10, std::nullopt, 0},
      {~0, false, 3, std::nullopt, 0},  // too short to reach
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mask " + std::to_string(c.mask) + (c.hitTriggers ? " with triggers" : ""));
    Physics2D::queriesHitTriggers = c.hitTriggers;
    // The direction need not be of unit length: the distance is in world units.
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {5, 0}, c.distance, c.mask);
    ASSERT_EQ(static_cast<bool>(hit), c.hit.has_value());
    // An expected miss ends the case here, because the checks below read the collider and the
    // expected name, which exist only for a hit.
    if (!hit) continue;
    EXPECT_EQ(hit.collider->gameObject()->name(), *c.hit);
    EXPECT_NEAR(hit.point.x, c.hitX, 1e-3f);
    // The ray starts at x 0, so distance and point.x agree. Measured in lengths of the direction
    // {5, 0}, a hit at 3.5 would wrongly read 0.7.
    EXPECT_NEAR(hit.distance, c.hitX, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  }
}

TEST_F(PhysicsTest, TriggerReportsEachEntryOnceToBothObjects) {
  GameObject *trigger = nullptr, *ball = nullptr;
  Load([&](Scene& s) {
    trigger = Object(s, "coin", {0, 0});
    AddBox(trigger, {1, 1}, true);
    trigger->AddComponent<TriggerLog>();
    ball = Object(s, "ball", {-5, 0});
    AddCircle(ball, 0.5f);
    AddBody(ball, 0);
    ball->AddComponent<TriggerLog>();
  });
  // These refer to the lists inside the components, so they show later entries without being
  // fetched again. Both objects live to the end of the test.
  auto& coinLog = trigger->GetComponent<TriggerLog>()->others;
  auto& ballLog = ball->GetComponent<TriggerLog>()->others;
  RunSeconds(0.1);
  EXPECT_TRUE(coinLog.empty());

  ball->transform.SetPosition({0, 0, 0});  // enter, and stay inside a while
  RunSeconds(0.5);
  // About 25 physics steps pass with the ball inside, yet there is one entry: staying in contact
  // is not reported again.
  EXPECT_EQ(coinLog, std::vector<GameObject*>{ball});
  EXPECT_EQ(ballLog, std::vector<GameObject*>{trigger});

  ball->transform.SetPosition({5, 0, 0});  // leave
  // Physics has to step while the ball is outside. With the two moves back to back, no step would
  // see it leave and there would be no second entry.
  RunSeconds(0.1);
  ball->transform.SetPosition({0.2f, 0, 0});  // and come back
  RunSeconds(0.1);
  EXPECT_EQ(coinLog.size(), 2u);
  EXPECT_EQ(ballLog.size(), 2u);

  // Frozen (the game pauses) and freed while inside: the same entry, not a new one.
  auto* rb = ball->GetComponent<Rigidbody2D>();
  rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  RunSeconds(0.2);
  rb->SetConstraints(RigidbodyConstraints2D::None);
  RunSeconds(0.2);
  EXPECT_EQ(coinLog.size(), 2u);
}

TEST_F(PhysicsTest, ObjectsTouchingThroughSeveralShapePairsHearOfItOncePerStep) {
  GameObject *gate = nullptr, *ball = nullptr;
  Load([&](Scene& s) {
    gate = Object(s, "gate", {0, 0});
    // With both objects at the origin, the boxes cover x -0.8 to 0.2 and -0.2 to 0.8, the circles
    // -0.6 to 0.2 and -0.2 to 0.6, so each box overlaps each circle.
    AddBox(gate, {1, 1}, true, {-0.3f, 0});
    AddBox(gate, {1, 1}, true, {0.3f, 0});
    gate->AddComponent<TriggerLog>();
    ball = Object(s, "ball", {-6, 0});
    AddCircle(ball, 0.4f, false, {-0.2f, 0});
    AddCircle(ball, 0.4f, true, {0.2f, 0});
    AddBody(ball, 0);
    ball->AddComponent<TriggerLog>();
  });
  RunSeconds(0.1);
  ball->transform.SetPosition({0, 0, 0});  // four pairs of shapes begin touching in one step
  RunSeconds(0.3);
  // Entries are counted per pair of objects, not per pair of shapes, which would give 4 here.
  EXPECT_EQ(gate->GetComponent<TriggerLog>()->others.size(), 1u);
  EXPECT_EQ(ball->GetComponent<TriggerLog>()->others.size(), 1u);
}

TEST_F(PhysicsTest, FrozenBodyStaysPutUntilFreed) {
  GameObject *frozen = nullptr, *falling = nullptr, *dropped = nullptr;
  Load([&](Scene& s) {
    frozen = Object(s, "frozen", {0, 5});
    AddBox(frozen, {2, 1});
    AddBody(frozen)->SetConstraints(RigidbodyConstraints2D::FreezeAll);  // before it has a body
    falling = Object(s, "falling", {10, 5});
    AddCircle(falling, 0.5f);
    AddBody(falling);
    dropped = Object(s, "dropped", {0, 7});  // lands on the frozen one
    AddBox(dropped, {1, 1});
    // Fifty times the mass of the frozen box, so the landing would push that box down if it were
    // merely heavy or slow rather than fixed.
    AddBody(dropped, 1, 50);
  });
  auto* rb = frozen->GetComponent<Rigidbody2D>();
  RunSeconds(0.5);
  rb->SetVelocity({3, 3});
  rb->AddImpulse({0, 10});
  RunSeconds(0.5);
  // The comparison is exact on purpose: neither the velocity, the impulse nor the load on top may
  // shift a frozen body even by a rounding error.
  EXPECT_EQ(At(frozen), Vector2(0, 5));
  EXPECT_EQ(rb->velocity(), Vector2(0, 0));
  // The frozen box has its top at 5.5, and the dropped one adds half its height: 5.5 + 0.5 = 6.
  EXPECT_NEAR(At(dropped).y, 6, 0.05f);

  // Frozen in mid-fall: it stops at once, and falls from there again when freed.
  auto* fallingRb = falling->GetComponent<Rigidbody2D>();
  // Makes sure the body is really falling, since otherwise the zero velocity after freezing would
  // prove nothing.
  ASSERT_LT(fallingRb->velocity().y, -1);
  fallingRb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  EXPECT_EQ(fallingRb->velocity(), Vector2(0, 0));
  const Vector2 stoppedAt = At(falling);
  RunSeconds(0.5);
  EXPECT_EQ(At(falling), stoppedAt);

  rb->SetConstraints(RigidbodyConstraints2D::None);
  // Freezing the rotation alone must not hold the position, so this body falls again just like the
  // one with no constraints.
  fallingRb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  RunSeconds(0.5);
  EXPECT_LT(At(frozen).y, 4);  // about 1.2 down after half a second of free fall
  EXPECT_LT(At(falling).y, stoppedAt.y - 1);
}

TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMassWhateverTheShapeSize) {
  struct Case {
    float mass;
    float boxSize;  // 0: a circle of radius 2 instead
  };
  // The impulse {3, -6} on mass 4 must give {0.75, -1.5} for both box sizes. Box2D works out mass
  // as density times area, so a mass handed on as density would make the 3 by 3 box weigh 36.
  const Case cases[] = {{1, 1}, {0.5f, 1}, {4, 1}, {4, 3}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mass " + std::to_string(c.mass) + " size " + std::to_string(c.boxSize));
    GameObject* o = nullptr;
    Load([&](Scene& s) {
      o = Object(s, "body", {0, 0});
      if (c.boxSize > 0) {
        AddBox(o, {c.boxSize, c.boxSize});
      } else {
        AddCircle(o, 2);
      }
      AddBody(o, 0, c.mass);
    });
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->AddImpulse({3, -6});
    // No frame has run since the impulse, so the new velocity must be readable at once.
    EXPECT_NEAR(rb->velocity().x, 3 / c.mass, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, -6 / c.mass, 1e-4f);
    RunSeconds(0.5);
    // With gravity off, the velocity holds for the whole half second: mass 4 travels 0.5 * 0.75 =
    // 0.375.
    EXPECT_NEAR(At(o).x, 0.5f * 3 / c.mass, 1e-3f);
    EXPECT_NEAR(rb->angularVelocity(), 0, 1e-3f) << "a push through the centre does not spin it";
  }
}

TEST_F(PhysicsTest, HiddenObjectStopsCollidingAndComesBackWhereGameCodeMovedIt) {
  constexpr int kGround = 8;
  GameObject *platform = nullptr, *ball = nullptr;
  Load([&](Scene& s) {
    platform = Object(s, "platform", {0, 0}, kGround);
    AddBox(platform, {4, 1});
    ball = Object(s, "ball", {0, 3});
    AddCircle(ball, 0.5f);
    AddBody(ball);
  });
  platform->SetActive(false);
  // No frame runs after hiding, so it must take effect at once. The ray passes the ball at y 3,
  // which the mask leaves out because it is on layer 0.
  EXPECT_FALSE(Physics2D::Raycast({0, 10}, {0, -1}, 100, 1 << kGround));
  RunSeconds(1);
  // One second of free fall covers about 4.9, from 3 to about -1.9, past the height of 1 where the
  // platform would have held the ball.
  EXPECT_LT(At(ball).y, -1) << "fell through where the platform was";

  // The move happens while the object is hidden, and the ray below is cast before any frame, so
  // showing it must bring the body to the new place: its top is at -20 + 0.5 = -19.5.
  platform->transform.SetPosition({0, -20, 0});
  platform->SetActive(true);
  const RaycastHit2D hit = Physics2D::Raycast({0, 10}, {0, -1}, 100, 1 << kGround);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, -19.5f, 1e-3f);
  RunSeconds(3);
  EXPECT_NEAR(At(ball).y, -19.0f, 0.03f);

  // A pooled object is hidden and shown over and over: its body is reused, never remade.
  const size_t bodies = world().bodyCount();
  // A hidden body leaves this count but must not pile up in the total: one left behind per round
  // would raise bodyCount by 1000.
  const size_t enabled = world().enabledBodyCount();
  for (int i = 0; i < 1000; ++i) {
    platform->SetActive(false);
    EXPECT_EQ(world().enabledBodyCount(), enabled - 1);
    platform->SetActive(true);
  }
  EXPECT_EQ(world().bodyCount(), bodies);
  EXPECT_EQ(world().enabledBodyCount(), enabled);
}

TEST_F(PhysicsTest, TransformsFollowBodiesAndBodiesFollowGameCode) {
  GameObject *ball = nullptr, *bar = nullptr, *crate = nullptr;
  Load([&](Scene& s) {
    ball = Object(s, "ball", {0, 10});
    AddCircle(ball, 0.5f);
    AddBody(ball, 0)->SetVelocity({2, 0});
    bar = Object(s, "bar", {5, 0}, 1);
    AddBox(bar, {4, 0.2f});
    crate = Object(s, "crate", {5, 5}, 2);
    AddBox(crate, {1, 1});
  });
  RunSeconds(0.5);
  EXPECT_NEAR(At(ball).x, 1, 1e-3f);

  // Setting the position moves the body but keeps its velocity, so after another half second at 2
  // units per second x is 10 + 1 = 11.
  ball->transform.SetPosition({10, 2, 0});
  RunSeconds(0.5);
  EXPECT_NEAR(At(ball).x, 11, 1e-3f) << "moved from where game code put it, at its own speed";
  EXPECT_NEAR(At(ball).y, 2, 1e-3f);

  // The bar and the crate sit on layers of their own, so each ray sees one of them. The bar's near
  // end is at 5 - 2 = 3; turned by 90 degrees it is at 5 - 0.1 = 4.9.
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 20, 1 << 1).point.x, 3, 1e-3f);
  bar->transform.SetRotation(90);  // now 0.2 wide
  EXPECT_NEAR(Physics2D::Raycast({0, 5}, {1, 0}, 20, 1 << 2).point.x, 4.5f, 1e-3f);
  // Neither the crate nor the bar has a Rigidbody2D, so static colliders too must follow their
  // transforms. Three times as wide, the crate has its near face at 5 - 1.5 = 3.5.
  crate->transform.SetLocalScale({3, 1, 1});
  runtime.RunFrame();
  runtime.RunFrame();  // a frame of 1/60 s may hold no physics step; two always hold one
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 20, 1 << 1).point.x, 4.9f, 1e-3f);
  EXPECT_NEAR(Physics2D::Raycast({0, 5}, {1, 0}, 20, 1 << 2).point.x, 3.5f, 1e-3f) << "the box grows with its scale";
}

TEST_F(PhysicsTest, CopiesOfATemplateGetBodiesOfTheirOwn) {
  // The template is a plain object outside any scene. It holds the settings to copy, including the
  // starting velocity, and adds no body to the world, as the count of 2 below shows.
  GameObject tmpl("ball");
  AddCircle(&tmpl, 0.5f);
  AddBody(&tmpl, 0)->SetVelocity({1, 0});
  Scene& s = Load([](Scene&) {});
  GameObject* first = s.Instantiate(tmpl, {0, 0, 0});
  GameObject* second = s.Instantiate(*first, {0, 5, 0});  // a copy of a live object, body and all
  EXPECT_EQ(world().bodyCount(), 2u);
  RunSeconds(0.5);
  EXPECT_NEAR(At(first).x, 0.5f, 1e-3f);
  EXPECT_NEAR(At(second).x, 0.5f, 1e-3f);
  EXPECT_NEAR(At(second).y, 5, 1e-3f);

  // Destroying one copy must remove its body alone; the second keeps its 1 unit per second and
  // reaches x 1.
  s.Destroy(first);
  RunSeconds(0.5);
  EXPECT_EQ(world().bodyCount(), 1u);
  EXPECT_NEAR(At(second).x, 1, 1e-3f);
  // The copies have moved and one is gone, but the template still has the velocity it was given.
  EXPECT_EQ(tmpl.GetComponent<Rigidbody2D>()->velocity(), Vector2(1, 0));
}

TEST_F(PhysicsTest, ColliderAddedBeforeItsRigidbodyMovesWithIt) {
  Scene& s = Load([](Scene& s) { AddBox(Object(s, "ground", {0, 0}), {10, 1}); });
  GameObject* crate = Object(s, "crate", {0, 3});
  AddBox(crate, {1, 1});
  // A collider without a Rigidbody2D gets a static body, so the ground and the crate make two.
  // Were that body kept beside the dynamic one, the next count would be 3.
  EXPECT_EQ(world().bodyCount(), 2u);
  AddBody(crate);
  EXPECT_EQ(world().bodyCount(), 2u) << "the crate's static body gave way to the dynamic one";
  RunSeconds(2);
  EXPECT_NEAR(At(crate).y, 1.0f, 0.03f);
}

}  // namespace
