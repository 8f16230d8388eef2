// Animation states on objects: clips, speeds, integer parameters, and what they move.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

// Tests move the animator in one of two ways: through whole frames, which follow the game's time
// scale, or straight through Advance with an exact number of seconds.
class AnimTest : public ::testing::Test {
protected:
    // Set by the build callback passed to Load. The object in the scene owns the animator, so the
    // pointer is good only until that scene goes.
    Animator* anim = nullptr;
    void SetUp() override {
        Log::SetEcho(false);
        SceneManager::Shutdown(true);
        MainLoop::Reset();
        Log::Clear();
    }
    void TearDown() override {
        // The time scale is static, and one test sets it to 0; left so, it would freeze the
        // animations of the tests after it.
        Time::SetTimeScale(1);
        SceneManager::Shutdown(true);
    }
    static void Frame() { MainLoop::RunFrame(1.0 / 60.0); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static void Load(std::function<void(Scene&)> build) {
        SceneManager::Register("AnimTest", std::move(build));
        SceneManager::LoadScene("AnimTest");
        Frame();
    }
    // Finds inactive objects too, which the backdrop test needs for its hidden pictures. There is
    // no check for a missing one, so the path must exist.
    static GameObject& Get(const std::string& name) { return *SceneManager::ActiveScene().FindByPath(name, true); }
};

// The level backdrop: one state per backdrop kind, each showing its own picture.
TEST_F(AnimTest, IntegerParameterPicksTheState) {
    Load([&](Scene& s) {
        GameObject& bg = s.CreateObject("Background");
        for (const char* n : {"Day", "Night", "Snow"}) s.CreateObject(n, &bg).SetActive(false);
        anim = &bg.AddComponent<Animator>();
        const char* names[] = {"Day", "Night", "Snow"};
        for (int i = 0; i < 3; ++i) {
            AnimationClip clip{std::string("Show") + names[i], false};
            // Each clip sets all three pictures, not just its own, so entering a state also hides
            // what the one before it showed. For i = 2, Day and Night go off and Snow goes on.
            for (int j = 0; j < 3; ++j) clip.Active(names[j], {{0, i == j}});
            anim->AddState(std::string("BG") + names[i], clip);
            anim->MapInteger("BGType", i, std::string("BG") + names[i]);
        }
    });
    EXPECT_EQ(anim->currentState(), "BGDay") << "the first state plays at the start";
    EXPECT_TRUE(Get("Background/Day").activeSelf());
    struct Case {
        int value;
        const char* state;
        const char* shown;
    } cases[] = {{2, "BGSnow", "Background/Snow"}, {1, "BGNight", "Background/Night"}, {7, "BGNight", "Background/Night"}};
    // The order of the cases matters: 7 is not mapped to a state, so the parameter takes the
    // number while the state stays at BGNight from the case before.
    for (const Case& c : cases) {
        anim->SetInteger("BGType", c.value);
        Frame();
        EXPECT_EQ(anim->GetInteger("BGType"), c.value);
        EXPECT_EQ(anim->currentState(), c.state) << "value " << c.value;
        for (const char* n : {"Background/Day", "Background/Night", "Background/Snow"})
            EXPECT_EQ(Get(n).activeSelf(), std::string(n) == c.shown) << n;
    }
}

TEST_F(AnimTest, UnknownStateDoesNothingAndIsLoggedOnce) {
    Load([&](Scene& s) {
        anim = &s.CreateObject("Star").AddComponent<Animator>();
        anim->AddState("Idle", AnimationClip{"Idle", true, 1});
    });
    anim->Play("Spin");
    anim->Play("Spin");
    Frame();
    EXPECT_EQ(anim->currentState(), "Idle");
    int lines = 0;
    // Adds one for each line that names the state; two calls to Play must give one line.
    for (const auto& l : Log::Lines()) lines += l.find("Spin") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimTest, ClipsMoveTurnScaleAndFadeInGameTime) {
    Load([&](Scene& s) {
        GameObject& o = s.CreateObject("Flag");
        o.AddComponent<SpriteRenderer>(Sprite::White());
        anim = &o.AddComponent<Animator>();
        AnimationClip wave{"Wave", false};
        // An empty path means the animator's own object.
        wave.Position("", {{0, {0, 0}}, {1, {10, -4}}})
            .Rotation("", {{0, 0}, {1, 90}})
            .Scale("", {{0, {1, 1}}, {1, {3, 2}}})
            .Alpha("", {{0, 1}, {1, 0}});
        anim->AddState("Wave", wave);
    });
    Frames(30);  // 0.5 s: the load frame itself does not step
    Transform& t = Get("Flag").transform();
    // The values below are compared with the measured time, not with 0.5, so they check that all
    // the tracks stand at the same moment.
    float n = anim->normalizedTime();
    EXPECT_NEAR(n, 0.5f, 1e-3);
    EXPECT_NEAR(t.localPosition().x, 10 * n, 1e-3);
    EXPECT_NEAR(t.localPosition().y, -4 * n, 1e-3);
    EXPECT_NEAR(t.localRotation(), 90 * n, 1e-2);
    EXPECT_NEAR(t.localScale().x, 1 + 2 * n, 1e-3);
    EXPECT_NEAR(Get("Flag").GetComponent<SpriteRenderer>()->color.a, 1 - n, 1e-3);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(anim->normalizedTime(), n, 1e-6) << "a paused game holds its animations";
    Time::SetTimeScale(1);
    // From 0.5 s this runs to 1.5 s, past the end of the one-second clip.
    Frames(60);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(t.localPosition().x, 10, 1e-4) << "a once-clip holds its end";
}

TEST_F(AnimTest, LoopsWrapSpeedsMultiplyAndOnceClipsHandOver) {
    Load([&](Scene& s) {
        anim = &s.CreateObject("Pulse").AddComponent<Animator>();
        AnimationClip beat{"Beat", true};
        // Ten units a second over a two-second loop, so the position tells the time within the
        // clip.
        beat.Float("", AnimProperty::PositionX, {{0, 0}, {2, 20}});
        AnimationClip pop{"Pop", false};
        pop.Float("", AnimProperty::PositionY, {{0, 0}, {0.5f, 5}});
        anim->AddState("Beat", beat);
        // The last argument names the state to go to when Pop ends.
        anim->AddState("Pop", pop, 1, "Beat");
    });
    anim->Play("Beat", 0);
    // 2.5 s wraps to 0.5 s in the two-second loop, which gives x = 5.
    anim->Advance(2.5f);
    EXPECT_NEAR(Get("Pulse").transform().localPosition().x, 5, 1e-4);
    anim->speed = 2;
    // At speed 2 a quarter second counts as half a second, so the clip goes from 0.5 s to 1 s and
    // x from 5 to 10.
    anim->Advance(0.25f);
    EXPECT_NEAR(Get("Pulse").transform().localPosition().x, 10, 1e-4);
    anim->speed = 1;
    anim->Play("Pop");
    EXPECT_EQ(anim->currentState(), "Pop");
    // Pop lasts 0.5 s, and the 0.25 s left over is not lost but spent in Beat, which then stands
    // at 0.25 / 2 = 0.125 of its length.
    anim->Advance(0.75f);
    EXPECT_EQ(anim->currentState(), "Beat") << "Pop ends and Beat follows";
    EXPECT_NEAR(anim->normalizedTime(), 0.25f / 2, 1e-4);
    // Play of the state already playing goes on; a given time restarts it.
    anim->Play("Beat");
    EXPECT_NEAR(anim->normalizedTime(), 0.125f, 1e-4);
    // The time is a share of the clip, not seconds: 0.5 of two seconds is 1 s, so x = 10. It takes
    // effect at once, without an Advance.
    anim->Play("Beat", 0.5f);
    EXPECT_NEAR(Get("Pulse").transform().localPosition().x, 10, 1e-4);
}

TEST_F(AnimTest, UiTracksMoveAnchoredPositionAndFadeCanvasGroupsAndImages) {
    Load([&](Scene& s) {
        Canvas& c = ui::MakeCanvas(s);
        CanvasGroup& g = ui::MakeGroup(c, "Window", {0, 0}, {600, 400});
        Image& img = ui::MakeImage(g.gameObject(), "Icon", Sprite::White(), {0, 0}, {100, 100});
        // Anchoring to a corner makes the anchored and the local position differ, so the test can
        // tell which of them the track moves.
        img.rectTransform()->anchorMin = img.rectTransform()->anchorMax = {0, 0};
        anim = &g.gameObject().AddComponent<Animator>();
        AnimationClip open{"Open", false};
        open.Alpha("", {{0, 0}, {1, 1}})
            .Position("Icon", {{0, {0, 0}}, {1, {50, 60}}})
            .Tint("Icon", {{0, Color{1, 0, 0, 1}}, {1, Color{0, 0, 1, 0.5f}}})
            .Float("Icon", AnimProperty::FillAmount, {{0, 0}, {1, 1}})
            .Sprites("Icon", {{0, Sprite::White()}, {0.5f, Sprite::Dot()}});
        anim->AddState("Open", open);
    });
    anim->Play("Open", 0);
    anim->Advance(0.75f);
    auto& g = *Get("Window").GetComponent<CanvasGroup>();
    auto& img = *Get("Window/Icon").GetComponent<Image>();
    EXPECT_NEAR(g.alpha, 0.75f, 1e-4);
    // The tint's alpha runs from 1 to 0.5, so at 0.75 it is 1 - 0.5 x 0.75 = 0.625.
    EXPECT_NEAR(img.color.a, 0.625f, 1e-4) << "the group took the window's alpha, the image its tint's";
    EXPECT_NEAR(img.color.r, 0.25f, 1e-4);
    EXPECT_NEAR(img.color.b, 0.75f, 1e-4);
    EXPECT_NEAR(img.fillAmount, 0.75f, 1e-4);
    // Pictures do not blend: the last key reached counts, here the one at 0.5.
    EXPECT_EQ(img.sprite, Sprite::Dot());
    Vec2 ap = img.rectTransform()->anchoredPosition();
    // Three quarters of the way to (50, 60).
    EXPECT_NEAR(ap.x, 37.5f, 1e-3);
    EXPECT_NEAR(ap.y, 45.f, 1e-3);
    // Anchored at the window's bottom-left corner: 300, 200 left of and below its centre.
    EXPECT_NEAR(img.transform().localPosition().x, -300 + 37.5f, 1e-3);
}

TEST_F(AnimTest, MissingTrackTargetIsSkippedAndLoggedOnce) {
    Load([&](Scene& s) {
        anim = &s.CreateObject("Root").AddComponent<Animator>();
        AnimationClip c{"C", true, 1};
        // This track comes before the good one, so the test also shows that a missing target does
        // not stop the tracks after it.
        c.Float("Nobody", AnimProperty::PositionX, {{0, 0}, {1, 1}});
        c.Float("", AnimProperty::PositionY, {{0, 0}, {1, 1}});
        anim->AddState("C", c);
    });
    // Half a second of frames with the target missing throughout, and still only one line in the
    // log.
    Frames(30);
    EXPECT_GT(Get("Root").transform().localPosition().y, 0.4f);
    int lines = 0;
    for (const auto& l : Log::Lines()) lines += l.find("Nobody") != std::string::npos;
    EXPECT_EQ(lines, 1);
}
