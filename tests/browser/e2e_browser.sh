#!/usr/bin/env bash
# The cuisine windows on a real display with the demo base: every cuisine hot spot of the main
# window opens its 880x554 window in place of the main window and its close button brings the main
# window back; in the fast cuisine a sub-category is listed and a recipe picked, and the pop-up
# menu's actions write the calories and a favourite into the files; the preview prints and closing
# it removes the scratch file.
set -uo pipefail
bin=$1
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/../e2e/lib.sh"
new_work "$bin"
q() { sqlite3 "$@"; }

# answer_box: Return on the message box now on screen (titled like the main window, which a cuisine
# window hides), then waits for that box to go.
answer_box() {
  local box
  box=$(wait_window 'Ястовник') || fail "no message box"
  sleep 0.2
  xdotool key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Ястовник$' 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.1
  done
  fail "the message box stayed"
}

"$bin/yastovnik" 2>"$work/stderr" &
pids+=("$!")
main=$(wait_window 'Ястовник') || fail "no main window"

# Hot spot of the main window (client x y), cuisine title, and where a designed place is given.
while IFS='|' read -r x y title place; do
  click "$main" "$x" "$y"
  cuisine=$(wait_window "Ястовник - $title") || fail "no window for $title"
  geometry "$cuisine"
  [ "${WIDTH}x$HEIGHT" = 880x554 ] || fail "$title is ${WIDTH}x$HEIGHT"
  [ -z "$place" ] || [ "$X,$Y" = "$place" ] || fail "$title at $X,$Y, not $place"
  xdotool search --onlyvisible --name '^Ястовник$' >/dev/null 2>&1 && fail "the main window stayed with $title"
  click "$cuisine" 865 9
  wait_gone "Ястовник - $title" || fail "$title did not close"
  main=$(wait_window 'Ястовник') || fail "the main window did not come back after $title"
done <<'LIST'
124|370|Мъже в Кухнята|
124|412|Кухня под налягане|72,113
124|458|Коктейли и Болета|
124|502|Бърза Кухня|
320|370|Сладкарска Кухня|
320|412|Сезонна Кухня|
320|458|Световна Кухня|
320|502|Празнична Кухня|
504|370|Грил Кухня|
520|502|Ловно-Рибарска Кухня|
LIST

# The fast cuisine: breakfasts, then the first recipe of the list.
click "$main" 124 502
fast=$(wait_window 'Ястовник - Бърза Кухня') || fail "no fast-cuisine window"
click "$fast" 88 413
click "$fast" 100 38
category="Бърза Кухня - Закуски"

menu_item() { # DOWNS: opens the list's menu and chooses the item that many steps down
  geometry "$fast"
  xdotool mousemove $((X + 100)) $((Y + 38)) sleep 0.1 click 3 sleep 0.4
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  sleep 0.5
}

# Calories: the dialog, a typed value, Yes to the question, OK to the message.
menu_item 1
dialog=$(wait_window 'Дабави Калории') || fail "no calories dialog"
geometry "$dialog"
[ "${WIDTH}x$HEIGHT" = 285x121 ] || fail "calories dialog is ${WIDTH}x$HEIGHT"
click "$dialog" 140 49
xdotool key ctrl+a
xdotool type --delay 40 '777 kcal'
click "$dialog" 210 90
answer_box # "Потвърждавате ли промяната?": Yes
answer_box # "Рецептата е променена успешно!"
wait_gone 'Дабави Калории' || fail "the calories dialog stayed"
[ "$(q Data/kitchen_recepies.rec "SELECT count(*) FROM kitchen WHERE Kuhnia = '$category' AND Kalorii = '777 kcal'")" = 1 ] ||
  fail "the calories were not written"

# Add to favourites: the shown recipe lands in the favourites file.
menu_item 3
answer_box # "Рецептата е добавена успешно !!!"
name=$(q Data/kitchen_recepies.rec "SELECT Name FROM kitchen WHERE Kalorii = '777 kcal'")
[ "$(q Data/kitchen_favorites.rec "SELECT Name FROM favorites")" = "$name" ] || fail "the favourite is not $name"

# Preview and print: the scratch file is written; closing the preview removes it.
menu_item 5
preview=$(wait_window 'Преглед и Отпечатване') || fail "no print preview"
geometry "$preview"
[ "${WIDTH}x$HEIGHT" = 636x575 ] || fail "print preview is ${WIDTH}x$HEIGHT"
click "$preview" 536 38
sleep 1
[ -f temp ] || fail "no scratch file after printing"
head -c 24 temp | grep -q '^{\\rtf1\\ansi\\ansicpg1251' || fail "the scratch file is no RTF: $(head -c 40 temp)"
lpstat -d 2>/dev/null | grep -q '^system default destination' || answer_box # no printer: its message
click "$preview" 623 10
wait_gone 'Преглед и Отпечатване' || fail "the preview did not close"
[ ! -e temp ] || fail "the scratch file stayed"
click "$fast" 865 9
wait_window 'Ястовник' >/dev/null || fail "the main window did not come back"
echo "PASS"
