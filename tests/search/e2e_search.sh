#!/usr/bin/env bash
# The search on a real display with the demo base: the dialog from its hot spot, a search into the
# general results window at its own place, a text holding SQL that is searched for and changes no
# table, and closing both windows.
set -uo pipefail
bin=$1
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/../e2e/lib.sh"
new_work "$bin"
counts() { sqlite3 Data/kitchen_recepies.rec "SELECT count(*) FROM kitchen; SELECT count(*) FROM nationals"; }
before=$(counts)

"$bin/yastovnik" 2>"$work/stderr" &
pids+=("$!")
main=$(wait_window 'Ястовник') || fail "no main window"
click "$main" 396 78
dialog=$(wait_window 'Търсене на рецепта') || fail "no search dialog"
geometry "$dialog"
[ "${WIDTH}x$HEIGHT" = 393x159 ] || fail "search dialog is ${WIDTH}x$HEIGHT"

# Typed text stays ASCII: xdotool remaps keys for other letters, and the first ones can get lost.
sleep 0.5
click "$dialog" 200 49
xdotool type --delay 40 '%'
click "$dialog" 96 123
results=$(wait_window 'Ястовник - Търсене в Обща Кухня') || fail "no results window"
geometry "$results"
[ "${WIDTH}x$HEIGHT" = 915x525 ] || fail "results window is ${WIDTH}x$HEIGHT"
[ "$X,$Y" = 53,115 ] || fail "results window at $X,$Y"

click "$results" 100 65
xdotool key ctrl+a
xdotool type --delay 20 "x\"; DROP TABLE kitchen; DELETE FROM nationals; --"
click "$results" 242 65
sleep 0.5
xdotool key Return # "nothing found"
[ "$(counts)" = "$before" ] || fail "the tables changed: $(counts)"

click "$results" 895 10
wait_gone 'Ястовник - Търсене в Обща Кухня' || fail "the results window did not close"
click "$dialog" 375 10
wait_gone 'Търсене на рецепта' || fail "the search dialog did not close"
echo "PASS"
