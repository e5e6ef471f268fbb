# A virtual X display of a test's own, for the checks that drive a real window.
# Usage: source tests/support/virtual_display.sh; morx_start_virtual_display WxH DIR
# Starts Xvfb on a free display that the server picks itself, exports DISPLAY and sets
# MORX_XVFB_PID (for the caller's clean-up); DIR holds the display number's file.

morx_start_virtual_display() {
  local size=$1 dir=$2
  exec 3>"$dir/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  MORX_XVFB_PID=$!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
  [ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; return 2; }
  export DISPLAY=":$(head -n 1 "$dir/display")"
}
