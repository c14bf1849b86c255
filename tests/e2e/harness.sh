# Shared by the end-to-end test and scripts/measure: an Xvfb of one's own, and waiting for a
# window. Source it; it defines functions only.
#
#   harness_start_xvfb DIR     starts Xvfb on a free display, exports DISPLAY, sets XVFB_PID
#   harness_stop_xvfb          ends it
#   harness_wait_window PATTERN SECONDS [PID]
#                              sets WID to the one visible window whose name matches, of the
#                              process PID if given; fails (status 1) after SECONDS
#   harness_now_ms             the time in milliseconds

harness_now_ms() { date +%s%3N; }

harness_start_xvfb() {  # dir for the server's log and display number
  local dir=$1 i
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  rm -f "$dir/display"
  # -displayfd: the server picks a free display itself and says which; -noreset: it would
  # restart when its last client leaves, refusing whoever comes next.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$dir/display" 2>"$dir/xvfb.log" &
  XVFB_PID=$!
  for i in $(seq 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$dir/display" ] || { XVFB_PID=""; return 1; }
  export DISPLAY=":$(head -1 "$dir/display")"
}

harness_stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

# The visible windows whose name matches, of one process if given.
harness_windows() {  # pattern [pid]
  if [ -n "${2:-}" ]; then
    xdotool search --all --onlyvisible --pid "$2" --name "$1" 2>/dev/null
  else
    xdotool search --onlyvisible --name "$1" 2>/dev/null
  fi
}

harness_wait_window() {  # pattern, seconds, [pid]
  local deadline=$(($(harness_now_ms) + $2 * 1000)) ids
  WID=""
  while :; do
    ids=$(harness_windows "$1" "${3:-}")
    if [ -n "$ids" ]; then
      [ "$(wc -l <<<"$ids")" -eq 1 ] || return 2
      WID=$ids
      return 0
    fi
    [ "$(harness_now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
