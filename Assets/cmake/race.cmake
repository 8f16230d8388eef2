# The race: controller, camera, stars, quest counter, results, statistics screen.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/QuestRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/QuestController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/StarCollect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/StarCounter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/CameraController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/GameController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/StatManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/GameScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/StatsScene.cpp
)
