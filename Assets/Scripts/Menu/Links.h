#pragma once
// The addresses the game opens outside itself. The maker's hosts are build settings (CMake cache
// variables BRUM_SUPPORT_HOST, BRUM_SOCIAL_URL, BRUM_GAME_PAGE_URL, BRUM_MORE_GAMES_URL); the store page is fixed.
#include <string>

namespace game::links {

// The rating page in the phone's app store.
const std::string& StorePage();
// The support page without its version; the menu appends the version when it opens it.
const std::string& SupportPage();
// The version the support page is told.
inline constexpr const char* kSupportVersion = "3";
// The maker's page on the social network.
const std::string& SocialPage();
// The game's own page on the maker's web site, sent along with a share.
const std::string& GamePage();
// The maker's list of games, behind the more-games window.
const std::string& MoreGamesPage();

inline constexpr const char* kShareSubject = "Brumbleton 2!";
inline constexpr const char* kShareText = "Check this fun kids racing game out! Brumbleton 2 out now on Android & iOS: ";

}  // namespace game::links
