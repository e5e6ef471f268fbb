#!/usr/bin/env bash
# The user install as a new user meets it, in a fresh HOME: the program folder, the desktop
# entry and icons, the AppStream metadata, the manual page, the bash completion and the PATH
# link; the installed program started offscreen until it has created its settings beside
# itself; a second install elsewhere; the first one's uninstall, which must leave the second
# working and keep MORX.CFG; then the second one's, through the build's uninstall target, which
# must leave nothing. Last, a file of the user's own where the PATH link goes, and a folder name
# the install refuses.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
manifest="$build/install_manifest.txt"
saved_manifest="$tmp/manifest.saved"
[ -f "$manifest" ] && cp "$manifest" "$saved_manifest"
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  if [ -f "$saved_manifest" ]; then cp "$saved_manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME="$tmp/home"
mkdir "$HOME"
unset XDG_DATA_HOME MANPATH BASH_COMPLETION_USER_DIR
export PATH="$HOME/.local/bin:$PATH" LC_ALL=C.UTF-8 MANWIDTH=200
data="$HOME/.local/share"
link="$HOME/.local/bin/morx-table"
desktop="$data/applications/morx.desktop"
metainfo="$data/metainfo/example.morx.morx.metainfo.xml"
page="$data/man/man1/morx-table.1"
completion="$data/bash-completion/completions/morx-table"
shared=("$desktop" "$metainfo" "$page" "$completion")
for size in 32 48 64 128; do shared+=("$data/icons/hicolor/${size}x${size}/apps/morx.png"); done

first="$tmp/opt/morx folder"  # a space in the path must not matter
second="$tmp/second"
cmake --install "$build" --prefix "$first" >/dev/null

# --- The folder and the desktop.
for f in morx morx-table morx-table-chart Help.rtf Metod.rtf uninstall install-manifest.txt; do
  [ -e "$first/$f" ] || fail "$f is not in the installed folder"
done
for f in morx morx-table morx-table-chart uninstall; do
  [ -x "$first/$f" ] || fail "$f is not executable"
done
for f in "${shared[@]}"; do [ -f "$f" ] || fail "$f was not installed"; done
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -qxF "Exec=\"$first/morx\"" "$desktop" || fail "Exec does not point at the installed program"

# --- The AppStream metadata: valid, and it launches the desktop entry installed beside it.
appstreamcli validate --no-net "$metainfo" >"$tmp/validate.txt" || {
  cat "$tmp/validate.txt" >&2
  fail "the AppStream metadata does not validate"
}
# validate-tree reads a prefix's share folder: there it finds the desktop entry to launch.
mkdir "$tmp/tree" "$tmp/tree/usr"
ln -s "$data" "$tmp/tree/usr/share"
appstreamcli validate-tree --no-net "$tmp/tree" >"$tmp/validate.txt" || {
  cat "$tmp/validate.txt" >&2
  fail "the AppStream metadata does not launch the installed desktop entry"
}
grep -qF "<id>$(basename "$metainfo" .metainfo.xml)</id>" "$metainfo" || fail "the metadata file is not named by its id"

# --- morx-table on PATH, through the link.
[ "$(command -v morx-table)" = "$link" ] || fail "morx-table is not found on PATH through $link"
[ "$(readlink "$link")" = "$first/morx-table" ] || fail "the PATH link does not point into the folder"
morx-table --node 10 >"$tmp/linked.tsv" || fail "morx-table --node 10 through the link failed"
"$build/morx-table" --node 10 | cmp -s - "$tmp/linked.tsv" || fail "the linked morx-table prints another table"
morx-table --version | grep -qxE 'morx-table [0-9]+\.[0-9]+\.[0-9]+' || fail "--version through the link"

# --- The manual page: man finds it through PATH and renders it, and -l renders the file.
[ "$(man -w morx-table)" = "$page" ] || fail "man does not find the installed page"
man --warnings -P cat morx-table >"$tmp/page.txt" 2>"$tmp/page.err" || fail "man morx-table failed"
[ ! -s "$tmp/page.err" ] || { cat "$tmp/page.err" >&2; fail "man warned while rendering the page"; }
man -l -P cat "$page" | cmp -s - "$tmp/page.txt" || fail "man -l renders another page"
for text in "morx-table - " "$first/uninstall"; do
  grep -qF -- "$text" "$tmp/page.txt" || fail "the manual page does not show '$text'"
done
for option in $("$build/morx-table" --help | grep -o -- '--[a-z]\+' | sort -u); do
  grep -qE -- "^ +(-[a-z], )?$option( |,|$)" "$tmp/page.txt" || fail "the manual page does not describe $option"
done

# --- bash completion, loaded as bash-completion loads it on the first Tab.
complete_words() {  # the words of the command line; completes the last one
  bash -c 'source /usr/share/bash-completion/bash_completion
    __load_completion morx-table || exit 1
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _morx_table; printf "%s\n" "${COMPREPLY[@]}"' _ "$@"
}
complete_words morx-table --va | grep -qx -- --values || fail "completion does not offer --values"
nodes=$(complete_words morx-table --node "")
for node in 2 10 60 68; do grep -qx "$node" <<<"$nodes" || fail "completion does not offer node $node"; done
! grep -qx 5 <<<"$nodes" || fail "completion offers the category node 5"
touch "$tmp/wall chart.pdf" "$tmp/notes.txt"
(cd "$tmp" && complete_words morx-table --chart wa) | grep -qx "wall chart.pdf" ||
  fail "completion does not offer the PDF after --chart"

# --- The installed program starts and writes its settings beside itself. The splash starts
# it by itself after its 30th picture tick.
cfg="$first/MORX.CFG"
(cd "$tmp" && QT_QPA_PLATFORM=offscreen exec "$first/morx") &
pid=$!
for _ in $(seq 1 90); do
  [ -f "$cfg" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the installed program ended before creating its settings"
  sleep 1
done
[ -f "$cfg" ] || fail "no settings file was created beside the installed program"
sleep 1
[ "$(stat -c %s "$cfg")" -eq 68 ] || fail "the settings file is not 68 bytes"
kill -0 "$pid" 2>/dev/null || fail "the installed program did not keep running"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=

# --- A second install takes over the desktop entry and the link; removing the first keeps it.
cmake --install "$build" --prefix "$second" >/dev/null
[ "$(readlink "$link")" = "$second/morx-table" ] || fail "the second install did not take over the link"
"$first/uninstall" >"$tmp/uninstall-first.txt" || fail "the first install's uninstall failed"
grep -qF "$cfg" "$tmp/uninstall-first.txt" || fail "the uninstall does not say that it keeps MORX.CFG"
[ "$(ls -A "$first")" = MORX.CFG ] || fail "the first folder holds more than MORX.CFG: $(ls -A "$first")"
for f in "${shared[@]}"; do [ -f "$f" ] || fail "removing the first install took $f from the second"; done
grep -qxF "Exec=\"$second/morx\"" "$desktop" || fail "the desktop entry no longer starts the second install"
morx-table --node 10 | cmp -s - "$tmp/linked.tsv" || fail "morx-table on PATH stopped working"
[ "$(man -w morx-table)" = "$page" ] || fail "man lost the page"
grep -qF "$second" "$page" || fail "the page no longer names the second folder"

# --- The build's uninstall target removes the second install completely.
cmake -P "$build/uninstall.cmake" >"$tmp/uninstall-second.txt" || fail "the uninstall target failed"
[ ! -e "$second" ] || fail "the second folder is still there"
# The folders the first install created stay where the second one's files kept them from going.
leftover=$(find "$HOME" ! -type d)
[ -z "$leftover" ] || fail "the uninstalls left in HOME: $leftover"
[ "$(cd "$tmp/opt" && find . -mindepth 1)" = "$(printf './morx folder\n./morx folder/MORX.CFG')" ] ||
  fail "the uninstalls left more than MORX.CFG in $tmp/opt"

# --- In another fresh HOME, something of the user's own where the link goes stays as it was,
# and the uninstall leaves nothing else, not even the folders the install created.
export HOME="$tmp/home2"
link="$HOME/.local/bin/morx-table"
printf '#!/bin/sh\necho mine\n' >"$tmp/mine"
mkdir -p "$HOME/.local/bin"
cp "$tmp/mine" "$link"
ln -s "$tmp/mine" "$HOME/.local/bin/morx"  # not ours either, and not in our way
cmake --install "$build" --prefix "$second" >"$tmp/install-foreign.txt" 2>&1
grep -qF "$link" "$tmp/install-foreign.txt" || fail "the install does not say that it left $link alone"
cmp -s "$tmp/mine" "$link" || fail "the install changed the user's $link"
"$second/uninstall" >/dev/null
cmp -s "$tmp/mine" "$link" || fail "the uninstall changed the user's $link"
[ "$(cd "$HOME" && find . -mindepth 1 | sort)" = "$(printf './.local\n./.local/bin\n./.local/bin/morx\n./.local/bin/morx-table')" ] ||
  fail "the uninstall left more than the user's own files: $(cd "$HOME" && find . -mindepth 1)"

# --- A folder whose name the desktop entry would run as code is refused before anything is written.
if cmake --install "$build" --prefix "$tmp/bad\$(id)" >"$tmp/refused.txt" 2>&1; then
  fail "a folder name with \$ was accepted"
fi
[ ! -e "$tmp/bad\$(id)" ] || fail "the refused install wrote its folder"
echo "install, PATH link, manual page, completion, metadata, start, two installs and their uninstalls: ok"
