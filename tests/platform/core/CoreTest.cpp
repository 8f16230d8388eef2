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

std::vector<std::string> g_calls;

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
        if (GameObject::FindGameObjectsWithTag(gameObject().tag()).size() > 1) {
            Destroy(&gameObject());
            return;
        }
        DontDestroyOnLoad(gameObject());
    }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Shutdown(true);
        MainLoop::Reset();
        g_calls.clear();
    }
    void TearDown() override { SceneManager::Shutdown(true); }
    static void Frame() { MainLoop::RunFrame(1.0 / 60.0); }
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
    std::vector<std::string> want{"built-one", "1.Awake", "1.OnEnable", "2.Awake", "2.OnEnable"};
    EXPECT_EQ(g_calls, want);
    g_calls.clear();
    // Two frames of 1/60 s have accumulated 0.033 s: one step, Start first, then the frame calls.
    Frame();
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
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(steps, 50);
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
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button")->transform().parent()->gameObject().name(), "Panel");
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_NE(SceneManager::ActiveScene().FindByPath("Canvas/Hidden", true), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Target").size(), 1u);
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
    Frame();
    auto all = GameObject::FindGameObjectsWithTag("Music");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(GameObject::Find("Other")->GetComponent<Recorder>()->id, "B");
    // The old scene's objects got their goodbye calls.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "A.OnDestroy"), g_calls.end());
}

TEST_F(CoreTest, DestroyIsDeferredAndTakesChildrenAndHandlesSeeIt) {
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
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
    Frame();
    EXPECT_FALSE(child);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "c.OnDestroy"), g_calls.end());
}

TEST_F(CoreTest, DelayedDestroyWaitsScaledTime) {
    SceneManager::Register("A", [](Scene& s) { s.CreateObject("x"); });
    Load("A");
    Handle<GameObject> x = GameObject::Find("x");
    Destroy(x.get(), 0.5f);
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_TRUE(x);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(x);
}

TEST_F(CoreTest, UnknownSceneKeepsTheCurrentOne) {
    SceneManager::Register("A", [](Scene&) {});
    Load("A");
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
    EXPECT_NEAR(c.position().x, 10, 1e-4);
    EXPECT_NEAR(c.position().y, 2, 1e-4);
    EXPECT_NEAR(c.rotation(), 90, 1e-4);
    c.SetParent(nullptr, true);
    EXPECT_NEAR(c.position().y, 2, 1e-4);
    EXPECT_NEAR(c.localScale().x, 2, 1e-4);
    GameObject::Find("p")->transform().SetLocalRotation(-30);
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
    EXPECT_EQ(p.GetChild(0)->gameObject().name(), "c");
    EXPECT_EQ(p.Find("a")->GetSiblingIndex(), 1);
    p.Find("c")->SetAsLastSibling();
    EXPECT_EQ(p.GetChild(2)->gameObject().name(), "c");
}

TEST_F(CoreTest, TemplateTreeAwakesOnceBuilt) {
    SceneManager::Register("A", [](Scene&) {});
    Load("A");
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
    EXPECT_EQ(made.transform().position(), (Vec3{5, 1, 0}));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "piece.Awake"), 1);
}

}  // namespace
