#!/usr/bin/env bash
# Measures the window's pacing on a virtual display: the frames that it runs and draws each second while it is
# shown, at its first size and at its smallest, and while it is minimised, and the gold that the battle earns
# meanwhile. Fails if the window draws faster than 60 frames a second, draws at all while minimised, or the
# battle stands still. Needs a release build; the game and its server run in a network of their own, so the
# fixed port clashes with nothing.
# Usage: tools/pacing/measure.sh [SECONDS]    how long each phase lasts (default 60; gold comes in at moments,
#                                            so a much shorter phase may see none)
set -euo pipefail
cd "$(dirname "$0")/../.."
phase=${1:-60}
bin=$PWD/build/release/bin

if [ -z "${INSIDE_MEASURE-}" ]; then
    source scripts/packages.sh
    install_missing xvfb xauth xdotool twm sqlite3
    for program in evermarch evermarch-server evermarch-playtest libevermarch-frame-counter.so; do
        [ -e "$bin/$program" ] || { echo "Build first: $bin/$program is missing" >&2; exit 1; }
    done
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # An account with the prologue and the tutorials behind it, standing on the stage.
    mkdir -p "$work/data/evermarch"
    echo login | "$bin/evermarch-playtest" --data "$work/data/evermarch" >/dev/null
    INSIDE_MEASURE=$work unshare --net --map-root-user \
        xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" "$0" "$phase"
    exit
fi

work=$INSIDE_MEASURE
data=$work/data/evermarch
ip link set lo up
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

# Without a window manager nothing could be minimised; this one places the window by itself.
printf 'RandomPlacement\nUsePPosition "on"\nNoTitle\n' >"$work/twmrc"
LC_ALL=C twm -f "$work/twmrc" 2>/dev/null &

address=$(sed -nE 's|.*"TestCheck": *"http://(127\.0\.0\.1:[0-9]+)/.*|\1|p' content/settings.json)
coproc SERVER { exec "$bin/evermarch-server" --listen "$address" --db "$data/server.db"; }
read -r _ <&"${SERVER[0]}"

XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=none EVERMARCH_FRAME_LOG=$work/frames \
    LD_PRELOAD=$bin/libevermarch-frame-counter.so "$bin/evermarch" 2>/dev/null &
window=$(timeout 60 xdotool search --sync --onlyvisible --name Evermarch)

gold_row=2
gold() { sqlite3 -cmd ".timeout 5000" "$data/server.db" "SELECT R_Cnt FROM T_Resource WHERE R_IDX = $gold_row"; }
now() { date +%s.%N; }

# Each phase: its name, when it began and ended, and the gold at both ends.
phases=()
run_phase() {
    local name=$1 begin gold_before
    begin=$(now)
    gold_before=$(gold)
    sleep "$phase"
    phases+=("$name $begin $(now) $gold_before $(gold)")
}

sleep 20  # the title, the login and the first stage
run_phase shown
xdotool windowsize "$window" 640 360
run_phase small
xdotool windowminimize "$window"
run_phase minimised
xdotool windowmap "$window"
xdotool windowsize "$window" 1280 720
run_phase restored

# A second after each change is left out, while the window settles. Counting whole frames may add one to a phase.
fastest=60.5
printf '%-10s %8s %8s %8s %12s %12s\n' phase seconds ran/s drawn/s "most in 1 s" "gold earned"
faults=()
for line in "${phases[@]}"; do
    read -r name begin end before after <<<"$line"
    read -r seconds ran drawn most < <(awk -v begin="$begin" -v end="$end" '
        previous != "" && previous >= begin + 1 && $1 <= end {
            if (first == "") first = previous
            last = $1; ran += $2; drawn += $3; if ($3 > most) most = $3
        }
        { previous = $1 }
        END { printf "%.1f %.1f %.1f %d\n", last - first, ran / (last - first), drawn / (last - first), most }
    ' "$work/frames")
    earned=$(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.4g", b - a }')
    printf '%-10s %8s %8s %8s %12s %12s\n' "$name" "$seconds" "$ran" "$drawn" "$most" "$earned"
    if awk -v drawn="$drawn" -v fastest=$fastest 'BEGIN { exit !(drawn > fastest) }'; then
        faults+=("$name: drew faster than 60 frames a second")
    fi
    if [ "$name" = minimised ] && awk -v drawn="$drawn" 'BEGIN { exit !(drawn > 0) }'; then
        faults+=("drew while minimised")
    fi
    if awk -v earned="$earned" 'BEGIN { exit !(earned <= 0) }'; then
        faults+=("$name: the battle earned nothing")
    fi
done
[ ${#faults[@]} -eq 0 ] || { printf 'Fails: %s\n' "${faults[@]}" >&2; exit 1; }
