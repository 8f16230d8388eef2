# The car wash: its screen controller, the eight tools and the scene.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Carwash/Script/WashTargets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Carwash/Script/CarWashManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Carwash/Script/CarWashTool0.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Carwash/Script/CarWashTool1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Carwash/Script/CarWashTool2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Carwash/Script/CarWashTool3.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Carwash/Script/CarWashTool4.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Carwash/Script/CarWashTool5.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Carwash/Script/CarWashTool6.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Carwash/Script/CarWashTool7.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/CarWashTruck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/CarWashScene.cpp)
