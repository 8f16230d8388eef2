# The soundness check of saved progress that the monkey and the tests share.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/SavedProgressCheck.cpp)
