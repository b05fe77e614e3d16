#!/usr/bin/env bash
# The main program on a real display: its size and frame, dragging by the title strip, a hot spot,
# minimising to the tray and back, closing, and a start with a database file missing.
set -uo pipefail
bin=$1
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
new_work "$bin"

command -v trayer >/dev/null || fail "trayer is missing"
trayer --edge top --align right --widthtype request --height 24 --SetDockType false --expand false &
pids+=("$!")
sleep 0.5

"$bin/yastovnik" 2>"$work/stderr" &
app=$!
pids+=("$app")
main=$(wait_window 'Ястовник') || fail "no main window"
geometry "$main"
[ "${WIDTH}x$HEIGHT" = 633x543 ] || fail "main window is ${WIDTH}x$HEIGHT"
xprop -id "$main" _MOTIF_WM_HINTS | grep -q '= 0x2, 0x[0-9a-f]*, 0x0,' || fail "the main window has a frame"

# Dragging the title strip moves the window by as much as the pointer moved.
x0=$X y0=$Y
xdotool mousemove $((X + 100)) $((Y + 10)) sleep 0.1 mousedown 1 sleep 0.1 \
  mousemove $((X + 120)) $((Y + 30)) sleep 0.1 mousemove $((X + 160)) $((Y + 60)) sleep 0.1 mouseup 1
sleep 0.5
geometry "$main"
[ "$X,$Y" = "$((x0 + 60)),$((y0 + 50))" ] || fail "drag moved the window from $x0,$y0 to $X,$Y"

# The settings hot spot opens the settings dialog; its close button hides it.
click "$main" 420 158
settings=$(wait_window 'Настройки') || fail "no settings dialog"
geometry "$settings"
[ "${WIDTH}x$HEIGHT" = 285x356 ] || fail "settings dialog is ${WIDTH}x$HEIGHT"
click "$settings" 273 10
wait_gone 'Настройки' || fail "the settings dialog did not close"

# Minimising leaves only the tray icon; a click on the icon brings the window back.
click "$main" 601 10
wait_gone 'Ястовник' || fail "the main window stayed on screen"
panel=""
for id in $(xdotool search --class trayer); do
  geometry "$id"
  [ "$WIDTH" -ge 20 ] && panel=$id # the panel, not trayer's hidden leader window
done
[ -n "$panel" ] || fail "no tray panel"
geometry "$panel"
xdotool mousemove $((X + WIDTH - 12)) $((Y + 12)) sleep 0.2 click 1
wait_window 'Ястовник' >/dev/null || fail "the tray icon did not bring the main window back"

# The close button ends the program.
click "$main" 619 10
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program still runs after its close button"
wait "$app" || fail "the program ended with an error"

# A missing database file: its error, naming the file, and no main window.
missing="Favour Advice/dpm.fad"
rm "$missing"
"$bin/yastovnik" 2>"$work/stderr" &
app=$!
pids+=("$app")
for _ in $(seq 100); do grep -q "dpm.fad" "$work/stderr" && break; sleep 0.1; done
grep -q "$work/$missing" "$work/stderr" || fail "no message naming $missing: $(cat "$work/stderr")"
sleep 0.5
for id in $(xdotool search --onlyvisible --name '^Ястовник$' 2>/dev/null); do
  geometry "$id"
  [ "$WIDTH" = 633 ] && fail "the main window appeared"
done
xdotool key Return
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if wait "$app"; then
  fail "the program ended with success"
fi
echo "PASS"
