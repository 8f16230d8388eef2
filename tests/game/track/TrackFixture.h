#pragma once
// A headless game with one test scene whose objects each test builds itself.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Scripts/LevelData.h"
#include "Scripts/LevelLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/testing/Harness.h"

namespace tracktest {

class TrackFixture : public ::testing::Test {
protected:
    std::unique_ptr<platform::testing::Harness> game;

    void SetUp() override { game = std::make_unique<platform::testing::Harness>(); }
    void TearDown() override { game.reset(); }

    // Loads a scene made by `build`.
    void StartWith(std::function<void(platform::Scene&)> build) {
        platform::SceneManager::Register("TrackTest", std::move(build));
        game->Start("TrackTest");
    }

    static platform::Scene& Active() { return platform::SceneManager::ActiveScene(); }

    // A flat track from −30 to 960 at height 0, with the given props.
    static std::shared_ptr<game::LevelData> FlatTrack(std::vector<game::LevelProp> props = {}) {
        auto level = std::make_shared<game::LevelData>();
        level->ground = {{-30, 30}, {-30, 0}, {960, 0}, {960, 30}};
        level->groundBottom = -20;
        level->finish = {900, 0};
        level->props = std::move(props);
        return level;
    }

    static game::LevelProp Prop(std::string type, float x, int kind = 0) {
        game::LevelProp p;
        p.type = std::move(type);
        p.at = {x, 0};
        p.kind = kind;
        return p;
    }

    // A stand-in for one truck part: a ball of the part's name dropped from `at`.
    static platform::GameObject& Part(const std::string& name, platform::Vec2 at, float radius = 0.5f) {
        platform::GameObject& o = Active().CreateObject(name);
        o.transform().SetPosition({at.x, at.y, 0});
        o.AddComponent<platform::Rigidbody2D>().SetMass(3);
        o.AddComponent<platform::CircleCollider2D>(radius);
        return o;
    }

    // Every object of the active scene with that name (not yet removed).
    static int CountNamed(const std::string& name) {
        int n = 0;
        for (auto& o : Active().objects())
            if (o->name() == name && !o->IsPendingDestroy()) ++n;
        return n;
    }
    static platform::GameObject* FirstNamed(const std::string& name) {
        for (auto& o : Active().objects())
            if (o->name() == name && !o->IsPendingDestroy()) return o.get();
        return nullptr;
    }
};

}  // namespace tracktest
