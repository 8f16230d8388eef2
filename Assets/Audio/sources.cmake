# Every sound the build synthesises: <name>.<wav|ogg>, each rendered from <name>.json beside this file.
# Effects are 16-bit WAV, music is Ogg Vorbis.
set(BRUM_AUDIO_CLIPS
    # The race's sound table, in the order the race plays them by index (0 … 16).
    race/finish.wav
    race/jump1.wav
    race/jump2.wav
    race/jump3.wav
    race/horn_honk.wav
    race/horn_toot.wav
    race/horn_clown.wav
    race/horn_trumpet.wav
    race/horn_moo.wav
    race/horn_quack.wav
    race/count1.wav
    race/count2.wav
    race/count3.wav
    race/count_go.wav
    race/tap.wav
    race/nitro_fire.wav
    race/nitro_ready.wav
    # The rest of the race.
    race/engine.wav
    race/screech.wav
    race/star.wav
    # Track props.
    race/crate.wav
    race/cracker.wav
    race/crush.wav
    race/smash.wav
    race/snowman.wav
    race/container.wav
    race/spring.wav
    race/splash.wav
    race/saucer.wav
    race/bird.wav
    race/balloon.wav
    race/mazeball.wav
    # Menus and garage.
    ui/tap.wav
    ui/tap2.wav
    ui/whoosh.wav
    ui/unlock.wav
    ui/coin.wav
    ui/star_fly.wav
    ui/wheel.wav
    ui/antenna.wav
    ui/not_enough.wav
    # Results.
    results/cheer.wav
    results/jingle.wav
    results/firework.wav
    # Balloon bonus round.
    bonus/pop.wav
    bonus/release.wav
    bonus/star.wav
    # Daily quests.
    quests/collect.wav
    # Balloon pop mini-game and maze drop.
    mini/finish.wav
    maze/bounce.wav
    maze/bumper.wav
    maze/burst.wav
    maze/launch.wav
    # Car wash: the tools' loop sounds in tool order, then the finish, the tool change and the arrival.
    carwash/blower.wav
    carwash/spray.wav
    carwash/hose.wav
    carwash/soap.wav
    carwash/brush.wav
    carwash/wax.wav
    carwash/polish.wav
    carwash/scrub.wav
    carwash/finish.wav
    carwash/tool_change.wav
    carwash/arrival.wav
    # Claw machines.
    claw/start.wav
    claw/motor.wav
    claw/winch.wav
    claw/press.wav
    claw/grabbed.wav
    claw/top.wav
    claw/win.wav
    # Memory eggs, jigsaw, rock-paper-scissors.
    eggs/crack.wav
    eggs/nomatch.wav
    jigsaw/snap.wav
    jigsaw/wrong.wav
    rps/throw.wav
    rps/lose.wav
    # Music.
    music/track0.ogg
    music/track1.ogg
    music/track2.ogg)
