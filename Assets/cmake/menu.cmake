# The main menu, the parental gate and the addresses the game opens outside itself.
set(BRUM_SUPPORT_HOST "https://www.quellbrook.com" CACHE STRING "Host of the support page (scheme and host, no path)")
set(BRUM_SOCIAL_URL "https://www.facebook.com/quellbrook" CACHE STRING "The maker's social-media page")
set(BRUM_GAME_PAGE_URL "https://www.quellbrook.com/games/?game=brumbleton2" CACHE STRING "The game's page, sent with a share")
set(BRUM_MORE_GAMES_URL "https://www.quellbrook.com/games/" CACHE STRING "The maker's list of games")

target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/Menu/ParentalManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/Menu/Links.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/LocalizedText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/ParentalWindows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/MenuManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/MenuScene.cpp)
# Only the file that holds them is rebuilt when an address changes.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/../Scripts/Menu/Links.cpp PROPERTIES COMPILE_DEFINITIONS
    "BRUM_SUPPORT_HOST=\"${BRUM_SUPPORT_HOST}\";BRUM_SOCIAL_URL=\"${BRUM_SOCIAL_URL}\";BRUM_GAME_PAGE_URL=\"${BRUM_GAME_PAGE_URL}\";BRUM_MORE_GAMES_URL=\"${BRUM_MORE_GAMES_URL}\"")

if(COMMAND brum_art_sheet)
    brum_art_sheet(sheet-menu-buttons.png "menu/but_*" "menu/icon_*" "menu/on" "menu/off")
    brum_art_sheet(sheet-menu-windows.png "menu/bg" "menu/cloud" "menu/sun" "menu/window" "menu/ring*" "menu/lock"
                   "menu/marker" "menu/answer" "menu/event_plate" "menu/title_plate" "menu/flags/*")
endif()
