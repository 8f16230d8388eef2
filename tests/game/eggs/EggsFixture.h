#pragma once
// The memory eggs driven like a child who peeks: it knows the deal (each egg's dinosaur) and taps
// the pairs one after the other.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Egg.h"
#include "Scripts/EggManager.h"
#include "Scripts/TimerBar.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/testing/Harness.h"

namespace eggtest {

class EggsTest : public ::testing::Test {
protected:
    platform::testing::Harness& Open(platform::testing::HarnessOptions o = {}) {
        game = std::make_unique<platform::testing::Harness>(o);
        game->Start("MiniCards");
        game->RunSeconds(0.6);  // the level buttons wake after 0.5 s
        return *game;
    }
    game::EggManager& Eggs() { return *game->Get("EggManager").GetComponent<game::EggManager>(); }
    game::TimerBar& Bar() { return *game->Get("TimerBar").GetComponent<game::TimerBar>(); }
    game::Egg& EggAt(int position) {
        return *game->Get("EggHolder/" + std::to_string(position)).GetComponent<game::Egg>();
    }

    // The deal: positions of each picture.
    std::map<int, std::vector<int>> Deal(int eggs) {
        std::map<int, std::vector<int>> byPicture;
        for (int i = 0; i < eggs; ++i) byPicture[EggAt(i).EggID].push_back(i);
        return byPicture;
    }
    // Taps every pair, waiting out each check, until the board is cleared.
    void ClearBoard(int eggs) {
        for (auto& [picture, at] : Deal(eggs)) {
            ASSERT_EQ(at.size(), 2u) << "picture " << picture;
            game->Tap(std::to_string(at[0]));
            game->Tap(std::to_string(at[1]));
            game->RunSeconds(1.2);
        }
    }
    std::unique_ptr<platform::testing::Harness> game;
};

}  // namespace eggtest
