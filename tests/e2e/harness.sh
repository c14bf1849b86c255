# Shared by the end-to-end test and scripts/measure: an Xvfb of one's own, and waiting for a
# window. Source it; it defines functions only.
#
#   harness_start_xvfb DIR     starts Xvfb on a free display, exports DISPLAY, sets XVFB_PID
#   harness_stop_xvfb          ends it; nothing to do if it has gone already
#   harness_wait_window PATTERN SECONDS [PID]
#                              sets WID to the one visible window whose name matches, of the
#                              process PID if given; fails (status 1) after SECONDS, or
#                              at once (status 2) if more than one matches
#   harness_now_ms             the time in milliseconds
#
# and the pieces they are made of:
#
#   harness_windows PATTERN [PID]
#                              the visible windows whose name matches, one id a line
#   harness_find_window PATTERN [PID]
#                              harness_wait_window without the wait: status 1 if there is no
#                              such window, 2 if there is more than one
#   harness_poll SECONDS COMMAND...
#                              runs COMMAND every 50 ms until it succeeds; fails (status 1)
#                              after SECONDS, or at once with COMMAND's status if that is 2 or
#                              more
#   harness_xvfb_running       whether the server started is still there

harness_now_ms() { date +%s%3N; }

harness_poll() {  # seconds, command...
  local deadline=$(($(harness_now_ms) + $1 * 1000)) status
  shift
  while :; do
    "$@"
    status=$?
    [ "$status" -eq 0 ] && return 0
    [ "$status" -eq 1 ] || return "$status"
    [ "$(harness_now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

harness_start_xvfb() {  # dir for the server's log and display number
  local dir=$1
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  rm -f "$dir/display"
  # -displayfd: the server picks a free display itself and says which once it serves; it takes
  # no lock file. -noreset: it would restart when its last client leaves, refusing whoever
  # comes next.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$dir/display" 2>"$dir/xvfb.log" &
  XVFB_PID=$!
  if ! harness_poll 10 harness_display_named "$dir/display"; then
    harness_stop_xvfb
    return 1
  fi
  export DISPLAY=":$(head -1 "$dir/display")"
}

# 0 once the server has written its display number, 2 if it has ended without.
harness_display_named() {  # file
  [ -s "$1" ] && return 0
  harness_xvfb_running || return 2
  return 1
}

# Going by the shell's running jobs rather than by the pid alone: the pid of a server that has
# died is free for any other process to take.
harness_xvfb_running() {
  [ -n "${XVFB_PID:-}" ] && jobs -pr | grep -qx -- "$XVFB_PID"
}

harness_stop_xvfb() {
  if harness_xvfb_running; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  XVFB_PID=""
}

harness_windows() {  # pattern [pid]
  if [ -n "${2:-}" ]; then
    xdotool search --all --onlyvisible --pid "$2" --name "$1" 2>/dev/null
  else
    xdotool search --onlyvisible --name "$1" 2>/dev/null
  fi
}

harness_find_window() {  # pattern, [pid]
  local ids
  WID=""
  ids=$(harness_windows "$1" "${2:-}")
  [ -n "$ids" ] || return 1
  [ "$(wc -l <<<"$ids")" -eq 1 ] || return 2
  WID=$ids
}

harness_wait_window() {  # pattern, seconds, [pid]
  harness_poll "$2" harness_find_window "$1" "${3:-}"
}
