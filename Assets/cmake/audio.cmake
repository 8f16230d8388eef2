# The music player, the sound and music switches, and the music player template.
target_sources(game PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/MusicManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scripts/SoundSwitches.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Scenes/MusicPlayerTemplate.cpp
)
