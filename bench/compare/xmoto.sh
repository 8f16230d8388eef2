#!/bin/bash
# Side by side with X-Moto (Debian's `xmoto`, a 2D physics racer) under the same virtual X server
# at 1920x1080, on Mesa's GL, and ours also on SDL's software renderer: launch to first frame shown
# (median of LAUNCHES launches, a returning player's), the frame rate, main-thread and whole-process
# CPU per frame over PLAY seconds of play, and peak RSS. Frames are counted by present_shim.c
# (preloaded). Not part of ./build.sh test: it takes about four minutes.
#   bench/compare/xmoto.sh            (from the source folder, after ./build.sh build)
#   GAME=/path/to/brumbleton2 PLAY=60 LAUNCHES=5 XMOTO_LEVEL=_iL01_ bench/compare/xmoto.sh
set -u
if [ "${1:-}" != --inner ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --inner "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
GAME=${GAME:-$here/../../build/brumbleton2}
PLAY=${PLAY:-60}
LAUNCHES=${LAUNCHES:-5}
XMOTO=${XMOTO:-/usr/games/xmoto}
LEVEL=${XMOTO_LEVEL:-_iL01_}
RACE_LEVEL=${RACE_LEVEL:-26}
[ -x "$XMOTO" ] || { echo "no $XMOTO: apt-get install xmoto" >&2; exit 2; }
[ -x "$GAME" ] || { echo "no $GAME: build the game first" >&2; exit 2; }
work=$(mktemp -d /tmp/brum-compare-XXXXXX)
trap 'rm -rf "$work"' EXIT
gcc -O2 -shared -fPIC "$here/present_shim.c" -o "$work/shim.so" -ldl || exit 2
export ALSOFT_DRIVERS=null HOME="$work/home"
mkdir -p "$HOME"
tck=$(getconf CLK_TCK)

# Fields 14 and 15 of a stat file: user and system ticks.
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "$1" 2>/dev/null || echo 0; }

# run MODE NAME COMMAND...: MODE launch prints launch ms; MODE play prints the play figures.
run() {
    local mode=$1 name=$2; shift 2
    local out="$work/present" tfile="$work/time"
    rm -f "$out" "$tfile"
    local start; start=$(date +%s%N)
    # Its own process group, so a run that never shows a frame is ended whole.
    PRESENT_SHIM_OUT="$out" LD_PRELOAD="$work/shim.so" setsid /usr/bin/time -v -o "$tfile" "$@" >"$work/log" 2>&1 &
    local tpid=$! pid="" first="" frames=0 i
    for i in $(seq 1 1200); do
        [ -s "$out" ] && read -r pid first frames <"$out" && [ -n "$first" ] && break
        sleep 0.05
    done
    if [ -z "$pid" ]; then echo "$name: no frame shown in 60 s" >&2; kill -TERM -- -$tpid; wait $tpid; return 1; fi
    if [ "$mode" = launch ]; then
        echo $(( (first - start) / 1000000 ))
    else
        sleep 5
        local f0 p0 m0 f1 p1 m1
        read -r _ _ f0 <"$out"; p0=$(ticks /proc/$pid/stat); m0=$(ticks /proc/$pid/task/$pid/stat)
        sleep "$PLAY"
        read -r _ _ f1 <"$out"; p1=$(ticks /proc/$pid/stat); m1=$(ticks /proc/$pid/task/$pid/stat)
    fi
    kill -TERM "$pid" 2>/dev/null
    wait $tpid
    if [ "$mode" = play ]; then
        local rss; rss=$(awk -F: '/Maximum resident/ { printf "%.0f", $2 / 1024 }' "$tfile")
        awk -v n="$name" -v f=$((f1 - f0)) -v p=$((p1 - p0)) -v m=$((m1 - m0)) -v t="$tck" -v s="$PLAY" -v r="$rss" \
            'BEGIN { printf "| %s | %.1f | %.1f | %.1f | %s |\n", n, f / s, 1000 * m / t / f, 1000 * p / t / f, r }'
    fi
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

data="$work/data"
printf 'set LevelID int %s\n' "$RACE_LEVEL" | "$GAME" --headless --data-dir "$data" --script - >/dev/null
ours() { "$GAME" --screen 1920x1080 --data-dir "$data" "$@"; }
race() { printf 'press Gas\nwait 3600\n' | ours --start-scene Game --script -; }
xm() { "$XMOTO" --nowww --nosound -win -res 1920x1080 "$@"; }
export -f ours race xm
export GAME XMOTO data

# X-Moto's first launches fill its level database and caches: untimed, until it shows a frame.
timeout 300 "$XMOTO" --nowww --nosound --listlevels >/dev/null 2>&1
for i in 1 2 3; do run launch "X-Moto warm-up" bash -c xm >/dev/null && break; done

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "launch to first frame shown, median of $LAUNCHES (ms):"
for who in "X-Moto (GL)|bash -c xm" "ours (GL)|bash -c ours" "ours (software)|env SDL_RENDER_DRIVER=software bash -c ours"; do
    name=${who%%|*}
    # shellcheck disable=SC2086
    ms=$(for i in $(seq 1 "$LAUNCHES"); do run launch "$name" ${who#*|}; done | median)
    echo "  $name: $ms"
done
echo "| game (renderer) | frames/s | main thread ms/frame | process ms/frame | peak RSS MB |"
echo "|---|---|---|---|---|"
run play "X-Moto (GL), level $LEVEL" bash -c "xm -l $LEVEL"
run play "ours (GL), race level $RACE_LEVEL" bash -c race
run play "ours (software), race level $RACE_LEVEL" env SDL_RENDER_DRIVER=software bash -c race
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
