# The maze drop: the screen, the ball and the plunger knob, the board, both scene variants.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Mazedrop/Scripts/MazeDrop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Mazedrop/Scripts/MazeBall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Mazedrop/Scripts/MazeDrag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/MazeBoard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/MazeDropScene.cpp)
if(COMMAND brum_art_sheet)
    brum_art_sheet(sheet-maze-drop.png "maze/*" "mini/*" "bonus/maze_ball")
endif()
