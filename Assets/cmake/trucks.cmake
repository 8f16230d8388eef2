# The trucks: catalogue, controller, truck template and the physics test scene.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/Cars.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/CarController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/TruckTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/PhysicsTestScene.cpp
)
# The game's data files (the truck catalogue and friends) go beside the built pictures.
file(GLOB BRUM_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../Data/*.json)
set(_data_out)
foreach(f ${BRUM_DATA_FILES})
    get_filename_component(_n ${f} NAME)
    add_custom_command(OUTPUT ${BRUM_ASSET_OUT}/data/${_n}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${BRUM_ASSET_OUT}/data
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${BRUM_ASSET_OUT}/data/${_n}
        DEPENDS ${f} VERBATIM)
    list(APPEND _data_out ${BRUM_ASSET_OUT}/data/${_n})
endforeach()
add_custom_target(assets_data ALL DEPENDS ${_data_out})
add_dependencies(game assets_data)
