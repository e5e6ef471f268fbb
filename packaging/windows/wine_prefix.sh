# A Wine prefix for the Windows build, made once: 64-bit, without the Mono and Gecko installers,
# reporting Windows 10, and with the fonts a Windows PC has for the layouts' faces ("MS Sans
# Serif", Tahoma, the dialog fonts): Wine's own, from Debian's fonts-wine, copied into
# C:\windows\Fonts and smoothed as Windows smooths them (ClearType). Without them Wine and Qt
# would fall back to whatever the host has, and the windows would be tried in faces no user sees.
# MORX_WINE_DPI (default 96) is the resolution the prefix's desktop reports, as a user sets it
# in the display settings; a prefix keeps the one it was made with. One prefix serves one kind
# of display: its wineserver keeps the display it first met, so headless and X runs use
# prefixes of their own.
# Needs WINEPREFIX set (an absolute path).

morx_windows_fonts=/usr/share/wine/fonts

# One step of making the prefix, its output kept in a file beside the prefix (not a pipe: the
# wineserver a step starts outlives it and would hold a pipe open): quiet when it works, and when
# it fails (Wine under load now and then does) the step and what it said, so no test fails
# without a word.
morx_wine_prefix_step() {
  local said="$WINEPREFIX.step.log"
  if ! "$@" >"$said" 2>&1; then
    echo "Wine prefix $WINEPREFIX: '$*' failed; it said:" >&2
    tail -20 "$said" >&2
    return 1
  fi
}

morx_wine_prefix_ready() {
  export WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
  local dpi=${MORX_WINE_DPI:-96}
  [ -d "$morx_windows_fonts" ] || { echo "Wine's fonts are missing: install fonts-wine" >&2; return 1; }
  mkdir -p "$(dirname "$WINEPREFIX")"
  # Several tests start at once; the first one makes the prefix, the others wait for it.
  (
    set -e
    flock 9
    local made="Windows 10, Wine's fonts, ClearType, $dpi dpi"
    if [ "$(cat "$WINEPREFIX/.morx-ready" 2>/dev/null)" != "$made" ]; then
      rm -rf "$WINEPREFIX"
      morx_wine_prefix_step wineboot --init
      cp "$morx_windows_fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
      morx_wine_prefix_step wine winecfg -v win10  # the oldest system the program runs on
      local key
      for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
        morx_wine_prefix_step wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f
      done
      # Windows 10 and 11 smooth the fonts' edges (ClearType, subpixels in RGB order); without
      # it Wine draws the outline faces unsmoothed, and at 96 dpi some glyphs lose strokes.
      local desktop='HKCU\Control Panel\Desktop'
      morx_wine_prefix_step wine reg add "$desktop" /v FontSmoothing /t REG_SZ /d 2 /f
      morx_wine_prefix_step wine reg add "$desktop" /v FontSmoothingType /t REG_DWORD /d 2 /f
      morx_wine_prefix_step wine reg add "$desktop" /v FontSmoothingGamma /t REG_DWORD /d 1400 /f
      morx_wine_prefix_step wine reg add "$desktop" /v FontSmoothingOrientation /t REG_DWORD /d 1 /f
      morx_wine_prefix_step wineserver -w
      echo "$made" >"$WINEPREFIX/.morx-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
}
