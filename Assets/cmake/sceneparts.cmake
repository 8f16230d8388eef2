# The small building blocks the screens' builders share, and the balloon the two balloon games share.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/SceneParts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/BalloonButton.cpp)
