// Our house adverts fall back to plain boxes when a picture is missing, so nothing on screen would
// say so: every picture they name must be in the built art.
#include <gtest/gtest.h>

#include "platform/ads/HouseAds.h"
#include "platform/render/Sprite.h"

TEST(HouseAdsArt, EveryCardAndBannerIsDrawn) {
    const auto& ads = platform::ads::HouseAdCatalogue();
    ASSERT_FALSE(ads.empty());
    for (const auto& ad : ads) {
        SCOPED_TRACE(ad.title);
        EXPECT_TRUE(platform::Sprite::Exists(ad.cardSprite)) << ad.cardSprite;
        EXPECT_TRUE(platform::Sprite::Exists(ad.bannerSprite)) << ad.bannerSprite;
    }
}
