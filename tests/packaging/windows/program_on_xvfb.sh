#!/usr/bin/env bash
# The portable folder's programs under Wine on a virtual X display, with Qt's windows platform.
# The folder is first copied to a path with Cyrillic names, as a Russian user's folders are.
# - morx.exe: the splash shows, Enter starts the program, the main window shows, a series is
#   chosen in the tree and Enter computes its result (the green line appears in the result
#   frame), Esc ends the program with exit code 0, and MORX.CFG has been written beside it;
# - morx-table.exe --chart into a Cyrillic file name writes the wall chart with as many pages
#   as the Linux morx-table draws, each with the Linux page's text, and --chart - writes a
#   sound PDF to standard output.
# usage: program_on_xvfb.sh SOURCE_DIR PORTABLE_FOLDER WINE_PREFIX LINUX_TABLE [SCREENSHOT.png]
# (the screenshot of the main window with its result is the README's)
set -euo pipefail
source_dir=$1 portable=$2 prefix=$(realpath -m "$3") linux_table=$4 screenshot=${5:-}
[ -f "$portable/morx.exe" ] || { echo "FAIL: no portable folder at $portable (run scripts/build-windows)"; exit 1; }
tmp=$(mktemp -d)
cleanup() {
  # Every step runs whatever the one before it did.
  [ -z "${program:-}" ] || kill "$program" 2>/dev/null || true
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  [ -z "${wm:-}" ] || kill "$wm" 2>/dev/null || true
  [ -z "${MORX_XVFB_PID:-}" ] || kill "$MORX_XVFB_PID" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
source "$source_dir/tests/support/virtual_display.sh"
fail() { echo "FAIL: $*"; exit 1; }

folder="$tmp/Программы/Подбор съемников"
mkdir -p "$folder"
cp -r "$portable"/. "$folder"
rm -f "$folder/MORX.CFG"

morx_start_virtual_display 1024x768 "$tmp"
openbox >/dev/null 2>&1 &
wm=$!

export WINEPREFIX=$prefix
source "$source_dir/packaging/windows/wine_prefix.sh"
morx_wine_prefix_ready
wine "$folder/morx.exe" >"$tmp/program.log" 2>&1 &
program=$!

title="Подбор съемников подшипников качения"
find_window() {  # TITLE_REGEX: the visible window with that title, waiting up to a minute
  local id _
  for _ in $(seq 300); do
    # A window that goes while the search walks the tree is an X error: the search is repeated.
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
key() {  # WINDOW KEY: focus the window, then type the key as the user's keyboard does
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  xdotool key "$2"
}
green_pixels() {  # WINDOW: pixels of the result line's green, within the anti-aliasing's spread
  import -window "$1" "$tmp/shot.png"
  convert "$tmp/shot.png" -fuzz 25% -transparent 'rgb(0,128,0)' -alpha extract -negate \
    -format '%[fx:round(mean*w*h)]' info:
}

splash=$(find_window "^$title\.\$") || fail "the splash did not show"
echo "splash shown: window $splash"
key "$splash" Return
main=$(find_window "^$title\$") || fail "the main window did not show after Enter"
echo "main window shown: window $main"
sleep 1
# Node 10 from the keyboard, after a click into the tree; the field takes the series' smallest d.
key "$main" ctrl+s
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 60)) $((Y + 20)) click 1
xdotool key Home
for _ in $(seq 10); do xdotool key Down; done
sleep 1
before=$(green_pixels "$main")
xdotool key Return
sleep 1
after=$(green_pixels "$main")
echo "green pixels of the result line: $before before Enter, $after after"
[ -z "$screenshot" ] || cp "$tmp/shot.png" "$screenshot"
# The shortest result line, "Необходим съемник 1 т.", adds some 190 pixels of its green.
[ $((after - before)) -gt 100 ] || fail "no result line appeared"
key "$main" Escape
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.2; done
kill -0 "$program" 2>/dev/null && fail "the program did not end after Esc"
set +e
wait "$program"
code=$?
set -e
program=
[ "$code" -eq 0 ] || fail "exit code $code"
[ -f "$folder/MORX.CFG" ] || fail "MORX.CFG was not written beside morx.exe"
size=$(stat -c %s "$folder/MORX.CFG")
[ "$size" -eq 68 ] || fail "MORX.CFG has $size bytes, not 68"
echo "exit code 0, MORX.CFG of 68 bytes beside morx.exe"

chart="$folder/График всех серий.pdf"
wine "$folder/morx-table.exe" --chart "$chart" --all >"$tmp/chart.log" 2>&1 || { cat "$tmp/chart.log"; fail "morx-table.exe --chart failed"; }
[ -f "$chart" ] || fail "no chart was written under its Cyrillic name"
"$linux_table" --chart "$tmp/linux.pdf" --all
pages=$(qpdf --show-npages "$chart") linux_pages=$(qpdf --show-npages "$tmp/linux.pdf")
[ "$pages" -eq "$linux_pages" ] || fail "the chart has $pages pages, the Linux one $linux_pages"
echo "chart written under its Cyrillic name: $pages pages, as on Linux"
# Every page says what the Linux one says: the same texts in the same order.
python3 "$source_dir/tests/packaging/windows/pdf_page_texts.py" "$chart" >"$tmp/windows.txt"
python3 "$source_dir/tests/packaging/windows/pdf_page_texts.py" "$tmp/linux.pdf" >"$tmp/linux.txt"
if ! cmp -s "$tmp/windows.txt" "$tmp/linux.txt"; then
  diff "$tmp/linux.txt" "$tmp/windows.txt" | head -n 20
  fail "the chart's pages say other things than the Linux ones"
fi
echo "every page of the chart has the text of the Linux one ($(wc -l <"$tmp/linux.txt") text lines)"
# Drawn in the face the folder ships, also where Wine cannot borrow the host's fonts, as on a PC
# (which has no DejaVu Sans): in a prefix of its own that never saw them, every embedded font is
# DejaVu Sans.
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig></fontconfig>\n' >"$tmp/no-fonts.conf"
chart_alone="$tmp/alone.pdf"
(
  export FONTCONFIG_FILE=$tmp/no-fonts.conf WINEPREFIX=$prefix-without-host-fonts
  morx_wine_prefix_ready
  wine "$folder/morx-table.exe" --chart "$(winepath -w "$chart_alone")" --node 10 >"$tmp/chart.log" 2>&1
  status=$?
  wineserver -k 2>/dev/null || true
  exit $status
) || { cat "$tmp/chart.log"; fail "morx-table.exe --chart without the host's fonts failed"; }
faces=$(qpdf --qdf --object-streams=disable "$chart_alone" - | sed -n 's|.*/FontName /[A-Z]*+\([^ /]*\).*|\1|p' | sort -u | tr '\n' ' ')
[ "$faces" = "DejaVuSansBold DejaVuSansBook " ] || fail "the chart without the host's fonts embeds $faces"
echo "chart drawn in the shipped DejaVu Sans: $faces"

# To standard output the PDF goes as binary bytes: a line-end translation would break it.
wine "$folder/morx-table.exe" --chart - --node 10 >"$tmp/stdout.pdf" 2>"$tmp/chart.log" || { cat "$tmp/chart.log"; fail "morx-table.exe --chart - failed"; }
qpdf --check "$tmp/stdout.pdf" >/dev/null || fail "the chart written to standard output is not a sound PDF"
echo "chart written to standard output: a sound PDF of $(qpdf --show-npages "$tmp/stdout.pdf") page"
