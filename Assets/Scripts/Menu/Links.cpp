/*
 * Serves the outside addresses as strings built on first call, so they are ready even during
 * another file's static initialisation.
 */
#include "Scripts/Menu/Links.h"

#ifndef BRUM_SUPPORT_HOST
// Used only when the build has not defined its own value. It must not end in a slash, because
// SupportPage adds a path that begins with one.
#define BRUM_SUPPORT_HOST "https://www.quellbrook.com"
#endif
#ifndef BRUM_SOCIAL_URL
#define BRUM_SOCIAL_URL "https://www.facebook.com/quellbrook"
#endif
#ifndef BRUM_GAME_PAGE_URL
#define BRUM_GAME_PAGE_URL "https://www.quellbrook.com/games/?game=brumbleton2"
#endif
#ifndef BRUM_MORE_GAMES_URL
#define BRUM_MORE_GAMES_URL "https://www.quellbrook.com/games/"
#endif

namespace game::links {

const std::string& StorePage() {
    static const std::string s = "market://details?id=com.quellbrook.brumbleton2";
    return s;
}

const std::string& SupportPage() {
    static const std::string s = std::string(BRUM_SUPPORT_HOST) + "/getsupport.php?Game=Brumbleton2&Version=";
    return s;
}

const std::string& SocialPage() {
    static const std::string s = BRUM_SOCIAL_URL;
    return s;
}

const std::string& GamePage() {
    static const std::string s = BRUM_GAME_PAGE_URL;
    return s;
}

const std::string& MoreGamesPage() {
    static const std::string s = BRUM_MORE_GAMES_URL;
    return s;
}

}  // namespace game::links
