// The truck template's tuning, driven on test ground: a child can win and lose by driving.
#include <cmath>
#include <random>
#include <vector>

#include "TruckFixture.h"

using namespace trucktest;
using game::CarController;
using platform::Vec2;

namespace {

// Drives trucks from the real template over ground lines and measures what a player would notice:
// travel time, climbing, jump height, nitro gain, braking and staying upright. A test builds a
// line of points, loads a scene with that ground and a truck, lets it settle, then sets the gas
// and steps the simulation while reading the position or rotation. The limits are ranges and not
// exact values, so the tuning may move within them. Here the line is flat at height 0, with a
// point every `step` units.
std::vector<Vec2> Flat(float from, float to, float step = 10) {
    std::vector<Vec2> p;
    for (float x = from; x <= to; x += step) p.push_back({x, 0});
    return p;
}

class TruckDrivingTest : public TruckFixture {
protected:
    CarController& OnGround(const std::vector<Vec2>& ground, Vec2 at, int CarID = 0) {
        CarController* car = nullptr;
        Load([&](platform::Scene& s) {
            game::MakeGround(s, ground);
            car = &Truck(s, at, CarID);
        });
        Seconds(1);  // settle on the springs
        return *car;
    }
    // Seconds of game time until the truck passes x, or -1 after `limit` seconds.
    static double TimeToReach(CarController& car, float x, double limit) {
        // Time is counted in simulation time, so the result does not depend on how fast the
        // machine runs the test.
        double t0 = platform::Time::fixedTime();
        while (car.transform().position().x < x) {
            if (platform::Time::fixedTime() - t0 > limit) return -1;
            Steps(1);
        }
        return platform::Time::fixedTime() - t0;
    }
};

TEST_F(TruckDrivingTest, FullGasCovers900UnitsOfFlatGroundIn55To90Seconds) {
    // Starting 0.2 above the rest height keeps the wheels out of the ground at load; the truck
    // drops the rest of the way while it settles.
    CarController& car = OnGround(Flat(-20, 1000), {0, RestHeight() + 0.2f});
    car.GiveGas = 1;
    // The band means an average of about 10 to 16.4 units a second. A truck that never arrives
    // gives -1, which fails the lower bound.
    double t = TimeToReach(car, 900, 120);
    RecordProperty("seconds", std::to_string(t));
    EXPECT_GE(t, 55);
    EXPECT_LE(t, 90);
    // Rotation wraps at 360, so a truck leaning slightly forward may read 355; DeltaAngle turns
    // that into -5 before the size is compared.
    float tilt = platform::mathf::DeltaAngle(0, car.transform().rotation());
    EXPECT_LT(std::fabs(tilt), 10);
}

TEST_F(TruckDrivingTest, ClimbsA25DegreeSlopeOnGasAndRollsBackWithout) {
    const float slope = std::tan(25 * platform::mathf::kDeg2Rad);
    std::vector<Vec2> g{{-20, 0}, {10, 0}};
    // The slope starts at x = 10 and rises about 0.47 per unit, so the point at 12 is about 0.93
    // high and the last, at 60, about 23.3; a level top follows.
    for (float x = 12; x <= 60; x += 2) g.push_back({x, (x - 10) * slope});
    g.push_back({100, 50 * slope});
    CarController& car = OnGround(g, {0, RestHeight() + 0.2f});
    car.GiveGas = 1;
    // 62 lies just past the top edge at 60, so arriving there means the whole slope was climbed.
    double t = TimeToReach(car, 62, 30);
    EXPECT_GT(t, 0) << "stuck at x=" << car.transform().position().x;

    // Half way up, let go: it rolls back down.
    Load([&](platform::Scene& s) {
        game::MakeGround(s, g);
        // At x = 35 the slope is 35 - 10 = 25 units along, so its height is 25 * slope. The truck
        // is turned to the same 25° to set both wheels down together.
        auto& c = Truck(s, {35, 25 * slope + RestHeight() + 0.3f});
        c.transform().SetRotation(25);
    });
    CarController* rolling = nullptr;
    // The truck was made inside the scene builder, so it is looked up in the active scene once
    // loading is done.
    for (auto& o : platform::SceneManager::ActiveScene().objects())
        if (auto* c = o->GetComponent<CarController>()) rolling = c;
    ASSERT_NE(rolling, nullptr);
    rolling->GiveGas = 0;
    Seconds(4);
    EXPECT_LT(rolling->transform().position().x, 25);
}

TEST_F(TruckDrivingTest, JumpLiftsAtLeastOneBodyHeight) {
    CarController& car = OnGround(Flat(-20, 100), {0, RestHeight() + 0.2f});
    float rest = car.transform().position().y;
    car.JumpCar();
    float top = rest;
    // 150 steps are 3 s, long enough to rise, fall and settle, since the last check wants the
    // truck back at its rest height.
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        top = std::max(top, car.transform().position().y);
    }
    const auto& t = game::DefaultTruckTuning();
    // The tuning is given before scaling; the product is in the same units as the measured rise.
    float bodyHeight = t.bodySizeM.y * t.scale;
    RecordProperty("rise", std::to_string(top - rest));
    EXPECT_GE(top - rest, bodyHeight);
    EXPECT_NEAR(car.transform().position().y, rest, 0.2f);  // and lands again
}

TEST_F(TruckDrivingTest, NitroIsPlainlyFasterThanGas) {
    float distance[2] = {};
    for (int nitro = 0; nitro < 2; ++nitro) {
        // Each run loads its own scene and truck, so the raised speed that nitro leaves behind
        // cannot reach the plain run.
        CarController& car = OnGround(Flat(-20, 400), {0, RestHeight() + 0.2f});
        car.GiveGas = 1;
        Seconds(2);  // at full speed first
        float x0 = car.transform().position().x;
        if (nitro) car.ApplyNos(true);
        Steps(134);  // one full burn
        distance[nitro] = car.transform().position().x - x0;
    }
    RecordProperty("gas", std::to_string(distance[0]));
    RecordProperty("nitro", std::to_string(distance[1]));
    // The wheels turn 1.5 times as fast under nitro, 1500 against 1000; asking for 1.3 leaves room
    // for the time spent speeding up.
    EXPECT_GT(distance[1], distance[0] * 1.3f);
}

TEST_F(TruckDrivingTest, BrakeDrivesBackwardsAndStopSkidsToAHalt) {
    CarController& car = OnGround(Flat(-100, 400), {0, RestHeight() + 0.2f});
    car.GiveGas = 1;
    Seconds(4);
    // -100 locks the wheels to stop the truck, while the -1 further down drives it backwards.
    car.GiveGas = -100;
    Seconds(4);
    EXPECT_LT(std::fabs(car._rb->velocity().x), 0.2f);
    float x = car.transform().position().x;
    car.GiveGas = -1;
    Seconds(3);
    EXPECT_LT(car.transform().position().x, x - 5);
}

// A hundred different bumps, each hit at full gas: the truck never turns past 180° and ends upright.
TEST_F(TruckDrivingTest, EndsUprightAfterEveryOneOfAHundredRandomBumps) {
    // The fixed seed makes every run draw the same bumps, so a failing trial number can be
    // repeated. Adding or reordering draws changes all the bumps that follow.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> height(0.3f, 2.2f), ramp(1.0f, 5.0f), top(0.0f, 3.0f), drop(0.5f, 4.0f);
    int failures = 0;
    for (int trial = 0; trial < 100; ++trial) {
        float h = height(rng), up = ramp(rng), flat = top(rng), down = drop(rng);
        std::vector<Vec2> g{{-20, 0}, {15, 0}, {15 + up, h}, {15 + up + flat, h}, {15 + up + flat + down, 0}, {200, 0}};
        CarController& car = OnGround(g, {0, RestHeight() + 0.2f});
        // Trials 3, 7, 11 and so on use the higher gas, and 4, 9, 14 and so on nitro. Both meet in
        // trials 19, 39, 59, 79 and 99, the hardest ones.
        car.GiveGas = trial % 4 == 3 ? 1.2f : 1;  // some as fast as an opponent catching up
        if (trial % 5 == 4) car.ApplyNos(true);
        float unwrapped = 0, prev = car.transform().rotation(), worst = 0;
        for (int i = 0; i < 400; ++i) {
            Steps(1);
            float r = car.transform().rotation();
            // Adding up the small turns keeps count past the wrap at 360: from 359 to 1 adds 2,
            // not -358. A full somersault therefore shows as about 360 even though the final
            // rotation looks upright.
            unwrapped += platform::mathf::DeltaAngle(prev, r);
            prev = r;
            worst = std::max(worst, std::fabs(unwrapped));
        }
        float r = car.transform().rotation();
        bool upright = r <= 45 || r >= 315;
        if (!upright || worst >= 180) {
            ++failures;
            ADD_FAILURE() << "bump " << trial << " h=" << h << " up=" << up << " down=" << down << ": ends at " << r
                          << "°, turned at most " << worst << "°";
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(TruckDrivingTest, ATruckDroppedOnTheTestTrackStaysOnTop) {
    auto surface = game::TestTrackSurface();
    std::vector<CarController*> cars;
    Load([&](platform::Scene& s) {
        game::MakeGround(s, surface);
        for (float x = 0; x <= 960; x += 40) {
            // The start height comes from the higher end of the ground segment around x, plus 6,
            // so that no truck starts inside a slope.
            float y = -100;
            for (size_t i = 0; i + 1 < surface.size(); ++i)
                if (surface[i].x <= x && surface[i + 1].x >= x) y = std::max(surface[i].y, surface[i + 1].y);
            // The list's size before the insertion picks the CarID, which alternates 1, 2, 1, 2,
            // so only opponents are dropped.
            cars.push_back(&Truck(s, {x, y + 6}, 1 + static_cast<int>(cars.size()) % 2));
        }
    });
    Seconds(4);
    for (CarController* c : cars) {
        Vec2 p = c->transform().position().xy();
        // After 4 s a truck may have rolled elsewhere, so the ground is worked out anew at its
        // present x, in a straight line between the two points around it.
        float ground = -100;
        for (size_t i = 0; i + 1 < surface.size(); ++i)
            if (surface[i].x <= p.x && surface[i + 1].x >= p.x)
                ground = surface[i].y + (surface[i + 1].y - surface[i].y) * (p.x - surface[i].x) / (surface[i + 1].x - surface[i].x);
        EXPECT_GT(p.y, ground) << "fell through at x=" << p.x;
    }
}

}  // namespace
