#!/usr/bin/env bash
# An own recipe added on a real display with the demo base: the window from its hot spot, a
# picture chosen in the file dialog, the entries typed, and the row as the file holds it.
set -uo pipefail
bin=$1
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/../e2e/lib.sh"
new_work "$bin"
own="Data/kitchen_goshtavnik.rec"
sqlite3 Data/kitchen_recepies.rec \
  "SELECT writefile('picture.jpg', Pictures) FROM kitchen WHERE Pictures IS NOT NULL LIMIT 1" >/dev/null

"$bin/yastovnik" 2>"$work/stderr" &
pids+=("$!")
main=$(wait_window 'Ястовник') || fail "no main window"
click "$main" 400 244
window=$(wait_window 'Ястовник - Добавяне на рецепта') || fail "no add-recipe window"
geometry "$window"
[ "${WIDTH}x$HEIGHT" = 893x571 ] || fail "add-recipe window is ${WIDTH}x$HEIGHT"

click "$window" 576 42
wait_window 'Избери картинка' >/dev/null || fail "no picture dialog"
sleep 1 # the dialog takes the keyboard once it has read the folder
xdotool type --delay 20 "$work/picture.jpg"
xdotool key Return
wait_gone 'Избери картинка' || fail "the picture dialog stayed"

# Typed text stays ASCII: xdotool remaps keys for other letters, and the first ones can get lost.
click "$window" 368 52
xdotool type --delay 30 'Bean soup'
click "$window" 368 92
xdotool type --delay 30 '250'
click "$window" 368 284
xdotool type --delay 30 'beans, onion'
click "$window" 444 488
xdotool type --delay 30 'Boil.'
click "$window" 800 42
sleep 0.5
xdotool key Return # "added"

row=$(sqlite3 "$own" "SELECT Name, Kalorii, Products, Burn, Kuhnia IS NULL FROM \"Моите Рецепти\"")
[ "$row" = "Bean soup|250|beans, onion|Boil.|1" ] || fail "stored: $row"
sqlite3 "$own" "SELECT writefile('stored.jpg', Pictures) FROM \"Моите Рецепти\"" >/dev/null
cmp -s stored.jpg picture.jpg || fail "the picture was not stored byte for byte"

click "$window" 879 10
wait_gone 'Ястовник - Добавяне на рецепта' || fail "the add-recipe window did not close"
echo "PASS"
