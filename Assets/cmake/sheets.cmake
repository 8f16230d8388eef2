# Review sheets of the race art, written to ${CMAKE_BINARY_DIR}/art/ by `artgen sheet` (every
# picture labelled with its sprite name). No game sources here: only build steps for looking at art.
if(COMMAND brum_art_sheet)
    # The whole race: backdrops of every theme, ground, scenery, props, start and finish, race UI.
    # The art build already makes one sheet per top folder; make this one only if it does not.
    if(NOT TARGET art_sheet_sheet_race_png)
        brum_art_sheet(sheet-race.png "race/*")
    endif()
    # Smaller sheets, easier to read than the big one.
    brum_art_sheet(sheet-race-backdrops.png "race/backdrop/*")
    brum_art_sheet(sheet-race-track.png "race/ground/*" "race/scenery/*")
    brum_art_sheet(sheet-race-props.png "race/props/*" "race/star" "race/start/*" "race/finish/*")
    brum_art_sheet(sheet-race-ui.png "race/ui/*" "results/*" "ui/*")
endif()
