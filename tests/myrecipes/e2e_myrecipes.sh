#!/usr/bin/env bash
# The my-recipes program on a real display with the demo base and three own recipes that another
# tool wrote: started by the cookbook's "Моите Рецепти" hot spot from beside the cookbook's own
# executable, its 879x553 main window lists them, a pick, a change of name in the change dialog,
# a removal, and a print on the PDF queue; a start without its file ends with status 1 before
# any window.
set -uo pipefail
bin=$1
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
# shellcheck source=tests/e2e/lib.sh
. "$e2e/lib.sh"
new_work "$bin"
own="Data/kitchen_goshtavnik.rec"
q() { sqlite3 "$own" "$@"; }
q "INSERT INTO \"Моите Рецепти\" (Name, Products, Burn, Kalorii, Porcii) VALUES
   ('Яхния', 'месо', 'Задушете.', '400', '4'), ('Боб', 'боб', 'Варете.', '250', '6'),
   ('Леща', 'леща', 'Варете.', '200', '4')"

# answer_box: Return (the default answer) on the message box now on screen, titled like the
# program and so told from its main window by its id, then waits for that box to go.
answer_box() {
  local box=""
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Гощавник$' 2>/dev/null | grep -vx "$main" | head -1)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no message box"
  sleep 0.2
  xdotool key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Гощавник$' 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.1
  done
  fail "the message box stayed"
}

# pick ROW: a click on that row of the recipe list (13-pixel rows from y 32).
pick() { click "$main" 100 $((32 + 13 * $1 + 6)); }

# menu_item DOWNS: opens the list's menu and chooses the item that many steps down.
menu_item() {
  geometry "$main"
  xdotool mousemove $((X + 100)) $((Y + 200)) sleep 0.1 click 3 sleep 0.4
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  sleep 0.5
}

"$bin/yastovnik" 2>"$work/stderr" &
pids+=($!)
cookbook=$(wait_window 'Ястовник') || fail "no cookbook window"
click "$cookbook" 504 458
main=$(wait_window 'Гощавник') || fail "the hot spot did not start the my-recipes program"
app=$(xdotool getwindowpid "$main") || fail "no process for the my-recipes window"
pids+=("$app")
geometry "$main"
[ "${WIDTH}x$HEIGHT" = 879x553 ] || fail "main window is ${WIDTH}x$HEIGHT"
xprop -id "$main" _MOTIF_WM_HINTS | grep -q '= 0x2, 0x[0-9a-f]*, 0x0,' || fail "the main window has a frame"

# Fill: Боб, Леща, Яхния in Bulgarian order. Pick Леща and rename it in the change dialog.
click "$main" 147 434
pick 1
menu_item 1
dialog=$(wait_window 'Промени Рецептата') || fail "no change dialog"
geometry "$dialog"
[ "${WIDTH}x$HEIGHT" = 449x570 ] || fail "change dialog is ${WIDTH}x$HEIGHT"
click "$dialog" 130 62
xdotool key ctrl+a
xdotool type --delay 30 'Red lentils'
click "$dialog" 348 42
answer_box # "Името е сменено успешно !!!"
[ "$(q "SELECT Name FROM \"Моите Рецепти\" ORDER BY ID")" = "$(printf 'Яхния\nБоб\nRed lentils')" ] ||
  fail "the name was not written to the picked recipe: $(q "SELECT Name FROM \"Моите Рецепти\"")"
click "$dialog" 431 9
answer_box # "Потвърждавате ли промяната?": Yes
answer_box # "Рецептата е променена успешно!"
wait_gone 'Промени Рецептата' || fail "the change dialog stayed"
[ "$(q "SELECT count(*) FROM \"Моите Рецепти\" WHERE Name = 'Red lentils' AND Kalorii = '200'")" = 1 ] ||
  fail "Yes did not keep the new name"

# The refilled list keeps the table's order: Боб, Red lentils, Яхния. Remove Боб.
pick 0
menu_item 2
answer_box # "Сигурни ли сте, че искате да изтриете текущата рецепта?": Yes
answer_box # "Рецаптата е изтрита успешно!!!"
[ "$(q "SELECT group_concat(Name, ',') FROM \"Моите Рецепти\"")" = "Яхния,Red lentils" ] ||
  fail "the removal did not delete exactly Боб: $(q "SELECT Name FROM \"Моите Рецепти\"")"

# Print the renamed recipe, listed after Яхния in Bulgarian order; the scratch file stays after
# the preview closes.
outdir=$("$e2e/printer" outdir)
touch "$work/before-print"
pick 1
menu_item 4
preview=$(wait_window 'Преглед и Отпечатване') || fail "no print preview"
click "$preview" 536 38
if lpstat -d 2>/dev/null | grep -q 'destination: PDF$'; then
  pdf=""
  for _ in $(seq 150); do
    pdf=$(find "$outdir" -maxdepth 1 -name '*.pdf' -newer "$work/before-print" 2>/dev/null | head -1)
    [ -n "$pdf" ] && break
    sleep 0.2
  done
  [ -n "$pdf" ] || fail "no PDF from the print"
  sleep 0.5 # the queue may still be writing it
  # The queue's conversion keeps the text of Cyrillic letters; that of some Latin ones and digits
  # is lost (the page shows them), so the renamed recipe is known by its ingredients.
  text=$(pdftotext -enc UTF-8 "$pdf" - 2>/dev/null | tr -s '\n' ' ')
  case "$text" in
    *"Продукти: леща Начин на приготвяне: Варете."*) ;;
    *) fail "the PDF does not hold the recipe: $text" ;;
  esac
else
  echo "no PDF queue as the default printer: the print's error box is answered instead"
  answer_box
fi
[ -f temp ] || fail "no scratch file after printing"
click "$preview" 623 10
wait_gone 'Преглед и Отпечатване' || fail "the preview did not close"
[ -f temp ] || fail "the scratch file went with the preview"

# The close button ends the program.
click "$main" 865 9
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program still runs after its close button"

# Without its file: the error, naming the file, and no main window; exit status 1.
rm "$own"
"$bin/goshtavnik" 2>"$work/stderr" &
app=$!
pids+=("$app")
for _ in $(seq 100); do grep -q "kitchen_goshtavnik.rec" "$work/stderr" && break; sleep 0.1; done
grep -q "$work/$own" "$work/stderr" || fail "no message naming $own: $(cat "$work/stderr")"
sleep 0.5
for id in $(xdotool search --onlyvisible --name '^Гощавник$' 2>/dev/null); do
  geometry "$id"
  [ "$WIDTH" = 879 ] && fail "the main window appeared"
done
xdotool key Return
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
wait "$app"
status=$?
[ "$status" = 1 ] || fail "the program ended with status $status, not 1"
echo "PASS"
