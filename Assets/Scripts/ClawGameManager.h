#pragma once
// The prize claw machine after a race: ten balls with trucks, the ones the child does not own yet
// first; a grab costs a claw coin, and the truck taken becomes the child's own and the truck of
// the next race.
#include <array>
#include <string>
#include <vector>

#include "Scripts/ClawMachine.h"

namespace platform {
class Text;
}

namespace game {

class Cars;

class ClawGameManager : public ClawMachine {
public:
    static constexpr int kPrizeCount = 10;

    const Cars* Trucks = nullptr;     // the truck catalogue, for each truck's picture
    platform::Text* coinTxt = nullptr;  // "CoinCount": the coins the child holds
    std::array<int, kPrizeCount> setTruckID{};  // the truck on each prize
    std::string CarString;
    std::vector<std::string> CarSplit;  // entry n "1": truck n is owned
    int NumCars = 128;
    int Coins = 0;

    ClawGameManager();

protected:
    void SetUpPrizes() override;
    void PayForGrab() override;
    void Award(int GrabID) override;

private:
    void ShowCoins();
};

}  // namespace game
