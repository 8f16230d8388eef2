# The race: controller, camera, stars, quest counter, results, statistics screen.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/QuestRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/QuestController.cpp
)
