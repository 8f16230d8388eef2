// The race camera and the star pickups, in the real race scene.
#include <cmath>

#include "RaceFixture.h"
#include "Scripts/StarCollect.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

using namespace platform;
using racetest::RaceTest;

namespace {

// Three seconds still fall inside the countdown, so the truck has had no gas, and the camera has
// had time to ease onto its resting point.
TEST_F(RaceTest, CameraSettlesAheadOfAStandingTruck) {
    StartRace();
    Game().RunSeconds(3);
    const Vec3 truck = Gc().carTransform->position();
    const Vec3 cam = Game().Get("Main Camera").transform().position();
    EXPECT_NEAR(cam.x, truck.x + 4.5f, 0.01f);
    EXPECT_NEAR(cam.y, truck.y, 0.01f);
    // Depth is compared exactly, while x and y get a tolerance because they are eased towards the
    // truck.
    EXPECT_EQ(cam.z, -10);
}

TEST_F(RaceTest, BackdropLayersMoveAtTheirOwnRates) {
    StartRace();
    auto& cam = Cam();
    Game().RunSeconds(0.5);
    std::vector<Vec3> before;
    for (auto* l : cam._bg) before.push_back(l->position());
    // Move the truck 2 to the right and 1 up between two frames.
    const Vec3 p = cam.target->position();
    cam.target->SetPosition({p.x + 2, p.y + 1, p.z});
    // The camera's own record of where it last saw the truck. Measuring from here rather than from
    // p also counts any distance the truck itself moves during the frame.
    const Vec2 prev{cam.prevXY[0], cam.prevXY[1]};
    Game().RunFrames(1);
    const Vec3 now = cam.target->position();
    const float dx = now.x - prev.x, dy = now.y - prev.y;
    // Without a real step the layer checks would pass even if no layer moved.
    ASSERT_GT(dx, 1.5f);
    // Horizontal share of the truck's step for each layer. Entry 3 is only a filler, because that
    // layer is checked against the camera instead.
    const float rates[6] = {0.2f, 0.4f, 0.6f, 0, 1.0f, 1.2f};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Vec3 l = cam._bg[i]->position();
        if (i == 3) {
            const Vec3 c = Game().Get("Main Camera").transform().position();
            EXPECT_NEAR(l.x, c.x, 1e-4f);
            EXPECT_NEAR(l.y, c.y, 1e-4f);
        } else {
            EXPECT_NEAR(l.x - before[i].x, rates[i] * dx, 1e-3f);
            // The vertical share grows by 0.05 per layer: a step of 1 up lifts layer 0 by 0.05 and
            // layer 5 by 0.3.
            EXPECT_NEAR(l.y - before[i].y, (i + 1) * 0.05f * dy, 1e-3f);
        }
        EXPECT_EQ(l.z, 0);
    }
}

TEST_F(RaceTest, ZoomEasesOutWhileGassingAndIsFrozenForTwoSeconds) {
    StartRace();
    auto& cam = Cam();
    auto* camera = Game().Get("Main Camera").GetComponent<Camera>();
    cam.toZoom = 7;
    // Just inside the two-second hold, so the size must still be 5 although the target is already
    // 7.
    Game().RunSeconds(1.9);
    EXPECT_EQ(camera->orthographicSize, 5) << "frozen at the start";
    Game().RunSeconds(2.0);
    EXPECT_NEAR(camera->orthographicSize, 7, 0.01f);
    cam.toZoom = 5;
    Game().RunFrames(1);
    const float after = camera->orthographicSize;
    // The way back from 7 to 5 is 2 units long, so one frame must cover some of it but less than a
    // quarter.
    EXPECT_LT(after, 7);
    EXPECT_GT(after, 6.5f) << "eased, not jumped";
    Game().RunSeconds(2);
    EXPECT_NEAR(camera->orthographicSize, 5, 0.01f);
}

TEST_F(RaceTest, ShakeTurnsTheCameraAndVibratesOnlyWhenAllowed) {
    for (int vibe : {0, 1}) {
        SCOPED_TRACE(vibe);
        // A new game for each setting, so that VibeOn is stored before the race scene starts.
        MakeGame(1);
        Store().SetInt("VibeOn", vibe);
        StartRace();
        Game().RunFrames(2);
        // Only the difference is compared, so vibrations counted earlier do not matter.
        const int before = Vibration::Count();
        Cam().ShakeIt();
        float most = 0;
        for (int f = 0; f < 30; ++f) {
            Game().RunFrames(1);
            // DeltaAngle gives the signed shortest turn, so 357 degrees measures as 3. The peak is
            // collected frame by frame because the shake has ended at 0 by the last check.
            most = std::max(most, std::fabs(mathf::DeltaAngle(0, Game().Get("Main Camera").transform().localRotation())));
        }
        EXPECT_GT(most, 1.5f);
        EXPECT_LE(most, 3.0001f);
        EXPECT_EQ(Game().Get("Main Camera").transform().localRotation(), 0);
        // The setting doubles as the expected count: 0 gives no vibration, 1 gives exactly one.
        EXPECT_EQ(Vibration::Count() - before, vibe);
    }
}

// A part of a truck touching a star, as the physics would report it.
Collider2D& Part(Scene& scene, const std::string& name) {
    // Stars tell parts apart by the object's name, so the caller's name decides the outcome. The
    // part is parked far away, which leaves the test's own call as the contact that counts.
    auto& c = scene.CreateObject(name).AddComponent<CircleCollider2D>(0.2f);
    c.transform().SetPosition({-500, -500, 0});
    return c;
}

TEST_F(RaceTest, StarsRiseInPitchAndLandOneFramePlus085SecondsLater) {
    StartRace();
    RunToGo();
    auto& gc = Gc();
    auto stars = Game().Get("Stars").transform().children();
    ASSERT_GE(stars.size(), 5u);
    auto& part = Part(SceneManager::ActiveScene(), "WheelFront");
    const int balance = gc.Stars;
    for (int i = 0; i < 5; ++i) {
        auto* s = stars[i]->gameObject().GetComponent<game::StarCollect>();
        s->OnTriggerEnter2D(part);
        EXPECT_FALSE(s->isAvailable);
        // Each pickup sounds on the next source and 0.15 higher: 1, 1.15, 1.3, 1.45, 1.6.
        EXPECT_NEAR(Counter().starAudio[i]->pitch, 1 + 0.15f * i, 1e-5f);
        Game().RunFrames(6);
    }
    EXPECT_EQ(Counter().questController->StarCounter, 5);
    // The first star was picked up 30 frames ago; it lands one frame plus 0.85 s (51 frames) after.
    Game().RunFrames(18);
    EXPECT_EQ(gc.Stars, balance);
    // The checks stand at 48 and 54 frames after the first pickup. It lands at 52 and the second
    // star, taken 6 frames later, at 58, so exactly one star is paid here.
    Game().RunFrames(6);
    EXPECT_EQ(gc.Stars, balance + 1);
    Game().RunSeconds(2);
    EXPECT_EQ(gc.Stars, balance + 5);
    EXPECT_EQ(gc.starTxt->text(), std::to_string(balance + 5));
    EXPECT_EQ(Counter().myPitch, 1) << "a second after the landings the pitch starts again";
    EXPECT_EQ(Game().Find("Stars")->transform().childCount(), static_cast<int>(stars.size()) - 5);
}

TEST_F(RaceTest, CrushedCarPaysTenAsACrushWithoutAStarSound) {
    StartRace();
    RunToGo();
    auto& gc = Gc();
    auto& counter = Counter();
    const int balance = gc.Stars;
    // Half a second of sound. With a clip on every source, isPlaying staying false means that
    // nothing was started.
    const std::vector<float> ping(22050, 0.5f);
    auto sound = AudioClip::FromSamples("ping", ping, 1, 44100);
    for (auto* a : counter.starAudio) a->SetClip(sound.get());
    counter.RunStar(gc.carTransform->position(), 3);
    EXPECT_EQ(counter.myPitch, 1) << "no star sound, so no rise in pitch";
    for (auto* a : counter.starAudio) EXPECT_FALSE(a->isPlaying());
    // The 10 stars come as one sum between 0.9 and 1.1 s, not icon by icon, and the further second
    // below shows that they are not paid twice.
    Game().RunSeconds(0.9);
    EXPECT_EQ(gc.Stars, balance) << "paid when the third icon lands";
    Game().RunSeconds(0.2);
    EXPECT_EQ(gc.Stars, balance + 10);
    Game().RunSeconds(1);
    EXPECT_EQ(gc.Stars, balance + 10);
    EXPECT_EQ(counter.questController->CrushCounter, 1);
    EXPECT_EQ(counter.questController->StarCounter, 0);
    EXPECT_EQ(counter.myPitch, 1);
    // A single star does sing.
    counter.RunStar(gc.carTransform->position(), 1);
    // Counted over all sources, so it does not matter which one takes the sound.
    int singing = 0;
    for (auto* a : counter.starAudio) singing += a->isPlaying() ? 1 : 0;
    EXPECT_EQ(singing, 1);
}

TEST_F(RaceTest, OpponentsLeaveStarsAlone) {
    StartRace();
    RunToGo();
    auto* star = Game().Get("Stars").transform().GetChild(0)->gameObject().GetComponent<game::StarCollect>();
    for (const char* n : {"opWheelBack", "opWheelFront", "opCarBody", "Ground"})
        star->OnTriggerEnter2D(Part(SceneManager::ActiveScene(), n));
    EXPECT_TRUE(star->isAvailable);
    // Time for a wrongly accepted pickup to show itself.
    Game().RunFrames(2);
    EXPECT_FALSE(star->gameObject().IsPendingDestroy());
    EXPECT_EQ(Counter().questController->StarCounter, 0);
    // The counter-check: the same star does accept a part of the child's truck, so the refusals
    // above were due to the names.
    star->OnTriggerEnter2D(Part(SceneManager::ActiveScene(), "CarBody"));
    EXPECT_FALSE(star->isAvailable);
}

}  // namespace
