target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/SceneChange.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/InitGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/LoadGame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/Spinner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/StartupScenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/SceneList.cpp)
