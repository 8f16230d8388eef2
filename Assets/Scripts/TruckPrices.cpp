#include "Scripts/TruckPrices.h"

#include <array>
#include <cstddef>

namespace game {

std::vector<int> TruckPrices::Build(int numCars, int latePrice) {
    static constexpr std::array<int, 13> kFirst{0, 0, 0, 0, 0, 30, 50, 80, 100, 150, 200, 300, 400};
    std::vector<int> prices;
    for (int k = 0; k < numCars; ++k) prices.push_back(k < 100 ? kFlatPrice : latePrice);
    // A catalogue smaller than the table keeps only the prices it has trucks for.
    for (std::size_t k = 0; k < kFirst.size() && k < prices.size(); ++k) prices[k] = kFirst[k];
    return prices;
}

int TruckPrices::Of(const std::vector<int>& prices, int k) {
    return k >= 0 && k < static_cast<int>(prices.size()) ? prices[k] : 0;
}

}  // namespace game
