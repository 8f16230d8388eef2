# Adds every subfolder of the current folder that has a CMakeLists.txt, in name order, except those
# named in BRUM_SKIP (e.g. -DBRUM_SKIP="tools/art;tests/game/race") while an area is being rebuilt.
function(brum_add_areas)
    file(GLOB _areas LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _areas)
    file(RELATIVE_PATH _here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(a ${_areas})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${a} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${a}/CMakeLists.txt
           AND NOT "${_here}/${a}" IN_LIST BRUM_SKIP AND NOT "${a}" IN_LIST BRUM_SKIP)
            add_subdirectory(${a})
        endif()
    endforeach()
endfunction()
