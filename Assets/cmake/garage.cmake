# The race flow's pickers: car selection, garage, wheels and antenna, level selection, and the
# shapes they share (paged grid, prices, unlock panel, blink, rewarded unlock, ownership lists).
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/PagedGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/TruckPrices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/TruckBlink.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/TruckPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/UnlockPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/RewardedUnlock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/OwnedFlags.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/RaceFlow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/SelectLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/WheelAntena.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/SelectTruck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/SelectCar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/GarageLook.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/SelectLevelScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/WheelsScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/GarageScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/SelectTruckScene.cpp
)
if(COMMAND brum_art_sheet)
    brum_art_sheet(sheet-garage-pickers.png "garage/*" "levels/*")
endif()
