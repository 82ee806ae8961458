// The runtime rules the game relies on: when callbacks run and in which order, scene loads,
// timed sequences, templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// One log is shared by all recorders, so the entries show the order of callbacks across objects
// and not just within one.
std::vector<std::string> gLog;

// Records every callback it receives as "<label>.<callback>".
class Recorder : public ComponentBase<Recorder> {
 public:
  std::string label;
  int order = 0;
  // The defaults also let a recorder be made without arguments. Label and order are ordinary
  // members, so a copy of a template takes the values the template has at that moment.
  explicit Recorder(std::string l = "", int o = 0) : label(std::move(l)), order(o) {}
  // Lower numbers run first.
  int ExecutionOrder() const override { return order; }
  void Awake() override { gLog.push_back(label + ".Awake"); }
  void OnEnable() override { gLog.push_back(label + ".OnEnable"); }
  void OnDisable() override { gLog.push_back(label + ".OnDisable"); }
  void Start() override { gLog.push_back(label + ".Start"); }
  void Update() override { gLog.push_back(label + ".Update"); }
  void OnDestroy() override { gLog.push_back(label + ".OnDestroy"); }
};

class RuntimeTest : public ::testing::Test {
 protected:
  // The log and the clock are static and survive from one test to the next, so both are reset
  // here.
  void SetUp() override {
    gLog.clear();
    Time::Reset();
  }
  void TearDown() override { SceneManager::Unload(); }
  Runtime runtime;
  // Picks the entries of one callback, in order. The suffix should include the dot, or a label or
  // longer callback name ending in the same letters would match as well.
  std::vector<std::string> Only(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& s : gLog)
      if (s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(s);
    return out;
  }
};

TEST_F(RuntimeTest, SceneWakesInCreationOrderThenStartsInExecutionOrderBeforeFirstUpdate) {
  SceneManager::Register("T", [](Scene& s) {
    s.CreateObject("a")->AddComponent<Recorder>("a", 0);
    // The pool is created second but has order -100, so creation order and execution order
    // disagree and the test can tell which one each callback follows.
    s.CreateObject("pool")->AddComponent<Recorder>("pool", -100);
    auto* hidden = s.CreateObject("hidden");
    hidden->AddComponent<Recorder>("hidden", 0);
    // Hidden while the scene is still being built, it gets no callback at all, not even Awake.
    hidden->SetActive(false);
  });
  ASSERT_TRUE(SceneManager::LoadNow("T"));
  // Awake at creation for active objects only, in creation order, before any Start.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable", "pool.Awake", "pool.OnEnable"}));
  // Clearing the log separates what loading did from what the frames do.
  gLog.clear();
  runtime.RunFrame();
  runtime.RunFrame();
  // Both Starts come before the first Update, and the second frame has no Start any more.
  EXPECT_EQ(gLog, (std::vector<std::string>{"pool.Start", "a.Start", "pool.Update", "a.Update", "pool.Update",
                                            "a.Update"}));
}

TEST_F(RuntimeTest, ObjectCreatedInactiveWakesAndStartsOnceWhenActivated) {
  SceneManager::Register("T", [](Scene& s) {
    auto* o = s.CreateObject("late");
    o->AddComponent<Recorder>("late");
    o->SetActive(false);
  });
  SceneManager::LoadNow("T");
  runtime.RunFrame();
  EXPECT_TRUE(gLog.empty());
  // The object is reached through the root list, because Find passes over inactive objects.
  GameObject* o = SceneManager::ActiveScene()->roots()[0].get();
  o->SetActive(true);
  runtime.RunFrame();
  // Off and on again between two frames gives OnDisable and OnEnable, but Awake and Start are not
  // repeated.
  o->SetActive(false);
  o->SetActive(true);
  runtime.RunFrame();
  EXPECT_EQ(gLog, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                                            "late.OnDisable", "late.OnEnable", "late.Update"}));
}

TEST_F(RuntimeTest, ComponentAddedDuringPlayStartsBeforeItsFirstUpdate) {
  SceneManager::Register("T", [](Scene& s) { s.CreateObject("host"); });
  SceneManager::LoadNow("T");
  runtime.RunFrame();
  // The object is already running, so Awake and OnEnable come within this call, while Start waits
  // for the next frame.
  SceneManager::ActiveScene()->roots()[0]->AddComponent<Recorder>("added");
  runtime.RunFrame();
  EXPECT_EQ(gLog, (std::vector<std::string>{"added.Awake", "added.OnEnable", "added.Start", "added.Update"}));
}

TEST_F(RuntimeTest, ParentDeactivationHidesChildrenAndTheyCountAsInactive) {
  SceneManager::Register("T", [](Scene& s) {
    auto* parent = s.CreateObject("parent");
    s.CreateObject("child", parent)->AddComponent<Recorder>("child");
  });
  SceneManager::LoadNow("T");
  GameObject* parent = SceneManager::ActiveScene()->roots()[0].get();
  GameObject* child = parent->GetChild(0);
  parent->SetActive(false);
  // The child's own switch is untouched; it is inactive through its parent. That is why showing
  // the parent brings it back without touching the child.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(SceneManager::ActiveScene()->Find("child"), nullptr);
  parent->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_EQ(Only(".OnDisable").size(), 1u);
}

TEST_F(RuntimeTest, SceneLoadAtEndOfFrameReplacesEveryObject) {
  // Being static, this can be changed from the scene builder without a capture, and it counts how
  // often scene B is built.
  static int staticData = 0;
  SceneManager::Register("A", [](Scene& s) { s.CreateObject("a")->AddComponent<Recorder>("a"); });
  SceneManager::Register("B", [](Scene& s) {
    s.CreateObject("b")->AddComponent<Recorder>("b");
    ++staticData;
  });
  SceneManager::LoadNow("A");
  runtime.RunFrame();
  gLog.clear();
  SceneManager::LoadScene("B");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "A");  // not before the frame ends
  runtime.RunFrame();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
  // The old scene still gets its full Update before it is taken down, and its objects are
  // destroyed before the new ones wake. B has no Update in this frame.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable"}));
  EXPECT_EQ(SceneManager::ActiveScene()->Find("a"), nullptr);
  // Loading the scene that is already active must rebuild it, which the counter reaching 2 shows.
  SceneManager::LoadScene("B");
  runtime.RunFrame();
  EXPECT_EQ(staticData, 2);  // static data kept across loads
  // A home scene that does not exist makes sure there is nothing to fall back on, so the failed
  // load leaves B in place.
  SceneManager::SetHomeScene("NoHomeEither");  // another test may have registered the game's own
  EXPECT_FALSE(SceneManager::LoadNow("NoSuchScene"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(RuntimeTest, SequenceRunsAfterItsDelayUnlessItsObjectIsHiddenFirst) {
  SceneManager::Register("T", [](Scene& s) {
    s.CreateObject("kept")->AddComponent<Recorder>("kept");
    s.CreateObject("hidden")->AddComponent<Recorder>("hidden");
    s.CreateObject("flicker")->AddComponent<Recorder>("flicker");
  });
  SceneManager::LoadNow("T");
  Scene* scene = SceneManager::ActiveScene();
  std::vector<std::string> fired;
  for (auto& root : scene->roots()) {
    auto* c = root->GetComponent<Recorder>();
    // The callback holds references to local data, so the list and the components have to live
    // until the sequence fires or is dropped.
    c->StartSequence(1.0f, [&fired, c] { fired.push_back(c->label); });
  }
  runtime.RunFrame();
  scene->Find("hidden")->SetActive(false);
  GameObject* flicker = scene->Find("flicker");
  flicker->SetActive(false);
  flicker->SetActive(true);  // hidden and shown again: the old sequence is still over
  // With the frame above this makes 59 frames, about 0.983 s. Two more follow, so the check does
  // not hang on rounding of the summed time at exactly 60.
  for (int i = 0; i < 58; ++i) runtime.RunFrame();
  EXPECT_TRUE(fired.empty()) << "59 frames is less than one second";
  runtime.RunFrame();
  runtime.RunFrame();
  EXPECT_EQ(fired, (std::vector<std::string>{"kept"}));
  // The sequences of hidden objects must be dropped, not merely skipped, or they would pile up in
  // the scene.
  EXPECT_EQ(scene->pendingSequenceCount(), 0u);
}

TEST_F(RuntimeTest, DestroyHappensAtEndOfFrameOrAfterItsDelay) {
  SceneManager::Register("T", [](Scene& s) {
    s.CreateObject("now")->AddComponent<Recorder>("now");
    s.CreateObject("later")->AddComponent<Recorder>("later");
  });
  SceneManager::LoadNow("T");
  Scene* scene = SceneManager::ActiveScene();
  scene->Destroy(scene->Find("now"));
  scene->Destroy(scene->Find("later"), 0.5f);
  // Destroy just marks the object, so code later in the same frame can still use it.
  EXPECT_NE(scene->Find("now"), nullptr);
  runtime.RunFrame();
  EXPECT_EQ(scene->Find("now"), nullptr);
  EXPECT_NE(scene->Find("later"), nullptr);
  // One frame has already run, making 31 in all, just past the 30 frames that 0.5 s takes.
  for (int i = 0; i < 30; ++i) runtime.RunFrame();
  EXPECT_EQ(scene->Find("later"), nullptr);
  EXPECT_EQ(scene->objectCount(), 0u);
  EXPECT_EQ(Only(".OnDestroy").size(), 2u);
}

TEST_F(RuntimeTest, TemplateChangeShowsInLaterCopiesOnly) {
  // The factory builds a template with a component, a tag and a tagged child, so a copy can be
  // checked for each of them.
  Resources::Register("Items/test", [] {
    auto t = std::make_unique<GameObject>("pfTest");
    t->SetTag("Coin");
    t->AddComponent<Recorder>("copy", 0);
    t->CreateChild("child")->SetTag("Wheel");
    return t;
  });
  SceneManager::Register("T", [](Scene&) {});
  SceneManager::LoadNow("T");
  Scene* scene = SceneManager::ActiveScene();
  GameObject* tmpl = Resources::Load("Items/test");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_EQ(Resources::Load("Items/nothing"), nullptr);
  GameObject* first = scene->Instantiate(*tmpl, {3, 4, 0});
  // The template is changed between the two copies: the first must keep its own label and the
  // second must take the new one.
  tmpl->GetComponent<Recorder>()->label = "changed";
  GameObject* second = scene->Instantiate(*tmpl, {5, 6, 0});
  EXPECT_EQ(first->GetComponent<Recorder>()->label, "copy");
  EXPECT_EQ(second->GetComponent<Recorder>()->label, "changed");
  EXPECT_EQ(first->tag(), "Coin");
  ASSERT_EQ(first->childCount(), 1u);
  EXPECT_EQ(first->GetChild(0)->tag(), "Wheel");
  // The child has no offset of its own, so its world position equals the position given to the
  // copy.
  EXPECT_EQ(first->GetChild(0)->transform.position(), (Vector3{3, 4, 0}));
  EXPECT_FALSE(tmpl->activeInHierarchy());  // templates are outside every scene
  // Both copies carry the tag and the earlier one is returned. The template has it too but lies
  // outside the scene.
  EXPECT_EQ(scene->FindWithTag("Coin"), first);
  EXPECT_EQ(gLog.front(), "copy.Awake");  // an active copy wakes at once
}

TEST_F(RuntimeTest, ErrorInACallbackIsLoggedAndTheFrameGoesOn) {
  struct Thrower : ComponentBase<Thrower> {
    void Update() override { throw std::runtime_error("boom"); }
  };
  SceneManager::Register("T", [](Scene& s) {
    // The throwing object is created first, so its error comes before the good object's Update and
    // would cut it off if it ended the frame.
    s.CreateObject("bad")->AddComponent<Thrower>();
    s.CreateObject("good")->AddComponent<Recorder>("good");
  });
  SceneManager::LoadNow("T");
  runtime.RunFrame();
  EXPECT_EQ(Only(".Update"), (std::vector<std::string>{"good.Update"}));
}

TEST_F(RuntimeTest, FixedStepRunsFiftyPhysicsStepsPerSecondOfSixtyFrames) {
  struct Stepper : ComponentBase<Stepper> {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  SceneManager::Register("T", [](Scene& s) { s.CreateObject("s")->AddComponent<Stepper>(); });
  SceneManager::LoadNow("T");
  // Sixty frames make one second, which at 50 steps a second is 0.02 s a step. Steps and frames do
  // not line up, so some frames run no physics step.
  for (int i = 0; i < 60; ++i) runtime.RunFrame();
  auto* stepper = SceneManager::ActiveScene()->roots()[0]->GetComponent<Stepper>();
  EXPECT_EQ(stepper->steps, 50);
  // The time is a sum of float frame lengths, so it is compared with a tolerance.
  EXPECT_NEAR(Time::time(), 1.0f, 1e-4);
}

TEST_F(RuntimeTest, ScriptedTapCountsInItsFrameOnly) {
  RuntimeConfig cfg;
  cfg.scriptedTaps = {2};
  // The taps belong to the configuration, so this test needs a runtime of its own beside the
  // fixture's.
  Runtime scripted(cfg);
  std::vector<bool> taps;
  // The hook reads the tap at the end of each frame, before the next one can clear it. Frames
  // count from 1, so tap 2 lands in the second entry.
  scripted.afterFrame = [&] { taps.push_back(Input::TapDown()); };
  SceneManager::Register("T", [](Scene&) {});
  SceneManager::LoadNow("T");
  for (int i = 0; i < 3; ++i) scripted.RunFrame();
  EXPECT_EQ(taps, (std::vector<bool>{false, true, false}));
}

}  // namespace
