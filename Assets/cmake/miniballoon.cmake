# The balloon pop mini-game of the hub (rising and popping shared with the bonus round).
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/BalloonPopMini.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/MiniBalloonScene.cpp)
