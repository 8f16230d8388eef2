# Adverts and the balloon pop bonus round: the advert manager, the shared star burst, the round.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/AdManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/StarBurst.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/BalloonRise.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/BalloonPop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/AdManagerTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/BalloonScene.cpp)
