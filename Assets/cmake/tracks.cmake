# The race tracks and their props: behaviours, the track loader and the 27 track files.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/Crate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/Cracker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/CrushCar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/Destructables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/ShippingContainer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/SpringIt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/WaterSplash.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/RunSplash.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/ufo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/BeamRot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/GameBallon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/MazeBallCollect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/FinishLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/PropLooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/LevelData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/GroundPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/LevelLibrary.cpp
)

# The game reads the track files at run time from ${BRUM_ASSET_OUT}/levels.
set(_brum_track_files)
foreach(_n RANGE 1 27)
    string(LENGTH "${_n}" _len)
    if(_len EQUAL 1)
        set(_n "0${_n}")
    endif()
    set(_src ${CMAKE_CURRENT_LIST_DIR}/../Levels/track_${_n}.json)
    set(_dst ${BRUM_ASSET_OUT}/levels/track_${_n}.json)
    add_custom_command(OUTPUT ${_dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_src} ${_dst}
                       DEPENDS ${_src} COMMENT "Track file track_${_n}.json")
    list(APPEND _brum_track_files ${_dst})
endforeach()
add_custom_target(assets_levels ALL DEPENDS ${_brum_track_files})
add_dependencies(game assets_levels)
