#!/usr/bin/env bash
# Takes the two screenshots of the README from the built program on a virtual display:
# the splash, and the main window with a series selected, a result and a tooltip.
#   screenshots/take.sh [BUILD_DIR]       (needs xvfb, openbox, xdotool, imagemagick)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
cp "$build/morx" "$run/"  # a fresh directory: the program starts with the default settings
cp "$build"/*.rtf "$run/" 2>/dev/null || true

xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$run" "$here" <<'SESSION'
set -euo pipefail
run=$1 here=$2
openbox >/dev/null 2>&1 &
sleep 1
"$run/morx" >/dev/null 2>&1 &
sleep 2
import -window root "$here/splash.png"
xdotool key Return                       # start
sleep 1
main=$(xdotool search --sync --onlyvisible --name "Подбор съемников")
xdotool windowactivate --sync "$main"
eval "$(xdotool getwindowgeometry --shell "$main")"   # X, Y: the client area's origin
xdotool key ctrl+s                       # expand the whole catalogue
xdotool mousemove $((X + 60)) $((Y + 20)) click 1    # the tree
xdotool key Home
for _ in $(seq 10); do xdotool key Down; done        # node 10
xdotool mousemove $((X + 225)) $((Y + 326)) click 1  # the diameter field
xdotool key ctrl+a BackSpace 4 0 Return
xdotool mousemove $((X + 30)) $((Y + 320))           # rest on the n6 button
sleep 2
import -window root "$here/main_window.png"
xdotool key Escape
SESSION
