# The mini-game hub and the car wash.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/MiniManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/HubButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/MiniScene.cpp)
if(COMMAND brum_art_sheet)
    # The art build already makes one sheet per top folder; make this one only if it does not.
    if(NOT TARGET art_sheet_sheet_mini_png)
        brum_art_sheet(sheet-mini.png "mini/*")
    endif()
endif()
