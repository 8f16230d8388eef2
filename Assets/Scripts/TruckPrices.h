#pragma once
// What trucks, wheel sets and antennas cost, shared by the truck screens. The first trucks have
// their own prices; the rest cost a flat price, and on the car selection screen trucks from 100 on
// cost more.
#include <vector>

namespace game {

class TruckPrices {
public:
    static constexpr int kFlatPrice = 500;            // trucks 13 and up
    static constexpr int kLatePriceGarage = 500;      // trucks from 100 on, garage screen
    static constexpr int kLatePriceCarSelect = 750;   // trucks from 100 on, car selection screen
    static constexpr int kGarageItemPrice = 200;      // a wheel set or an antenna on the garage screen
    static constexpr int kWheelScreenPrice = 250;     // a wheel set or an antenna on the wheels screen

    // Prices of trucks 0 … numCars − 1 (none for a count below 1): 0 for the first five, then
    // 30, 50, 80, 100, 150, 200, 300, 400, then kFlatPrice below 100 and `latePrice` from 100 on.
    static std::vector<int> Build(int numCars, int latePrice);
    // The price of truck k, 0 outside the list.
    static int Of(const std::vector<int>& prices, int k);
};

}  // namespace game
