# A Wine prefix for the Windows build, made once: 64-bit, without the Mono and Gecko installers,
# and with Wine's dialog fonts mapped to Liberation Sans (Wine's own fallback for them is a
# serif face). One prefix serves one kind of display: its wineserver keeps the display it first
# met, so headless and X runs use prefixes of their own.
# Needs WINEPREFIX set (an absolute path).

morx_wine_prefix_ready() {
  export WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
  mkdir -p "$(dirname "$WINEPREFIX")"
  # Several tests start at once; the first one makes the prefix, the others wait for it.
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.morx-ready" ]; then
      rm -rf "$WINEPREFIX"
      wineboot --init >/dev/null 2>&1
      local face
      for face in "MS Shell Dlg" "MS Shell Dlg 2" "MS Sans Serif" "Tahoma"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "Liberation Sans" /f >/dev/null 2>&1
      done
      wineserver -w
      touch "$WINEPREFIX/.morx-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
}
