/*
 * Builds the maze drop scenes on top of the ads fixture and steps them frame by frame. SetUp fixes
 * the random state and registers empty scenes for the places the game may go to. A test then calls
 * Open, which fills drop; ball and the landing helpers dereference that pointer, so they may run
 * only after Open has succeeded.
 */
#pragma once
// The maze drop scenes headless, with the ads system and a fresh store: load a variant, launch,
// run until the ball lands.
#include "../../platform/ads/AdsFixture.h"
#include "Mazedrop/Scripts/MazeBall.h"
#include "Mazedrop/Scripts/MazeDrag.h"
#include "Mazedrop/Scripts/MazeDrop.h"
#include "Scenes/AdManagerTemplate.h"
#include "Scenes/MazeDropScene.h"
#include "Scripts/AdManager.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"

class MazeFixture : public AdsFixture {
protected:
    game::MazeDrop* drop = nullptr;
    game::AdManager* manager = nullptr;

    void SetUp() override {
        AdsFixture::SetUp();
        platform::Random::InitState(5);
        for (const char* t : {"Menu", "Mini", "Event"})
            platform::SceneManager::Register(t, [](platform::Scene&) {});
    }
    // Fills manager and waits up to 5 s until both kinds of advert exist.
    void WithAdManager() {
        Load("Init", [this](platform::Scene& s) {
            manager = game::MakeAdManager(s).GetComponent<game::AdManager>();
        });
        ASSERT_TRUE(Until([&] { return manager->interstitialAd && manager->rewardedAd; }, 5));
    }
    void Open(const char* scene) {
        game::RegisterMazeDropScenes();
        platform::SceneManager::LoadScene(scene);
        Frame();
        Frame();
        platform::GameObject* g = Find("MazeDrop");
        // A failed assertion leaves only this function, so the test itself goes on.
        ASSERT_NE(g, nullptr);
        drop = g->GetComponent<game::MazeDrop>();
        ASSERT_NE(drop, nullptr);
    }
    game::MazeBall& ball() { return *drop->mazeBall; }
    bool Landed() const { return drop->mazeBall->landed(); }
    bool RunUntilLanded(double seconds) {
        return Until([&] { return Landed(); }, seconds);
    }
    bool RunUntilFinished(double seconds) {
        return Until([&] { return drop->FinishContainer->activeSelf(); }, seconds);
    }
};
