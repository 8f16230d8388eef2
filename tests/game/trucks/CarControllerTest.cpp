// The truck controller's per-step rules: upright, wheel drive, nitro, tyre smoke and blink.
#include <cmath>
#include <vector>

#include "TruckFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace trucktest;
using game::CarController;
using platform::Vec2;

namespace {

// Checks the truck controller step by step on trucks that mostly float without gravity, so what
// moves them comes from the controller and not from the ground. A test loads a truck, sets its
// gas, nitro or rotation, and advances whole fixed steps. Where a value must be read inside a
// step, a StepProbe is added to the truck; it runs after the controller in that step and sees what
// the controller has just set. The random generator is shared, so tests that foretell draws seed
// it at a chosen moment.
class CarControllerTest : public TruckFixture {
protected:
    // One truck floating without gravity, so only the controller turns it.
    CarController& Floating(float rotation, int CarID = 0) {
        CarController* car = nullptr;
        Load([&](platform::Scene& s) {
            platform::Physics2D::SetGravity({0, 0});
            car = &Truck(s, {0, 10}, CarID);
            car->transform().SetRotation(rotation);
        });
        return *car;
    }
};

TEST_F(CarControllerTest, UprightRuleTurnsBackOnlyBetween45And315) {
    struct Case { float start; bool corrected; float sign; };
    // The starts lie on both sides of the band's edges, and 180 itself is a case of its own:
    // exactly upside down, the truck is not turned either way.
    for (Case c : {Case{50, true, -1}, Case{320, false, 0}, Case{170, true, -1}, Case{190, true, 1},
                   Case{310, true, 1}, Case{10, false, 0}, Case{180, false, 0}}) {
        CarController& car = Floating(c.start);
        auto& probe = car.gameObject().AddComponent<StepProbe>();
        std::vector<std::pair<float, float>> seen;  // rotation at the step's start, angular velocity set
        float before = c.start;
        // This runs inside Steps, after the controller's own update, so it pairs the rotation
        // noted before the step with the angular velocity the controller chose for it.
        probe.onStep = [&] {
            seen.push_back({before, car._rb->angularVelocity()});
        };
        for (int i = 0; i < 30; ++i) {
            before = car.transform().localRotation();
            Steps(1);
        }
        ASSERT_FALSE(seen.empty());
        for (auto [rot, w] : seen) {
            // A corrected truck leaves the band during the 30 steps, so each step is judged by its
            // own rotation and not by the start. From 50 the first steps must show -100, and the
            // later ones, once below 45, must not.
            bool inBand = (rot > 45 && rot < 180) || (rot > 180 && rot < 315);
            if (inBand) EXPECT_FLOAT_EQ(w, rot < 180 ? -100.f : 100.f) << "start " << c.start << " at " << rot;
            else EXPECT_LT(std::fabs(w), 99.9f) << "start " << c.start << " at " << rot;  // left alone
        }
        // The first recorded step proves the direction of the turn; a truck that is not corrected
        // must still have its starting rotation after all 30 steps.
        if (c.corrected) {
            EXPECT_FLOAT_EQ(seen.front().second, 100.f * c.sign) << c.start;
        } else {
            EXPECT_NEAR(car.transform().localRotation(), c.start, 0.01f) << c.start;
        }
    }
}

TEST_F(CarControllerTest, FiftyDegreesIsBackBelow45WithinAFewSteps) {
    CarController& car = Floating(50);
    Steps(2);
    // Two steps of at most 2° take 50 no lower than 46, so the truck must still be above 45 here.
    EXPECT_GT(car.transform().localRotation(), 45.f);
    Steps(4);  // at most 2° a step: −100°/s, less what the hanging wheels take
    EXPECT_LT(car.transform().localRotation(), 45.f);
}

TEST_F(CarControllerTest, GasTurnsWheelsAtSpeedAndAfterNitro1250AndStopHoldsThem) {
    CarController& car = Floating(0);
    auto& probe = car.gameObject().AddComponent<StepProbe>();
    float front = 0, rear = 0;
    probe.onStep = [&] {
        front = car._wheelF->angularVelocity();
        rear = car._wheelR->angularVelocity();
    };
    car.GiveGas = 1;
    Steps(2);
    // Forward drive is negative: the wheel speed is minus the gas times the current speed, which
    // is 1000 before any nitro, 1500 while it burns and 1250 afterwards.
    EXPECT_FLOAT_EQ(front, -1000);
    EXPECT_FLOAT_EQ(rear, -1000);
    car.ApplyNos(true);
    Steps(2);
    EXPECT_FLOAT_EQ(front, -1500);
    car.ApplyNos(false);
    Steps(2);
    EXPECT_FLOAT_EQ(front, -1250);
    EXPECT_FLOAT_EQ(rear, -1250);
    car.GiveGas = -1;
    Steps(1);
    EXPECT_FLOAT_EQ(front, 1250);  // brake drives backwards
    // -100 is a command of its own and no multiple of the brake: it sets both wheels to 0, where
    // -1 drives them backwards.
    car.GiveGas = -100;
    Steps(1);
    EXPECT_FLOAT_EQ(front, 0);
    EXPECT_FLOAT_EQ(rear, 0);
    car.GiveGas = 0;  // free: nobody sets them any more
    // With gas 0 the controller leaves the wheels alone, so a speed set by hand must survive the
    // step, give or take the little that physics takes.
    car._wheelF->SetAngularVelocity(-33);
    Steps(1);
    EXPECT_NEAR(front, -33, 1);
}

TEST_F(CarControllerTest, OpponentNitroBurns134StepsThenSpeedIs1250) {
    CarController& car = Floating(0, 1);
    car.GiveGas = 1;
    Steps(1);
    car.RunNitro();
    EXPECT_TRUE(car.NitroRunning);
    EXPECT_FLOAT_EQ(car._speed, 1500);
    car.RunNitro();  // ignored while it burns
    // The end of the burn is pinned from both sides: still running after 134 steps, out after one
    // more.
    Steps(134);
    EXPECT_TRUE(car.NitroRunning);
    Steps(1);
    EXPECT_FALSE(car.NitroRunning);
    EXPECT_FLOAT_EQ(car._speed, 1250);

    // The second burn starts from the raised speed, and ending it early must come back to 1250,
    // not add to it or fall to 1000.
    car.RunNitro();
    car.isFinished = true;
    Steps(1);
    EXPECT_FALSE(car.NitroRunning);  // a finished opponent's nitro goes out at once
    EXPECT_FLOAT_EQ(car._speed, 1250);
}

TEST_F(CarControllerTest, TwoGasPressesDuringOneSmokeMakeOneSmokeAndBrakeNeverSmokes) {
    CarController& car = Floating(0);
    car.GiveGas = -1;
    Steps(3);
    EXPECT_FALSE(car.SmokeRunning);
    EXPECT_FALSE(car._smoke->gameObject().activeSelf());

    car.GiveGas = 1;
    Steps(1);
    ASSERT_TRUE(car.SmokeRunning);
    EXPECT_TRUE(car._smoke->gameObject().activeSelf());
    platform::Transform* puff = car._smoke->GetChild(0);
    Steps(10);
    // The scale is kept as a mark: a restarted puff would fall back below 0.6, so any later value
    // above this one shows that the same smoke went on.
    float grown = puff->localScale().x;
    EXPECT_GT(grown, 0.6f);
    car.GiveGas = 0;
    Steps(1);
    car.GiveGas = 1;  // pressed again while puffing: the puff goes on, no restart
    Steps(1);
    EXPECT_GT(puff->localScale().x, grown);
    // t grows by the frame time: about one second later the smoke is over and invisible.
    Steps(50);
    // By now 62 steps, about 1.24 s at 50 steps a second, have passed since the smoke started,
    // which is more than its one second.
    EXPECT_FALSE(car.SmokeRunning);
    EXPECT_NEAR(puff->localScale().x, 2.0f, 1e-4f);
    auto* r = puff->gameObject().GetComponent<platform::SpriteRenderer>();
    EXPECT_NEAR(r->color.a, 0, 1e-4f);
    EXPECT_EQ(car._smoke->childCount(), 7);
}

TEST_F(CarControllerTest, SmokeStartsUnderTheRearWheelAndEachPuffDriftsByItsOwnDrawsInOrder) {
    CarController& car = Floating(20);
    Steps(1);  // started: its blink rate is drawn
    // Seeding comes after the blink rate has been drawn, so the next draws are those of the puffs
    // and can be repeated below from the same seed.
    platform::Random::InitState(5);
    platform::Vec3 wheel = car._wheelR->transform().position();
    car.GiveGas = 1;
    Steps(1);
    ASSERT_TRUE(car.SmokeRunning);
    platform::Vec3 at = car._smoke->position();
    EXPECT_NEAR(at.x, wheel.x, 1e-4f);
    // The offset is straight down in the world, not along the truck's tilted axis, so it is
    // exactly 1 even at 20°.
    EXPECT_NEAR(at.y, wheel.y - 1, 1e-4f);
    EXPECT_EQ(at.z, 0);
    for (platform::Transform* puff : car._smoke->children()) {
        auto* r = puff->gameObject().GetComponent<platform::SpriteRenderer>();
        EXPECT_GT(r->color.a, 0.7f);  // just puffed: 0.75, less one step of fading
        EXPECT_LT(puff->localScale().x, 0.6f);
    }
    Steps(60);
    ASSERT_FALSE(car.SmokeRunning);
    // u from 0 … 2 then v from -2 … 5 for each puff in turn; the puff ends u left and v up.
    platform::Random::InitState(5);
    // The replay must draw in the same order as the smoke did, u and then v for one puff before
    // the next; any extra draw in between would shift all that follow.
    for (platform::Transform* puff : car._smoke->children()) {
        float u = platform::Random::Range(0.f, 2.f);
        float v = platform::Random::Range(-2.f, 5.f);
        EXPECT_NEAR(puff->localPosition().x, -u, 1e-4f);
        EXPECT_NEAR(puff->localPosition().y, v, 1e-4f);
    }
}

TEST_F(CarControllerTest, BlinkRate100ShowsBodyBOnSteps101To120And202To221) {
    CarController& car = Floating(0);
    const platform::Sprite* a = platform::Sprite::Create("test/body_a", 1, 1, {255, 0, 0, 255});
    const platform::Sprite* b = platform::Sprite::Create("test/body_b", 1, 1, {0, 0, 255, 255});
    car.SetCarSprites(a, b, {0.5f, 0.6f}, nullptr, nullptr);
    auto& probe = car.gameObject().AddComponent<StepProbe>();
    // The rate is drawn at random when the truck starts. The probe was added later and so starts
    // later, which lets this value replace the drawn one before the first counted step.
    probe.onStart = [&] { car.BlinkRate = 100; };
    std::vector<int> bSteps;
    int step = 0;
    probe.onStep = [&] {
        ++step;
        if (car.spriteRenderer[0]->sprite == b) bSteps.push_back(step);
    };
    Steps(240);
    std::vector<int> want;
    // Body B shows for 20 steps, and the cycle repeats after 101: 101 to 120, then 202 to 221. A
    // third showing would begin at 303, beyond the 240 steps run.
    for (int s = 101; s <= 120; ++s) want.push_back(s);
    for (int s = 202; s <= 221; ++s) want.push_back(s);
    EXPECT_EQ(bSteps, want);
    EXPECT_NEAR(car._antena->localPosition().x, 0.5f, 1e-6f);
}

TEST_F(CarControllerTest, BlinkRateIsDrawnFrom90To139) {
    std::vector<CarController*> cars;
    Load([&](platform::Scene& s) {
        // Forty trucks give forty draws, spread over CarIDs 0, 1 and 2 so that child and opponents
        // are both covered.
        for (int i = 0; i < 40; ++i) cars.push_back(&Truck(s, {i * 10.f, 10}, i % 3));
    });
    Steps(1);
    for (CarController* c : cars) {
        EXPECT_GE(c->BlinkRate, 90);
        EXPECT_LE(c->BlinkRate, 139);
    }
}

TEST_F(CarControllerTest, PartsAreNamedForThePropsAndLayeredApart) {
    CarController *child = nullptr, *op = nullptr;
    Load([&](platform::Scene& s) {
        child = &Truck(s, {0, 10}, 0);
        op = &Truck(s, {10, 10}, 2);
    });
    // The names are part of the contract with code that looks parts up by name: an opponent's
    // parts carry the same names with "op" in front.
    EXPECT_EQ(child->gameObject().name(), "CarBody");
    EXPECT_EQ(child->_wheelR->gameObject().name(), "WheelBack");
    EXPECT_EQ(child->_wheelF->gameObject().name(), "WheelFront");
    EXPECT_EQ(op->gameObject().name(), "opCarBody");
    EXPECT_EQ(op->_wheelR->gameObject().name(), "opWheelBack");
    EXPECT_EQ(op->_wheelF->gameObject().name(), "opWheelFront");
    EXPECT_EQ(child->_wheelF->transform().parent(), &child->transform());
    EXPECT_EQ(child->gameObject().layer(), game::kTruckLayer);
    // The ignored pair lets trucks pass through props on the smashed layer. SetUp resets the layer
    // pairs before each test, so it cannot be left over from another one.
    EXPECT_TRUE(platform::Physics2D::GetIgnoreLayerCollision(game::kTruckLayer, game::kSmashedPropLayer));
}

}  // namespace
