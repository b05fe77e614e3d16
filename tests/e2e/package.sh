#!/usr/bin/env bash
# The Debian package as a user meets it: built by cpack, unpacked into a scratch root, its menu
# entries and metainfo validated, and the installed cookbook started by an ordinary user with an
# empty home, outside any folder that holds Data/: the main window appears, the user's data folder
# is seeded, a favourite added survives a restart, a settings change lands in the user's
# configuration, and a second user's start leaves the first user's data alone.
set -uo pipefail
bin=$1
build=$(cd "$bin/.." && pwd)
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli sqlite3 xprop; do
  command -v $tool >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

scratch=$(mktemp -d)
work=$scratch
pids=()
# The unpacked package is read-only; make it removable before the scratch folder goes.
end_package() {
  chmod -R u+w "$scratch"
  end_work
}
trap end_package EXIT
chmod 755 "$scratch"

# Build and unpack the package.
cpack -G DEB -B "$scratch/package" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -20 "$scratch/cpack.log")"
deb=$(ls "$scratch"/package/*.deb) || fail "no package was written"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libsqlite3-0 libjpeg62-turbo libicu72 fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done
root=$scratch/root
dpkg-deb -x "$deb" "$root" || fail "cannot unpack $deb"

# Menu entries, their icons, and the metainfo.
entries=("$root"/usr/share/applications/*.desktop)
[ -e "${entries[0]}" ] || fail "no desktop entry"
for entry in "${entries[@]}"; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") does not validate"
  program=$(basename "$entry" .desktop)
  [ -x "$root/usr/bin/$program" ] || fail "$program has an entry but is not installed"
  grep -qx "Icon=$program" "$entry" || fail "$program's entry names another icon"
  for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$program.png
    [ "$(od -An -tu1 -j16 -N4 "$icon" 2>/dev/null | tr -s ' ')" = " 0 0 $((size / 256)) $((size % 256))" ] ||
      fail "$icon is missing or not $size pixels wide"
  done
done
for info in "$root"/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$info" || fail "$(basename "$info") does not validate"
done

# Nobody may write into an installed program's folders; as root, the program runs as nobody.
chmod -R a-w "$root/usr"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# new_home NAME: an empty home of the user who runs the program, with access to the display.
new_home() {
  local home=$scratch/$1
  mkdir -p "$home/run"
  [ -n "${XAUTHORITY:-}" ] && cp "$XAUTHORITY" "$home/.Xauthority"
  chmod 700 "$home/run"
  [ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$home"
  echo "$home"
}

# start HOME: the installed cookbook, started in the home folder as a menu would start it.
start() {
  (cd "$1" && exec env -i LANG="${LANG:-C.UTF-8}" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$1" XAUTHORITY="$1/.Xauthority" \
    XDG_RUNTIME_DIR="$1/run" "${as_user[@]}" "$root/usr/bin/yastovnik" 2>>"$scratch/stderr") &
  app=$!
  pids+=("$app")
  main=$(wait_window 'Ястовник') || fail "no main window: $(cat "$scratch/stderr")"
}

# stop: the close button of the main window ends the program.
stop() {
  click "$main" 619 10
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  wait "$app" || fail "the program ended with an error"
}

favourites() { sqlite3 "$1/.local/share/yastovnik/Data/kitchen_favorites.rec" 'SELECT count(*) FROM favorites'; }

home=$(new_home first)
start "$home"
data=$home/.local/share/yastovnik
for file in Data/kitchen_recepies.rec "Favour Advice/merki.fad"; do
  [ -f "$data/$file" ] || fail "the data folder was not seeded with $file: $(ls -R "$home/.local" 2>&1)"
done
wm_class=$(xprop -id "$main" WM_CLASS | sed 's/.*", "//; s/"$//')
grep -qx "StartupWMClass=$wm_class" "$root/usr/share/applications/yastovnik.desktop" ||
  fail "the window's class $wm_class is not the entry's StartupWMClass"

# A favourite: the first fast-cuisine breakfast, through the list's pop-up menu.
[ "$(favourites "$home")" = 0 ] || fail "the demo base has favourites"
click "$main" 70 502
cuisine=$(wait_sized 'Ястовник' 880x554) || fail "no fast-cuisine window"
click "$cuisine" 80 413
click "$cuisine" 100 40
geometry "$cuisine"
xdotool mousemove $((X + 100)) $((Y + 40)) sleep 0.1 click 3 sleep 0.5 key Down Down Down Return
sleep 1
xdotool key Return # the message that the favourite was added
sleep 0.5
[ "$(favourites "$home")" = 1 ] || fail "no favourite was added"
click "$cuisine" 865 9
main=$(wait_window 'Ястовник') || fail "the main window did not come back"

# A settings change: the settings hot spot, Потвърди, and Да.
click "$main" 420 158
settings=$(wait_window 'Настройки') || fail "no settings dialog"
click "$settings" 210 250
sleep 0.5
xdotool key Return
sleep 0.5
ini=$home/.config/yastovnik/yastovnik.ini
grep -q '^\[Settings\]' "$ini" 2>/dev/null || fail "the settings were not saved in $ini"
[ -e "$root/usr/bin/yastovnik.ini" ] && fail "the settings were written beside the program"
stop

# The favourite is still there after a restart: the data folder is not seeded again.
start "$home"
[ "$(favourites "$home")" = 1 ] || fail "the favourite is gone after a restart"
stop

# A second user gets a data folder of their own; the first user's stays as it was.
other=$(new_home second)
start "$other"
[ "$(favourites "$other")" = 0 ] || fail "the second user sees the first user's favourites"
[ "$(favourites "$home")" = 1 ] || fail "the second user's start changed the first user's data"
stop
echo "PASS"
