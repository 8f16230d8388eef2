# Three games of the mini-game hub: memory eggs, the jigsaw and rock-paper-scissors. The eggs and
# the jigsaw share the timer bar and the finish panel.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/TimerBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/Egg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/EggManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/PuzzleManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/PuzzleCollider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/DragMe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/RPSManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/MiniGameParts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/EggsScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/JigsawScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/RpsScene.cpp)
# Review sheets: the eggs and their dinosaurs with the timer bar, the jigsaw's pictures and pieces,
# the hands. The art build already makes one sheet per top folder; these add what it does not.
if(COMMAND brum_art_sheet)
    brum_art_sheet(sheet-eggs-timer.png "eggs/*" "timer/*")
    if(NOT TARGET art_sheet_sheet_jigsaw_png)
        brum_art_sheet(sheet-jigsaw.png "jigsaw/*")
    endif()
    if(NOT TARGET art_sheet_sheet_rps_png)
        brum_art_sheet(sheet-rps.png "rps/*")
    endif()
endif()
