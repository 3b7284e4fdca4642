#!/usr/bin/env bash
# Installs the built program into a folder of its own and plays one question with it under Xvfb, three times:
# as its menu entry starts it (the entry's Exec in the entry's Path), as the entry's action for a projector
# starts it (the window twice as large), and as `tirilo FOLDER` from another folder, FOLDER holding a bird
# list of one's own made with the installed tirilo-catalog. Each time it clicks "Start" and "Antwort" and
# checks, from screenshots, that a picture shows and the answer was judged; the first time also that the
# window carries the icon. It checks the entry's icon in the installed icon theme, the installed manual pages
# with `man -l`, the licence files and the changelog, and the README and guide with their pictures too. Where
# lintian is installed, it makes the Debian package and checks it with lintian. The last screenshots stay in
# OUT_DIR for a person to look at.
#
# usage: installed-quiz.sh BUILD_DIR OUT_DIR
# Exit status 77 (skipped) when the build has made no sample data files and pictures.
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")

sample=$build/sample
if [ ! -f "$sample/tirilo.dat" ] || [ ! -f "$sample/avikon.dat" ] || ! compgen -G "$sample/pics/*.jpg" >/dev/null; then
    echo "skipped: no sample data files and pictures in $sample"
    exit 77
fi
for tool in Xvfb xdotool xwd xprop convert identify man; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

rm -rf "$out"
mkdir -p "$out"
# A prefix with a hyphen and a space: where a manual page may break a path.
root="$out/install-root mit Leerzeichen"
cmake --install "$build" --prefix "$root" >"$out/install.log"
PATH="$root/bin:$PATH"

for page in tirilo-catalog tirilo; do
    file=$root/share/man/man1/$page.1.gz
    [ -f "$file" ] || { echo "the manual page $file is not installed" >&2; exit 1; }
    shown=$(man -l "$file" 2>&1 | col -bx)
    grep -qE "^ *$page +- " <<<"$shown" || { echo "man -l $file shows no NAME line: $shown" >&2; exit 1; }
done
# The page of tirilo names the sample folder of this install, where its menu entry starts it, on one line and
# as it can be copied, even where the page is narrower than the path.
narrow=$(MANWIDTH=40 man -l "$file" 2>/dev/null | col -bx)
grep -qF "$root/share/tirilo/sample" <<<"$narrow" ||
    { echo "the manual page of tirilo does not name $root/share/tirilo/sample" >&2; exit 1; }
for file in copyright LICENSE changelog.gz; do
    [ -s "$root/share/doc/tirilo/$file" ] || { echo "the licence file share/doc/tirilo/$file is missing" >&2; exit 1; }
done

entry=$root/share/applications/de.tirilo.Tirilo.desktop
# The value of KEY in the group GROUP of the menu entry.
entry_key() {
    awk -v group="[$1]" -v key="$2" '/^\[/ { inside = ($0 == group) }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$entry"
}
exec_line=$(entry_key "Desktop Entry" Exec)
workdir=$(entry_key "Desktop Entry" Path)
[ -n "$exec_line" ] && [ -d "$workdir" ] || { echo "the menu entry $entry has no Exec or no usable Path" >&2; exit 1; }
projector_line=$(entry_key "Desktop Action projector" Exec)
[ "$projector_line" = "tirilo --zoom 2" ] ||
    { echo "the menu entry's action for the projector runs \"$projector_line\"" >&2; exit 1; }
# Menus show the entry's icon only when the icon theme holds it under the name the entry gives.
icon=$(entry_key "Desktop Entry" Icon)
[ -n "$icon" ] || { echo "the menu entry $entry names no icon" >&2; exit 1; }
for size in 16 24 32 48 64 256; do
    file=$root/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ "$(identify -format '%wx%h' "$file" 2>/dev/null)" = "${size}x${size}" ] ||
        { echo "the entry's icon \"$icon\" is not installed as a ${size}x${size} picture: $file" >&2; exit 1; }
done
# The README and the German guide, with every picture they show, as their links find them.
doc=$root/share/doc/tirilo
for page in "$doc/README.md" "$doc/docs/anleitung.md"; do
    [ -s "$page" ] || { echo "$page is not installed" >&2; exit 1; }
    for link in $(grep -oE '\]\([^)]+\.(png|jpg|md)\)' "$page" | sed 's/^](//; s/)$//'); do
        case $link in docs/anleitung.md | *.png | *.jpg) ;; *) continue ;; esac
        [ -s "$(dirname "$page")/$link" ] || { echo "$page links to $link, which is not installed" >&2; exit 1; }
    done
done

# The Debian package, checked with Debian's own checker where it is installed: nothing but the placeholder
# address of a build that names no maintainer (-DTIRILO_MAINTAINER=...).
if command -v lintian >/dev/null; then
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out/deb" >"$out/cpack.log" 2>&1 ||
        { echo "cpack could not make the package:" >&2; cat "$out/cpack.log" >&2; exit 1; }
    lintian --info "$out"/deb/tirilo_*.deb >"$out/lintian.log" 2>&1 || true
    findings=$(grep -E '^[EW]: ' "$out/lintian.log" | grep -vF 'tirilo@localhost' || true)
    [ -z "$findings" ] || { echo "lintian finds in the package:" >&2; echo "$findings" >&2; exit 1; }
fi

app=""
xvfb=""
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it, so parallel tests never share one.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$out/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(head -1 "$out/display")

shot() { xwd -id "$window" -silent | convert xwd:- "$1"; }
# The window is drawn zoom times its designed size (--zoom); places below are the designed ones.
zoom=1
# The part of a screenshot at the designed client area's WIDTHxHEIGHT+LEFT+TOP, for convert -crop.
area() { echo "$(($1 * zoom))x$(($2 * zoom))+$(($3 * zoom))+$((menu + $4 * zoom))"; }
# Colours in the picture area (client 10..410 × 10..410); an empty picture is one colour.
picture_colours() { convert "$1" -crop "$(area 400 400 10 10)" +repage -format '%k' info:; }
# Red pixels in the verdict box edAnswer (client 424..712 × 200..231): a wrong answer is written in red.
red_pixels() {
    convert "$1" -crop "$(area 288 31 424 200)" +repage -fuzz 30% -fill white -opaque red \
        -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}
# Waits up to 30 s for a condition on a fresh screenshot.
await() {
    for _ in $(seq 100); do
        shot "$out/current.png"
        "$@" "$out/current.png" && return 0
        sleep 0.3
    done
    return 1
}
has_picture() { [ "$(picture_colours "$1")" -gt 16 ]; }
# The button btStart (client 618..712 × 379..410) drawn with its caption: the event loop runs and takes clicks.
painted() { [ "$(convert "$1" -crop "$(area 94 31 618 379)" +repage -format '%k' info:)" -gt 4 ]; }
has_verdict() { [ "$(red_pixels "$1")" -gt 20 ]; }
# Nothing but the main window may be up: an error box over the picture would pass for a picture.
only_main_window() { [ "$(xdotool search --onlyvisible --name '.' | sort -u | grep -cvx "$window")" -eq 0 ]; }
no_box() { only_main_window || { echo "a message box is open $1" >&2; cat "$log" >&2; exit 1; }; }
click() { xdotool mousemove --window "$window" "$(($1 * zoom))" "$((menu + $2 * zoom))" click 1; }

# Waits for the window of the started program and sets window and menu (the height of its menu bar).
find_window() {
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tirilo$' | head -1) || true
    [ -n "$window" ] || { echo "no window titled Tirilo appeared" >&2; cat "$log" >&2; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The window is the 723 × 421 pixels client area below the menu bar, each zoom times.
    menu=$((HEIGHT - 421 * zoom))
    [ "$menu" -gt 0 ] && [ "$menu" -lt $((80 * zoom)) ] && [ "$WIDTH" -eq $((723 * zoom)) ] ||
        { echo "unexpected window size ${WIDTH}x$HEIGHT at zoom $zoom" >&2; exit 1; }
}

# Plays one question in the started program, whose output goes to $log: NAME tells the screenshots apart.
play_one_question() {
    local name=$1
    find_window
    await painted || { echo "$name: the window was never drawn" >&2; exit 1; }
    cp "$out/current.png" "$out/$name-before.png"
    picture_colours "$out/$name-before.png" | grep -qx 1 ||
        { echo "$name: the picture area is not empty before Start" >&2; exit 1; }
    click 665 394 # btStart, "Start"
    await has_picture || { echo "$name: no picture after Start" >&2; exit 1; }
    no_box "after Start"
    click 665 394 # btStart, now "Antwort", with no answer chosen
    await has_verdict || { echo "$name: no verdict after Antwort" >&2; exit 1; }
    shot "$out/$name.png"
    rm -f "$out/current.png"
    has_picture "$out/$name.png" || { echo "$name: the picture went away after Antwort" >&2; exit 1; }
    no_box "after Antwort"
}

# Ends the started program.
stop_app() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
}

# As the desktop starts it: in the entry's folder, the command found on PATH, no Qt platform forced.
log=$out/tirilo.log
(cd "$workdir" && exec env -u QT_QPA_PLATFORM $exec_line) >"$log" 2>&1 &
app=$!
play_one_question tirilo-e2e
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ' || true)
[[ $icons == *"(16 x 16)"* && $icons == *"(64 x 64)"* ]] || { echo "the window has no icon: $icons" >&2; exit 1; }
stop_app

# As the entry's action "Tirilo für den Beamer" starts it: the whole window twice as large, and it plays.
log=$out/tirilo-projector.log
zoom=2
(cd "$workdir" && exec env -u QT_QPA_PLATFORM $projector_line) >"$log" 2>&1 &
app=$!
play_one_question tirilo-projector
stop_app
zoom=1

# A bird list of one's own: three birds of level 2, made into a quiz with the installed tirilo-catalog, with
# pictures of many colours, checked, and played from another folder with `tirilo FOLDER`.
own="$out/Meine Vögel"
mkdir -p "$own/pics"
printf '%s\n' "German name	German short name	English name	English short name	Levels" \
    "Amsel	Amsel	Common Blackbird	Blackbird	2" "Grünfink	Grünfink	European Greenfinch	Greenfinch	2" \
    "Weißstorch	Storch	White Stork	Stork	2" >"$out/own-birds.tsv"
tirilo-catalog build "$out/own-birds.tsv" -o "$own" >"$out/own-build.log"
for picture in Amsel Gruenfink Weissstorch; do
    convert -size 400x400 -seed 7 plasma:fractal "$own/pics/$picture.jpg"
done
tirilo-catalog check "$own" >"$out/own-check.log" ||
    { echo "tirilo-catalog check found:" >&2; cat "$out/own-check.log" >&2; exit 1; }
tirilo-catalog sheet "$own" -o "$out/own-sheet.pdf" >"$out/own-sheet.log" 2>&1 &&
    [ "$(head -c 4 "$out/own-sheet.pdf")" = "%PDF" ] ||
    { echo "tirilo-catalog sheet failed:" >&2; cat "$out/own-sheet.log" >&2; exit 1; }
log=$out/tirilo-own.log
(cd / && exec env -u QT_QPA_PLATFORM tirilo "$own") >"$log" 2>&1 &
app=$!
play_one_question tirilo-own-folder
stop_app
echo "passed; screenshots: $out/tirilo-e2e.png, $out/tirilo-projector.png and $out/tirilo-own-folder.png"
