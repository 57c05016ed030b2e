#!/usr/bin/env bash
# The real window on a virtual display: real clicks accept the terms, and real keys and clicks quit.
# Usage: window.sh BIN_FOLDER
set -euo pipefail
bin=$1

if [ -z "${INSIDE_NETWORK-}" ]; then
    export XDG_DATA_HOME=$(mktemp -d)
    trap 'rm -rf "$XDG_DATA_HOME"' EXIT

    # What cannot work ends with one clear line.
    message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/evermarch" 2>&1) && exit 1
    grep -q "no display" <<<"$message"
    message=$(XDG_DATA_HOME=/dev/null "$bin/evermarch" 2>&1) && exit 1
    grep -q "cannot save" <<<"$message"

    # The game knows its server only by the fixed port of its settings, so the test's server and game run in a
    # network of their own, where the port cannot be taken by a running ./play or another run of this test. Root
    # may make one outright; anyone else as root of a new user namespace. The display starts in there with them,
    # so that all three share one network.
    [ "$(id -u)" = 0 ] && private=(unshare --net) || private=(unshare --map-root-user --net)
    if ! "${private[@]}" true 2>/dev/null; then
        echo "window.sh: cannot make a private network (${private[*]} is refused here), so the game's port could clash" >&2
        exit 1
    fi
    INSIDE_NETWORK=1 "${private[@]}" "$0" "$bin"
    exit
fi

if [ -z "${INSIDE_XVFB-}" ]; then
    ip link set lo up
    INSIDE_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" "$0" "$bin"
fi

trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
"$bin/evermarch-server" --db "$XDG_DATA_HOME/server.db" &
SDL_AUDIODRIVER=none "$bin/evermarch" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Evermarch)
xdotool windowfocus "$window"

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.5
}

# Repeats the deed until the condition holds, since a busy machine shows each screen late.
repeat_until() {
    for _ in $(seq 60); do
        "$1" && return
        "$2"
    done
    echo "$1 never came true" >&2
    exit 1
}

terms_accepted() { grep -qs '"Term": 1' "$XDG_DATA_HOME/evermarch/preferences.json"; }
round=0
tick_boxes() { click $((round++ % 2 ? 890 : 390)) 650; }
repeat_until terms_accepted tick_boxes

game_ended() { ! kill -0 "$game" 2>/dev/null; }
back_out() { xdotool key Escape sleep 0.5; click 752 477 2>/dev/null || true; }
repeat_until game_ended back_out
wait "$game"
