# What the race shows and plays around its rules: the finish party and the pedal hint.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/FinishCelebration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/PedalHint.cpp
)
