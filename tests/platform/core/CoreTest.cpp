// Objects, components, scenes and the frame order, driven through the real main loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {

// One log shared by all recorders, in call order. Tests clear it midway to look at a single phase.
std::vector<std::string> g_calls;

// Writes each lifecycle call to the log as its id and the call's short name, so a test can compare
// the exact order across several objects.
struct Recorder : Behaviour {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(id + ".Fixed"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".Late"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Removes itself when another object already carries its tag, as the music player does.
struct Single : Behaviour {
    void Awake() override {
        // The search counts this object too, because the tag was set while the scene was built.
        // One hit therefore means it is alone.
        if (GameObject::FindGameObjectsWithTag(gameObject().tag()).size() > 1) {
            Destroy(&gameObject());
            return;
        }
        // Reached only by the first of its tag, so a newcomer on its way out is not kept across
        // loads.
        DontDestroyOnLoad(gameObject());
    }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is cleared last because recorders left from before may still write to it while
        // they are shut down.
        SceneManager::Shutdown(true);
        MainLoop::Reset();
        g_calls.clear();
    }
    void TearDown() override { SceneManager::Shutdown(true); }
    static void Frame() { MainLoop::RunFrame(1.0 / 60.0); }
    // Requests the scene and runs one frame to bring it in. That frame's 1/60 s counts toward the
    // fixed step, so tests that add up time must include it.
    static void Load(const std::string& name) {
        SceneManager::LoadScene(name);
        Frame();
    }
};

TEST_F(CoreTest, AwakeAfterWholeSceneIsBuiltThenStartBeforeFirstStep) {
    SceneManager::Register("A", [](Scene& s) {
        s.CreateObject("one").AddComponent<Recorder>("1");
        g_calls.push_back("built-one");
        s.CreateObject("two").AddComponent<Recorder>("2");
    });
    Load("A");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    // The whole scene is built before the first Awake, and each object gets Awake and OnEnable
    // together before the next one's turn. Start is not due yet: 16.7 ms have passed and a step
    // takes 20 ms.
    std::vector<std::string> want{"built-one", "1.Awake", "1.OnEnable", "2.Awake", "2.OnEnable"};
    EXPECT_EQ(g_calls, want);
    g_calls.clear();
    // Two frames of 1/60 s have accumulated 0.033 s: one step, Start first, then the frame calls.
    Frame();
    // Each phase runs over all objects in the order they were made before the next phase begins.
    want = {"1.Start", "2.Start", "1.Fixed", "2.Fixed", "1.Update", "2.Update", "1.Late", "2.Late"};
    EXPECT_EQ(g_calls, want);
}

TEST_F(CoreTest, FiftyStepsPerSecondAndTimeScaleZeroStopsThem) {
    int steps = 0;
    struct Counter : Behaviour {
        int* n;
        explicit Counter(int* p) : n(p) {}
        void FixedUpdate() override { ++*n; }
    };
    SceneManager::Register("A", [&](Scene& s) { s.CreateObject("c").AddComponent<Counter>(&steps); });
    Load("A");
    for (int i = 0; i < 60; ++i) Frame();
    // With the load frame 61 frames have passed, about 1.017 s. That makes 50 steps of 20 ms and
    // leaves nearly 17 ms over, so rounding cannot tip the count.
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(steps, 50);
    // The scale is global state, so it is put back to normal for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(CoreTest, FindsByTagNamePathAndOnlyActiveObjects) {
    SceneManager::Register("A", [](Scene& s) {
        auto& root = s.CreateObject("Canvas");
        auto& panel = s.CreateObject("Panel", &root);
        s.CreateObject("Button", &panel).SetTag("Target");
        s.CreateObject("Button", &root);
        auto& hidden = s.CreateObject("Hidden", &root);
        hidden.SetTag("Target");
        hidden.SetActive(false);
    });
    Load("A");
    ASSERT_NE(GameObject::Find("Canvas/Panel/Button"), nullptr);
    // Two objects are called Button; the full path picks the one under Panel.
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button")->transform().parent()->gameObject().name(), "Panel");
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    // The true argument lets the search see inactive objects, which proves that Hidden exists and
    // that Find only skipped it.
    EXPECT_NE(SceneManager::ActiveScene().FindByPath("Canvas/Hidden", true), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Target").size(), 1u);
    // Searching from a transform takes a path relative to it, without its own name.
    EXPECT_EQ(GameObject::Find("Canvas")->transform().Find("Panel/Button")->gameObject().tag(), "Target");
}

TEST_F(CoreTest, PersistentObjectSurvivesLoadsAndNewcomerWithSameTagRemovesItself) {
    auto build = [](Scene& s) {
        auto& m = s.CreateObject("Music");
        m.SetTag("Music");
        m.AddComponent<Single>();
        s.CreateObject("Other").AddComponent<Recorder>(s.name());
    };
    SceneManager::Register("A", build);
    SceneManager::Register("B", build);
    Load("A");
    GameObject* first = GameObject::FindWithTag("Music");
    ASSERT_NE(first, nullptr);
    Load("B");
    // The newcomer asked for its own destruction in Awake, and that is deferred; this frame gives
    // it a safe point to go.
    Frame();
    auto all = GameObject::FindGameObjectsWithTag("Music");
    ASSERT_EQ(all.size(), 1u);
    // Same address as before the load: the object was kept, not rebuilt.
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(GameObject::Find("Other")->GetComponent<Recorder>()->id, "B");
    // The old scene's objects got their goodbye calls.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "A.OnDestroy"), g_calls.end());
}

TEST_F(CoreTest, DestroyIsDeferredAndTakesChildrenAndHandlesSeeIt) {
    // A handle tests false once its object is gone, so it can be asked after the destruction, when
    // a raw pointer could not be used.
    Handle<GameObject> child;
    SceneManager::Register("A", [&](Scene& s) {
        auto& p = s.CreateObject("parent");
        p.AddComponent<Recorder>("p");
        auto& c = s.CreateObject("child", &p);
        c.AddComponent<Recorder>("c");
        child = c;
    });
    Load("A");
    GameObject* p = GameObject::Find("parent");
    Destroy(p);
    EXPECT_TRUE(child);  // still there until the safe point
    // An object marked for destruction is hidden from searches at once, although it still exists.
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
    Frame();
    EXPECT_FALSE(child);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "c.OnDestroy"), g_calls.end());
}

TEST_F(CoreTest, DelayedDestroyWaitsScaledTime) {
    SceneManager::Register("A", [](Scene& s) { s.CreateObject("x"); });
    Load("A");
    Handle<GameObject> x = GameObject::Find("x");
    // Half a second is 30 frames. After 25 frames (0.42 s) the object must still be there, after
    // 35 (0.58 s) it must be gone.
    Destroy(x.get(), 0.5f);
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_TRUE(x);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(x);
}

TEST_F(CoreTest, UnknownSceneKeepsTheCurrentOne) {
    SceneManager::Register("A", [](Scene&) {});
    Load("A");
    // The failed load names the missing scene on stderr, which is captured here so the test can
    // read it.
    testing::internal::CaptureStderr();
    Load("Nowhere");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    EXPECT_NE(err.find("Nowhere"), std::string::npos);
}

TEST_F(CoreTest, DeactivationDisablesSubtreeAndReactivationEnablesWithoutSecondAwake) {
    SceneManager::Register("A", [](Scene& s) {
        auto& p = s.CreateObject("p");
        s.CreateObject("c", &p).AddComponent<Recorder>("c");
    });
    Load("A");
    g_calls.clear();
    GameObject* p = GameObject::Find("p");
    // Only the parent is switched. The child's own flag stays on, yet it gets the calls because
    // its place in the tree became inactive and then active again.
    p->SetActive(false);
    p->SetActive(true);
    std::vector<std::string> want{"c.OnDisable", "c.OnEnable"};
    EXPECT_EQ(g_calls, want);
}

TEST_F(CoreTest, TransformWorldPlacementThroughParents) {
    SceneManager::Register("A", [](Scene& s) {
        auto& p = s.CreateObject("p");
        p.transform().SetLocalPosition({10, 0});
        p.transform().SetLocalRotation(90);
        p.transform().SetLocalScale({2, 2, 1});
        s.CreateObject("c", &p).transform().SetLocalPosition({1, 0});
    });
    Load("A");
    Transform& c = GameObject::Find("c")->transform();
    // The child's local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // the parent's (10, 0), which gives (10, 2).
    EXPECT_NEAR(c.position().x, 10, 1e-4);
    EXPECT_NEAR(c.position().y, 2, 1e-4);
    EXPECT_NEAR(c.rotation(), 90, 1e-4);
    // With true the world placement is kept, so the parent's scale of 2 moves into the child's own
    // local scale.
    c.SetParent(nullptr, true);
    EXPECT_NEAR(c.position().y, 2, 1e-4);
    EXPECT_NEAR(c.localScale().x, 2, 1e-4);
    GameObject::Find("p")->transform().SetLocalRotation(-30);
    // World rotation is read back within a full turn: -30 becomes 330.
    EXPECT_NEAR(GameObject::Find("p")->transform().rotation(), 330, 1e-4);
}

TEST_F(CoreTest, SiblingOrder) {
    SceneManager::Register("A", [](Scene& s) {
        auto& p = s.CreateObject("p");
        for (auto n : {"a", "b", "c"}) s.CreateObject(n, &p);
    });
    Load("A");
    Transform& p = GameObject::Find("p")->transform();
    p.Find("c")->SetAsFirstSibling();
    // The order is now c, a, b, which puts a at index 1; moving c last restores a, b, c.
    EXPECT_EQ(p.GetChild(0)->gameObject().name(), "c");
    EXPECT_EQ(p.Find("a")->GetSiblingIndex(), 1);
    p.Find("c")->SetAsLastSibling();
    EXPECT_EQ(p.GetChild(2)->gameObject().name(), "c");
}

TEST_F(CoreTest, TemplateTreeAwakesOnceBuilt) {
    SceneManager::Register("A", [](Scene&) {});
    Load("A");
    // The builder records a mark between adding root's component and making the piece. If root
    // awoke as soon as it got its component, "root.Awake" would come first in the log instead of
    // "built-root".
    Template tmpl = [](Scene& s, GameObject* parent) -> GameObject& {
        auto& root = s.CreateObject("prop", parent);
        root.AddComponent<Recorder>("root");
        g_calls.push_back("built-root");
        s.CreateObject("piece", &root).AddComponent<Recorder>("piece");
        return root;
    };
    g_calls.clear();
    GameObject& made = Instantiate(tmpl, Vec3{5, 1, 0});
    EXPECT_EQ(g_calls.front(), "built-root");
    // The given position is applied to the root that the template returns.
    EXPECT_EQ(made.transform().position(), (Vec3{5, 1, 0}));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "piece.Awake"), 1);
}


// A behaviour that counts its frames and runs a routine, to see what a move in the tree does to it.
struct Ticker : Behaviour {
    int updates = 0, awakes = 0, enables = 0, disables = 0, routineTicks = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Update() override { ++updates; }
    // Never ends by itself, so it stops only when its owner's routines are ended. It counts after
    // the wait, which means that starting it adds nothing until a later frame resumes it. The
    // pointer must stay valid for as long as it runs.
    static Routine Tick(Ticker* t) {
        for (;;) {
            co_await NextFrame();
            ++t->routineTicks;
        }
    }
};

TEST_F(CoreTest, MovingUnderAParentOfOtherActivityWakesOrSendsToSleep) {
    SceneManager::Register("A", [](Scene& s) {
        s.CreateObject("awake");
        s.CreateObject("asleep").SetActive(false);
    });
    Load("A");
    GameObject& awake = *GameObject::Find("awake");
    // Find would miss this one because it is inactive, so the path search with true is used.
    GameObject& asleep = *SceneManager::ActiveScene().FindByPath("asleep", true);

    // Made under a hidden parent, then moved out into view: it wakes, starts and runs.
    auto& late = SceneManager::ActiveScene().CreateObject("late", &asleep).AddComponent<Ticker>();
    // An inactive parent holds back Awake even though the new object's own flag is on.
    EXPECT_EQ(late.awakes, 0);
    late.transform().SetParent(&awake.transform());
    EXPECT_TRUE(late.gameObject().activeInHierarchy());
    // The wake-up happens inside SetParent, before another frame runs.
    EXPECT_EQ(late.awakes, 1);
    EXPECT_EQ(late.enables, 1);
    Frame();
    EXPECT_EQ(late.updates, 1);

    // Moved under the hidden parent: disabled, and its routines end as on deactivation.
    late.StartRoutine(Ticker::Tick(&late));
    Frame();
    ASSERT_EQ(late.routineTicks, 1);
    late.transform().SetParent(&asleep.transform());
    EXPECT_EQ(late.disables, 1);
    for (int i = 0; i < 5; ++i) Frame();
    // The second update came from the frame that ticked the routine; the five frames under the
    // hidden parent add none.
    EXPECT_EQ(late.updates, 2);
    EXPECT_EQ(late.routineTicks, 1);
    // The routine is removed from the runner, not merely paused.
    EXPECT_EQ(RoutineRunner::CountFor(&late), 0);

    // And back: enabled again, never a second Awake.
    late.transform().SetParent(nullptr);
    // As a root it depends only on its own flag, which was never switched off.
    EXPECT_EQ(late.enables, 2);
    EXPECT_EQ(late.awakes, 1);
    Frame();
    EXPECT_EQ(late.updates, 3);
}

TEST_F(CoreTest, DestroyingAChildOfAHiddenParentNeverWakesIt) {
    // Never active, so never awake: it goes without a single call.
    SceneManager::Register("A", [](Scene& s) {
        auto& p = s.CreateObject("p");
        s.CreateObject("c", &p).AddComponent<Recorder>("c");
        // Switched off while the scene is still being built, before any Awake is due, so the child
        // stays unawakened.
        p.SetActive(false);
    });
    Load("A");
    g_calls.clear();
    Handle<GameObject> c(SceneManager::ActiveScene().FindByPath("p/c", true));
    Destroy(c.get());
    Frame();
    EXPECT_FALSE(c);
    // OnDisable and OnDestroy are owed only to objects that once awoke.
    EXPECT_EQ(g_calls, (std::vector<std::string>{}));
}

TEST_F(CoreTest, KeepingAChildAcrossLoadsKeepsOnlyThatChild) {
    Handle<GameObject> canvas, player, button;
    SceneManager::Register("A", [&](Scene& s) {
        auto& c = s.CreateObject("Canvas");
        c.transform().SetLocalPosition({100, 50});
        canvas = c;
        button = s.CreateObject("Button", &c);
        auto& p = s.CreateObject("Player", &c);
        p.transform().SetLocalPosition({1, 2});
        player = p;
    });
    SceneManager::Register("B", [](Scene& s) { s.CreateObject("Other"); });
    Load("A");
    // Keeping a child takes it out of its parent but leaves it where it stood in the world: (100,
    // 50) plus (1, 2) is (101, 52).
    DontDestroyOnLoad(*player);
    EXPECT_EQ(player->transform().parent(), nullptr);
    EXPECT_EQ(player->transform().position(), (Vec3{101, 52, 0}));
    Load("B");
    EXPECT_TRUE(player);
    // Kept objects live in a scene of their own, which loading does not replace.
    EXPECT_EQ(&player->scene(), &SceneManager::PersistentScene());
    // The screen it sat in went with its scene.
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(button);
}

TEST_F(CoreTest, MovingBetweenScenesFollowsTheNewParent) {
    SceneManager::Register("A", [](Scene& s) { s.CreateObject("Stage"); });
    Load("A");
    Scene& persistent = SceneManager::PersistentScene();
    auto& keeper = persistent.CreateObject("Keeper");
    auto& visitor = persistent.CreateObject("Visitor");
    Ticker* ticker = &visitor.AddComponent<Ticker>();
    Handle<GameObject> v(visitor);
    // Under a scene object it belongs to that scene and goes with it...
    visitor.transform().SetParent(&GameObject::Find("Stage")->transform());
    // An object's scene follows its parent, so changing the parent alone moves it between scenes.
    EXPECT_EQ(&visitor.scene(), &SceneManager::ActiveScene());
    // ...and moved back under a kept object it is kept again.
    visitor.transform().SetParent(&keeper.transform());
    EXPECT_EQ(&visitor.scene(), &persistent);
    // Loading A once more takes away the scene the visitor had briefly joined; it survives only if
    // it really moved back.
    Load("A");
    // Must hold before ticker is used, since that raw pointer is valid only while the visitor
    // lives.
    ASSERT_TRUE(v);
    Frame();
    EXPECT_GT(ticker->updates, 0);
}

// Leaves a puff of smoke behind when it goes, as props do.
struct Puffer : Behaviour {
    int* puffs;
    explicit Puffer(int* p) : puffs(p) {}
    // Adds a component to an object that is just being disabled, so the code walking its
    // components must cope with the list changing.
    void OnDisable() override { gameObject().AddComponent<Recorder>("late"); }
    void OnDestroy() override {
        // The new children join the active scene in the middle of the teardown, so whatever walks
        // the objects at that moment must allow the list to grow.
        for (int i = 0; i < 64; ++i) {
            auto& puff = SceneManager::ActiveScene().CreateObject("Puff", &gameObject());
            puff.AddComponent<Recorder>("puff");
            ++*puffs;
        }
    }
};

TEST_F(CoreTest, ObjectsMadeWhileTheirSceneOrParentGoesAwayGoWithIt) {
    int puffs = 0;
    SceneManager::Register("A", [&](Scene& s) {
        for (int i = 0; i < 4; ++i) s.CreateObject("Crate").AddComponent<Puffer>(&puffs);
    });
    SceneManager::Register("B", [](Scene& s) { s.CreateObject("Other"); });
    Load("A");
    // One destroyed on its own: the puffs made under it go with it.
    Handle<GameObject> crate(GameObject::Find("Crate"));
    Destroy(crate.get());
    Frame();
    EXPECT_FALSE(crate);
    EXPECT_EQ(puffs, 64);
    // Three crates are left: the destroyed one is gone and none of its 64 puffs stayed behind.
    EXPECT_EQ(SceneManager::ActiveScene().objects().size(), 3u);
    // The rest with their scene.
    Load("B");
    // The three remaining crates add 192 puffs to the first 64 while their scene unloads.
    EXPECT_EQ(puffs, 4 * 64);
    EXPECT_EQ(GameObject::Find("Puff"), nullptr);
    // Only Other is here, so no puff made during the unload slipped into the new scene, nor into
    // the persistent one checked next.
    EXPECT_EQ(SceneManager::ActiveScene().objects().size(), 1u);
    EXPECT_EQ(SceneManager::PersistentScene().objects().size(), 0u);
}
}  // namespace
