# shellcheck shell=bash
# Helpers for the real-display tests: a working folder with the demo base, waiting for windows,
# reading their geometry, clicking at client coordinates.

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -n "${DISPLAY:-}" ] || { echo "SKIP: no X display (run under xvfb-run)"; exit 77; }
command -v xdotool >/dev/null || { echo "SKIP: xdotool is missing"; exit 77; }

# Ends the programs a test started and removes its working folder.
end_work() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}

# new_work BIN: a fresh working folder with the demo base; cleaned up at exit.
new_work() {
  work=$(mktemp -d)
  pids=()
  trap end_work EXIT
  "$1/cookbook-data" "$work" >/dev/null || fail "cannot write the demo base"
  cd "$work" || fail "cannot enter $work"
}

# wait_window NAME: the id of the visible window with exactly that title.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_sized NAME WxH: the id of a visible window with that title and size (the program's
# windows all bear its name, so the size tells them apart).
wait_sized() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      geometry "$id"
      [ "${WIDTH}x$HEIGHT" = "$2" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# wait_gone NAME: no visible window with that title any more.
wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# geometry ID: sets X Y WIDTH HEIGHT.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

# click ID X Y: a left click at client coordinates of the window.
click() {
  geometry "$1"
  xdotool mousemove $((X + $2)) $((Y + $3)) sleep 0.1 click 1
  sleep 0.3
}
