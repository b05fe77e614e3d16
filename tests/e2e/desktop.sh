#!/usr/bin/env bash
# The cookbook on a desktop with a window manager and its taskbar (JWM): one taskbar entry that
# reads the program's name whichever of its windows are shown, and none while the program is
# minimised to the notification area; without a notification area, minimising and restoring from
# the taskbar again and again; a tray click that counts on release, and the tray menu on release.
set -uo pipefail
bin=$1
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
command -v jwm >/dev/null || fail "jwm is missing"
command -v xprop >/dev/null || fail "xprop is missing"
export LC_ALL=C.UTF-8
new_work "$bin"
eval "$(xdotool getdisplaygeometry --shell)"
screen_height=$HEIGHT

# start_desktop [dock]: JWM with a taskbar along the bottom edge, and a notification area in it
# when asked for.
start_desktop() {
  local dock=""
  [ "${1:-}" = dock ] && dock="<Dock/>"
  cat >"$work/jwmrc" <<EOF
<?xml version="1.0"?>
<JWM><Tray x="0" y="-1" height="28"><TaskList maxwidth="200"/>$dock</Tray></JWM>
EOF
  jwm -f "$work/jwmrc" 2>/dev/null &
  wm=$!
  pids+=("$wm")
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "the window manager did not start"
}

stop_desktop() {
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
  sleep 0.3
}

# entries PID: the titles of the program's windows that a taskbar lists: the window manager's
# clients that are not asked to be left out.
entries() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr -d ,); do
    xprop -id "$id" _NET_WM_PID | grep -q "= $1\$" || continue
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
    xprop -id "$id" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p'
  done
}

# expect_entries PID TEXT: the taskbar lists exactly these entries (one per line; empty: none).
expect_entries() {
  local got
  for _ in $(seq 30); do
    got=$(entries "$1")
    [ "$got" = "$2" ] && return 0
    sleep 0.1
  done
  fail "taskbar entries: '$got', expected '$2'"
}

iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }

wait_iconic() {
  for _ in $(seq 50); do iconic "$1" && return 0; sleep 0.1; done
  return 1
}

wait_normal() {
  for _ in $(seq 50); do xprop -id "$1" WM_STATE | grep -q 'window state: Normal' && return 0; sleep 0.1; done
  return 1
}

# A click on the first button of the taskbar.
click_taskbar() {
  xdotool mousemove 100 $((screen_height - 14)) sleep 0.1 click 1
  sleep 0.5
}

# Without a notification area.
start_desktop
"$bin/yastovnik" 2>"$work/stderr" &
app=$!
pids+=("$app")
main=$(wait_window 'Ястовник') || fail "no main window"
expect_entries "$app" 'Ястовник'

# A cuisine window hides the main window; the entry stays one, read from the cuisine window.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
click "$main" 124 502
for _ in $(seq 50); do viewable "$main" || break; sleep 0.1; done
viewable "$main" && fail "the main window stayed with the fast cuisine"
expect_entries "$app" 'Ястовник'
cuisine=$(wait_window 'Ястовник') || fail "no fast-cuisine window"
geometry "$cuisine"
[ "$WIDTH" = 880 ] || fail "the entry is not the fast-cuisine window's"
click "$cuisine" 865 9
wait_normal "$main" || fail "the main window did not come back"
expect_entries "$app" 'Ястовник'

# Other windows have their own titles, with nothing appended, and no entry.
click "$main" 344 280
other=$(wait_window 'Енциклопедия') || fail "no encyclopaedia"
for id in $(xdotool search --all --pid "$app" --name ' — ' 2>/dev/null); do
  fail "a title with the program's name appended: $(xprop -id "$id" _NET_WM_NAME)"
done
expect_entries "$app" 'Ястовник'

# Minimised without a notification area, the program keeps its entry; restored from it, it comes
# back whole, and minimises again.
for round in 1 2; do
  click "$main" 601 10
  wait_iconic "$main" || fail "round $round: the main window was not minimised"
  wait_iconic "$other" || fail "round $round: the encyclopaedia was not minimised"
  expect_entries "$app" 'Ястовник'
  click_taskbar
  wait_normal "$main" || fail "round $round: the taskbar did not restore the main window"
  wait_normal "$other" || fail "round $round: the encyclopaedia did not come back"
done
kill "$app"
wait "$app" 2>/dev/null
stop_desktop

# With a notification area.
start_desktop dock
"$bin/yastovnik" 2>"$work/stderr" &
app=$!
pids+=("$app")
main=$(wait_window 'Ястовник') || fail "no main window with a notification area"
icon=""
for _ in $(seq 50); do
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    geometry "$id"
    [ "$WIDTH" -le 32 ] && [ "$HEIGHT" -le 32 ] && icon=$id
  done
  [ -n "$icon" ] && break
  sleep 0.1
done
[ -n "$icon" ] || fail "no icon in the notification area"
geometry "$icon"
ix=$((X + WIDTH / 2)) iy=$((Y + HEIGHT / 2))

click "$main" 601 10
wait_gone 'Ястовник' || fail "the main window stayed on screen"
expect_entries "$app" ''

# A press alone restores nothing; the release on the icon does.
xdotool mousemove "$ix" "$iy" sleep 0.1 mousedown 1
sleep 0.7
xdotool search --onlyvisible --name '^Ястовник$' >/dev/null 2>&1 && fail "the press alone restored the program"
xdotool mouseup 1
main=$(wait_window 'Ястовник') || fail "the click on the icon did not restore the program"
expect_entries "$app" 'Ястовник'

# A press on the icon released elsewhere is no click.
click "$main" 601 10
wait_gone 'Ястовник' || fail "the main window stayed on screen"
xdotool mousemove "$ix" "$iy" sleep 0.1 mousedown 1 sleep 0.2 mousemove 400 300 sleep 0.2 mouseup 1
sleep 0.7
xdotool search --onlyvisible --name '^Ястовник$' >/dev/null 2>&1 && fail "a press released off the icon counted"

# The menu opens when the right button is released.
shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
before=$(shown)
xdotool mousemove "$ix" "$iy" sleep 0.1 mousedown 3
sleep 0.7
[ "$(shown)" = "$before" ] || fail "the menu opened on the press"
xdotool mouseup 3
for _ in $(seq 30); do [ "$(shown)" -gt "$before" ] && break; sleep 0.1; done
[ "$(shown)" -gt "$before" ] || fail "the menu did not open on the release"
xdotool key Escape
echo "PASS"
