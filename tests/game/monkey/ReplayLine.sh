#!/bin/sh
# A monkey run that fails, started with every option that shapes a run: its replay line carries
# them all, and from the data folder as it was it fails the same way at the same step.
# usage: ReplayLine.sh WORKDIR [EMULATOR...] GAME
set -u
work=$1
shift
# What runs the game: itself, or an emulator in front of it (the replay line names the game only).
emu=""
while [ $# -gt 1 ]; do emu="$emu $1"; shift; done
game=$1
rm -rf "$work" && mkdir -p "$work" || exit 1
cd "$work" || exit 1

# Saved progress the monkey finds unsound at its first step.
printf 'set Stars int -40\n' | $emu "$game" --headless --data-dir data --start-scene Mini --script - >/dev/null || exit 1
cp -R data before

$emu "$game" --monkey 5 --data-dir data --ads nofill --screen 800x600 --clock '2026/01/02 09:00:00' \
    --cutout 0,40,0,0 --fps 30 --memory-mb 1024 >/dev/null 2>err
status=$?
if [ $status -ne 3 ]; then echo "the monkey did not fail (status $status)"; cat err; exit 1; fi
replay=$(sed -n 's/^replay: \(.*\) (the same run; it fails at step [0-9]*)$/\1/p' err)
for want in "--monkey 5" "--data-dir data" "--ads nofill" "--screen 800x600" \
    "--clock '2026/01/02 09:00:00'" "--cutout 0,40,0,0" "--fps 30" "--memory-mb 1024" "--seed "; do
    case "$replay" in
    *"$want"*) ;;
    *) echo "the replay line lacks $want:"; cat err; exit 1 ;;
    esac
done
grep -q "^replay needs the data folder data as it was before this run" err ||
    { echo "the replay line does not say the data folder must be as it was:"; cat err; exit 1; }

# The replay, from the folder as it was, is the same run.
rm -rf data && mv before data
eval "$emu $replay" >/dev/null 2>again
status=$?
if [ $status -ne 3 ]; then echo "the replay did not fail (status $status): $replay"; cat again; exit 1; fi
first=$(grep '^monkey: seed' err)
second=$(grep '^monkey: seed' again)
if [ "$first" != "$second" ]; then printf 'the replay failed differently:\n%s\n%s\n' "$first" "$second"; exit 1; fi
echo "$first"
