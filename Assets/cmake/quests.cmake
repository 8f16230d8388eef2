# The daily quests screen and the timed event screen.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/ChallengeManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/EventManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/TextFit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/QuestsScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/EventScene.cpp)
if(COMMAND brum_art_sheet)
    if(NOT TARGET art_sheet_sheet_quests_png)
        brum_art_sheet(sheet-quests.png "quests/*")
    endif()
    if(NOT TARGET art_sheet_sheet_event_png)
        brum_art_sheet(sheet-event.png "event/*")
    endif()
endif()
