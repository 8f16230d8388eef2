# The claw machines: the crane written once, the free machine of the hub and the prize machine
# after a race.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/ClawMachine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/ClawBall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/ClawManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/ClawPrize.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/ClawGameManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/ClawGamePrize.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/ClawCase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/MiniClawScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/PrizeClawScene.cpp)
# A review sheet of the claw machines' pictures (the case, the claw, the balls, the prizes).
if(COMMAND brum_art_sheet)
    brum_art_sheet(sheet-claw-prizes.png "claw/prize/*" "claw/ball*")
endif()
