#!/usr/bin/env bash
# The favourites program on a real display with the demo base: the cookbook's "Любими Рецепти"
# starts it beside itself; its borderless 880x554 window lists the favourites that the running
# cookbook added; a calories change lands in the picked row and no other, the file is compacted
# and no "TempCopy.mdb" is left; the cookbook goes on adding favourites; a leftover copy gives an
# error while the window goes on; a missing favourites file stops the start.
set -uo pipefail
bin=$1
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/../e2e/lib.sh"
new_work "$bin"
q() { sqlite3 Data/kitchen_favorites.rec "$@"; }

# answer TITLE MAIN: Return on the message box titled TITLE that is not the window MAIN.
answer() {
  local box=""
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -1)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no message box of $1"
  sleep 0.2
  xdotool key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.1
  done
  fail "the message box of $1 stayed"
}

# on WINDOW X Y: raises the window (the two programs' windows overlap) and clicks in it.
on() {
  xdotool windowraise "$1"
  sleep 0.2
  click "$@"
}

# The cookbook's fast cuisine, breakfasts listed.
"$bin/yastovnik" 2>"$work/stderr" &
pids+=("$!")
main=$(wait_window 'Ястовник') || fail "no cookbook window"
click "$main" 504 412
obichalnik=$(wait_window 'Обичалник') || fail "the favourites hot spot did not start the favourites program"
pids+=("$(xdotool getwindowpid "$obichalnik")")
geometry "$obichalnik"
[ "${WIDTH}x$HEIGHT" = 880x554 ] || fail "the favourites window is ${WIDTH}x$HEIGHT"
xprop -id "$obichalnik" _MOTIF_WM_HINTS | grep -q '= 0x2, 0x[0-9a-f]*, 0x0,' || fail "the favourites window has a frame"

on "$main" 124 502
fast=$(wait_sized 'Ястовник' 880x554) || fail "no fast-cuisine window"
click "$fast" 88 413
# add_favourite ROW: the cookbook adds the breakfast in that list row to the favourites.
add_favourite() {
  on "$fast" 100 $((38 + 13 * $1))
  geometry "$fast"
  xdotool mousemove $((X + 100)) $((Y + 38 + 13 * $1)) sleep 0.1 click 3 sleep 0.4 key Down Down Down Return
  answer 'Ястовник' "$fast" # "Рецептата е добавена успешно !!!"
}
add_favourite 0
add_favourite 1
[ "$(q "SELECT count(*) FROM favorites")" = 2 ] || fail "the cookbook did not add two favourites"

# The favourites program lists them, and the first one's calories are changed.
on "$obichalnik" 147 434
click "$obichalnik" 100 32
first=$(q "SELECT Name FROM favorites ORDER BY Name LIMIT 1")
before=$(q "SELECT ID, Kalorii FROM favorites WHERE Name <> '$first'")
geometry "$obichalnik"
xdotool mousemove $((X + 100)) $((Y + 32)) sleep 0.1 click 3 sleep 0.4 key Down Return
dialog=$(wait_window 'Дабави Калории') || fail "no calories dialog"
geometry "$dialog"
[ "${WIDTH}x$HEIGHT" = 285x121 ] || fail "the calories dialog is ${WIDTH}x$HEIGHT"
click "$dialog" 140 53
xdotool key ctrl+a
xdotool type --delay 40 '555 kcal'
click "$dialog" 74 94
answer 'Обичалник' "$obichalnik" # "Потвърждавате ли промяната?": Yes
answer 'Обичалник' "$obichalnik" # "Рецептата е променена успешно!"
wait_gone 'Дабави Калории' || fail "the calories dialog stayed"
[ "$(q "SELECT Kalorii FROM favorites WHERE Name = '$first'")" = '555 kcal' ] || fail "the calories did not land in $first"
[ "$(q "SELECT ID, Kalorii FROM favorites WHERE Name <> '$first'")" = "$before" ] || fail "another favourite changed"
[ ! -e TempCopy.mdb ] || fail "TempCopy.mdb was left behind"
[ "$(q "PRAGMA integrity_check")" = ok ] || fail "the favourites file is damaged"

# The cookbook, still running, goes on adding favourites to the compacted file.
add_favourite 2
[ "$(q "SELECT count(*) FROM favorites")" = 3 ] || fail "the cookbook could not add after the compaction"

# A leftover copy: the change is stored, the error is shown, the dialog stays; then cancel.
echo "left over" >TempCopy.mdb
on "$obichalnik" 100 32
geometry "$obichalnik"
xdotool mousemove $((X + 100)) $((Y + 32)) sleep 0.1 click 3 sleep 0.4 key Down Return
dialog=$(wait_window 'Дабави Калории') || fail "no calories dialog the second time"
click "$dialog" 140 53
xdotool key ctrl+a
xdotool type --delay 40 '444 kcal'
click "$dialog" 74 94
answer 'Обичалник' "$obichalnik" # the question: Yes
answer 'Обичалник' "$obichalnik" # the error naming TempCopy.mdb
[ "$(q "SELECT Kalorii FROM favorites WHERE Name = '$first'")" = '444 kcal' ] || fail "the change was not kept"
[ "$(cat TempCopy.mdb)" = "left over" ] || fail "the leftover copy was touched"
wait_window 'Дабави Калории' >/dev/null || fail "the dialog closed after the error"
click "$dialog" 210 94
answer 'Обичалник' "$obichalnik" # "Рецептата не е променена!"
wait_gone 'Дабави Калории' || fail "cancel did not close the dialog"
click "$obichalnik" 147 434 # still lists
click "$obichalnik" 100 45
xdotool search --onlyvisible --name '^Обичалник$' | grep -qx "$obichalnik" || fail "the favourites window went away"
rm TempCopy.mdb

# A missing favourites file: its error, naming the file, exit status 1, and no window.
click "$obichalnik" 868 9
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Обичалник$' >/dev/null 2>&1 || break; sleep 0.1; done
mv Data/kitchen_favorites.rec Data/moved.rec
"$bin/obichalnik" 2>"$work/obichalnik.err" &
app=$!
pids+=("$app")
for _ in $(seq 100); do grep -q "kitchen_favorites.rec" "$work/obichalnik.err" && break; sleep 0.1; done
grep -q "$work/Data/kitchen_favorites.rec" "$work/obichalnik.err" || fail "no message naming the file: $(cat "$work/obichalnik.err")"
sleep 0.3
answer 'Обичалник'
wait "$app"
[ $? = 1 ] || fail "the favourites program did not end with status 1"
echo "PASS"
