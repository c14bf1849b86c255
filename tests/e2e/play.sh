#!/usr/bin/env bash
# Plays the built program under its own Xvfb as a player would, with xdotool, and checks what
# the player sees (captions, the results panel, the best-score box) and what is left behind
# (the exit status, HiScore.dat).
#
#   play.sh ZANTHORP HIT_WAV XCLIENT SCENARIO
#
# Scenarios: no-display, play, new-best, best-box, close-title, close-level, close-game.
# Every run copies the program and Hit.wav into a fresh folder, so HiScore.dat starts as the
# scenario says. Exit status: 0 passed, 1 failed, 77 skipped (a tool it needs is missing).
set -uo pipefail
export LC_ALL=C.UTF-8

if [ $# -ne 4 ]; then
  echo "usage: $0 ZANTHORP HIT_WAV XCLIENT SCENARIO" >&2
  exit 2
fi
program=$1 hitwav=$2 xclient=$3 scenario=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/zanthorp-e2e-$scenario.XXXXXX")
cp "$program" "$work/zanthorp"
cp "$hitwav" "$work/Hit.wav"
xvfb_pid="" bus_pids=()

cleanup() {
  [ -s "$work/pid" ] && [ ! -s "$work/status" ] && kill "$(cat "$work/pid")" 2>/dev/null
  for p in "${bus_pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [ "${keep_work:-0}" = 1 ]; then echo "files kept in $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A line of what the test did, with the time, shown when it fails.
note() { echo "$(date +%T.%3N) $*" >>"$work/log"; }

fail() {
  echo "FAIL [$scenario]: $*" >&2
  [ -s "$work/log" ] && { echo "--- steps:" >&2; tail -25 "$work/log" >&2; }
  if [ -n "${DISPLAY:-}" ] && [ -n "$xvfb_pid" ]; then
    grab root "$work/failure.png" && echo "screenshot: $work/failure.png" >&2
  fi
  [ -s "$work/stderr" ] && { echo "--- program's stderr:" >&2; cat "$work/stderr" >&2; }
  keep_work=1
  exit 1
}

skip() {
  echo "SKIP [$scenario]: $*" >&2
  exit 77
}

need() {
  for tool in "$@"; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done
}

now_ms() { date +%s%3N; }

# ---- the X server -------------------------------------------------------------------------

start_xvfb() {
  need Xvfb xdotool import
  [ -x /usr/bin/convert ] || skip "ImageMagick's /usr/bin/convert is not installed"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  # A display number of our own: free by its lock file, and then the lock must name our
  # server, or two tests starting at once could share one.
  local n=$((100 + $$ % 400)) attempt i
  for attempt in $(seq 50); do
    n=$((n + 1))
    { [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; } && continue
    # -noreset: the server would restart when its last client leaves, refusing whoever comes
    # next.
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for i in $(seq 100); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if xdotool getdisplaygeometry >/dev/null 2>&1; then
        [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb_pid" ] && return
        break
      fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  fail "no X display could be started: $(tail -3 "$work/xvfb.log")"
}

# ---- the program ----------------------------------------------------------------------------

start_game() {
  (
    cd "$work" || exit 99
    ./zanthorp >"$work/stdout" 2>"$work/stderr" &
    echo $! >"$work/pid"
    wait $!
    echo $? >"$work/status"
  ) &
}

# Waits for the program to end and sets STATUS, or fails after $1 seconds.
wait_exit() {
  local deadline=$(($(now_ms) + $1 * 1000))
  while [ ! -s "$work/status" ]; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "the program did not end within $1 s"
    sleep 0.05
  done
  STATUS=$(cat "$work/status")
  note "the program ended with status $STATUS"
}

still_running() {
  [ ! -s "$work/status" ] && return 0
  note "the program has ended with status $(cat "$work/status")"
  return 1
}

expect_exit() {  # status, within seconds
  wait_exit "$2"
  [ "$STATUS" = "$1" ] || fail "exit status $STATUS, expected $1"
}

# A normal game prints nothing.
expect_silence() {
  [ -s "$work/stdout" ] && fail "the program printed on stdout: $(head -3 "$work/stdout")"
  [ -s "$work/stderr" ] && fail "the program printed on stderr"
  return 0
}

# ---- windows --------------------------------------------------------------------------------

# Sets WID to the one visible window whose name matches the pattern, once it is there.
wait_window() {  # pattern, seconds
  local deadline=$(($(now_ms) + ${2:-10} * 1000)) ids
  while :; do
    still_running || fail "the program ended while waiting for a window like '$1'"
    ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null)
    if [ -n "$ids" ]; then
      [ "$(wc -l <<<"$ids")" -eq 1 ] || fail "more than one window like '$1'"
      WID=$ids
      return
    fi
    [ "$(now_ms)" -lt "$deadline" ] || fail "no window like '$1' within ${2:-10} s"
    sleep 0.05
  done
}

wait_window_gone() {  # id, seconds
  local deadline=$(($(now_ms) + $2 * 1000))
  while xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "window $1 is still shown after $2 s"
    sleep 0.05
  done
}

caption() { xdotool getwindowname "$1" 2>/dev/null; }

wait_caption() {  # id, caption, seconds
  local deadline=$(($(now_ms) + $3 * 1000))
  while [ "$(caption "$1")" != "$2" ]; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "caption '$(caption "$1")', expected '$2'"
    still_running || fail "the program ended while waiting for the caption '$2'"
    sleep 0.05
  done
}

expect_caption() {  # id, caption
  [ "$(caption "$1")" = "$2" ] || fail "caption '$(caption "$1")', expected '$2'"
}

press() {  # id, keys...
  local w=$1
  shift
  note "press $*"
  xdotool windowfocus --sync "$w" key "$@" || fail "cannot send the keys $* to window $w"
}

# The window's place on the screen: sets X, Y, WIDTH, HEIGHT.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

# ---- pictures -------------------------------------------------------------------------------

# A window that goes while import grabs it makes import wait for a click: never for long.
grab() { timeout 10 import -silent -window "$1" "$2" 2>/dev/null; }

grab_window() { grab "$1" "$2" || fail "cannot grab window $1"; }

# Sets PIXELS to the "r,g,b" of each point of a window (x y pairs, window coordinates), one
# grab for all of them.
window_pixels() {  # id, x1 y1 [x2 y2 ...]
  local id=$1 format=""
  shift
  while [ $# -ge 2 ]; do
    local p="p{$1,$2}"
    format+="%[fx:int(255*$p.r+.5)],%[fx:int(255*$p.g+.5)],%[fx:int(255*$p.b+.5)] "
    shift 2
  done
  format=${format% }
  PIXELS=""
  grab "$id" "$work/window.png" || { note "grab of $id failed"; return 1; }
  PIXELS=$(/usr/bin/convert "$work/window.png" -format "$format" info: 2>/dev/null)
  note "pixels $PIXELS"
}

# ---- the game window ------------------------------------------------------------------------

readonly kTitle='^\[ ZANTHORP \]$'
readonly kLevel='^\[ ZANTHORP \] 難易度選択$'
readonly kMain='^\[ ZANTHORP \] スコア'
readonly kFresh='[ ZANTHORP ] スコア : 0点   ミス : 0回'
readonly kAreaHeight=501  # the drawing area under the menu bar, pixels
readonly kIntroSeconds=4  # READY for 3 s, then START for 1 s

main_caption() { echo "[ ZANTHORP ] スコア : $1点   ミス : $2回"; }

# Title, Enter, level selection, Tab n times from the focused ふつう, Enter: the game window,
# its intro over; sets MAIN.
start_level() {  # tabs
  local i
  wait_window "$kTitle" 20
  press "$WID" Return
  wait_window "$kLevel" 10
  for ((i = 0; i < $1; i++)); do press "$WID" Tab; done
  press "$WID" Return
  wait_window "$kMain" 10
  MAIN=$WID
  expect_caption "$MAIN" "$kFresh"
  sleep "$kIntroSeconds.5"
}

# The visible top-level windows of the program, one id a line.
program_windows() { xdotool search --onlyvisible --classname zanthorp 2>/dev/null | sort; }

# Opens the game window's ゲーム menu by the mouse and clicks its item (1 or 2) in the
# drop-down that appears.
click_game_menu() {  # id, item
  local before popup i PX PY
  geometry "$1"
  local menu_height=$((HEIGHT - kAreaHeight))
  [ "$menu_height" -gt 5 ] || fail "the game window has no menu bar (height $HEIGHT)"
  before=$(program_windows)
  # ゲーム is the first entry of the menu bar.
  xdotool mousemove --sync $((X + 20)) $((Y + menu_height / 2)) click 1
  note "clicked ゲーム"
  for i in $(seq 60); do
    popup=$(comm -13 <(echo "$before") <(program_windows) | head -1)
    [ -n "$popup" ] && break
    sleep 0.05
  done
  [ -n "$popup" ] || fail "the ゲーム menu did not open"
  local gx=$X gy=$Y
  geometry "$popup"
  PX=$X PY=$Y
  [ "$PY" -gt "$gy" ] || fail "the drop-down is not below the menu bar"
  # Two items of one height: the middle of the n-th quarter pair.
  xdotool mousemove --sync $((PX + WIDTH / 2)) $((PY + HEIGHT * (2 * $2 - 1) / 4))
  sleep 0.2
  xdotool click 1
  note "clicked item $2 of the drop-down at $PX,$PY ${WIDTH}x$HEIGHT"
  X=$gx Y=$gy
}

# The results panel is drawn within a few seconds of the quit: a red fill inside the box and
# the background picture outside it. Sets SHOWN to the time it was first seen.
expect_results_panel() {  # id
  geometry "$1"
  local top=$((HEIGHT - kAreaHeight)) deadline=$(($(now_ms) + 15000))
  # Inside the box, clear of its text: near its left edge, its bottom right and its top; then
  # left of the box.
  local red="255,0,0 255,0,0 255,0,0"
  while :; do
    window_pixels "$1" 45 $((top + 280)) 360 $((top + 405)) 200 $((top + 270)) 20 $((top + 280))
    [ "${PIXELS% *}" = "$red" ] && break
    [ "$(now_ms)" -lt "$deadline" ] || fail "no red results panel (pixels $PIXELS)"
    still_running || fail "the program ended before showing the results"
    sleep 0.1
  done
  SHOWN=$(now_ms)
  [ "${PIXELS##* }" != "255,0,0" ] || fail "red outside the results panel"
}

# ゲーム → 終了: the results for about five seconds, then the end with status 0.
quit_by_menu() {  # id
  click_game_menu "$1" 2
  expect_results_panel "$1"
  expect_exit 0 12
  local held=$(($(now_ms) - SHOWN))
  # Seen a little after it was drawn; the end is seen within a poll.
  [ "$held" -ge 3500 ] && [ "$held" -le 9000 ] ||
    fail "the results stayed ${held} ms, expected about 5000"
}

hiscore_is() {  # expected bytes (printf format)
  local want
  want=$(printf -- "$1" | od -An -c)
  [ -f "$work/HiScore.dat" ] || fail "HiScore.dat is missing, expected '$1'"
  local got
  got=$(od -An -c <"$work/HiScore.dat")
  [ "$got" = "$want" ] || fail "HiScore.dat holds [$got], expected [$want]"
}

# ---- reading a box's text through the accessibility bus -------------------------------------

# A private session bus and accessibility bus, so Qt publishes its widgets' texts.
start_accessibility() {
  need dbus-daemon dbus-send
  local launcher=""
  for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$l" ] && launcher=$l && break
  done
  [ -n "$launcher" ] || skip "at-spi-bus-launcher is not installed"
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
  bus_pids+=($!)
  local i
  for i in $(seq 50); do [ -s "$work/bus" ] && break; sleep 0.1; done
  [ -s "$work/bus" ] || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
  "$launcher" --launch-immediately >"$work/a11y.log" 2>&1 &
  bus_pids+=($!)
  for i in $(seq 50); do
    A11Y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
    [ -n "$A11Y" ] && break
    sleep 0.1
  done
  [ -n "$A11Y" ] || fail "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

a11y() {  # dest, path, interface.method, args...
  local dest=$1 path=$2
  shift 2
  timeout 5 dbus-send --bus="$A11Y" --print-reply --dest="$dest" "$path" "$@" 2>/dev/null
}

# The names of an accessible object and of everything under it.
a11y_names() {  # dest, path, depth
  a11y "$1" "$2" org.freedesktop.DBus.Properties.Get \
    string:org.a11y.atspi.Accessible string:Name | sed 1d
  [ "$3" -gt 0 ] || return 0
  local child
  a11y "$1" "$2" org.a11y.atspi.Accessible.GetChildren |
    awk '/string "/ { d = $2 } /object path "/ { print d, $3 }' | tr -d '"' |
    while read -r dest path; do a11y_names "$dest" "$path" $(($3 - 1)); done
}

# Everything the program's windows say, read from the registry's tree.
program_texts() {
  a11y_names org.a11y.atspi.Registry /org/a11y/atspi/accessible/root 6
}

# ---- scenarios ------------------------------------------------------------------------------

scenario_no_display() {
  local status
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 30 ./zanthorp >"$work/stdout" 2>"$work/stderr")
  status=$?
  [ "$status" = 1 ] || fail "without a display: exit status $status, expected 1"
  [ "$(wc -l <"$work/stderr")" = 1 ] || fail "without a display: $(wc -l <"$work/stderr") lines on stderr, expected 1"
  [ -s "$work/stdout" ] && fail "without a display: output on stdout"

  # A display that is named but cannot be opened is no display either.
  local n=200
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  (cd "$work" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" \
    timeout 30 ./zanthorp >"$work/stdout" 2>"$work/stderr")
  status=$?
  [ "$status" = 1 ] || fail "with the dead display :$n: exit status $status, expected 1"
  [ "$(wc -l <"$work/stderr")" = 1 ] || fail "with the dead display :$n: $(wc -l <"$work/stderr") lines on stderr, expected 1"
  [ -f "$work/HiScore.dat" ] && fail "HiScore.dat was created"
  return 0
}

# The level chosen is the level played; a miss on the next tick; a pause that freezes the
# window and swallows keys; the results and the end, with the stored best score left alone.
scenario_play() {
  printf ' 57 \r\n' >"$work/HiScore.dat"
  start_xvfb
  start_game
  start_level 1  # かんたん: five pinch balls
  local main=$MAIN
  geometry "$main"
  local top=$((HEIGHT - kAreaHeight))
  # Pinch ball i stands at 5800 - 480 i twips: the middles of the fifth and the fourth.
  local balls="241 $((top + 21)) 273 $((top + 21))"
  window_pixels "$main" $balls
  local before=$PIXELS
  press "$main" Return
  local deadline=$(($(now_ms) + 10000))
  while :; do
    window_pixels "$main" $balls
    # The fifth is gone, the fourth is still there.
    [ "${PIXELS% *}" != "${before% *}" ] && [ "${PIXELS#* }" = "${before#* }" ] && break
    [ "$(now_ms)" -lt "$deadline" ] || fail "Enter did not spend the fifth of five pinch balls"
    still_running || fail "the program ended during the bees"
    sleep 0.1
  done
  expect_caption "$main" "$kFresh"

  press "$main" 1
  wait_caption "$main" "$(main_caption -100 1)" 3

  # Running, the picture changes from tick to tick.
  grab_window "$main" "$work/run1.ppm"
  sleep 0.4
  grab_window "$main" "$work/run2.ppm"
  cmp -s "$work/run1.ppm" "$work/run2.ppm" && fail "the game window does not change while running"

  press "$main" Escape
  deadline=$(($(now_ms) + 3000))
  grab_window "$main" "$work/pause1.ppm"
  while :; do
    sleep 0.3
    grab_window "$main" "$work/pause2.ppm"
    cmp -s "$work/pause1.ppm" "$work/pause2.ppm" && break
    [ "$(now_ms)" -lt "$deadline" ] || fail "the game window does not stand still after Esc"
    mv "$work/pause2.ppm" "$work/pause1.ppm"
  done
  press "$main" 2
  sleep 0.8
  grab_window "$main" "$work/pause2.ppm"
  cmp -s "$work/pause1.ppm" "$work/pause2.ppm" || fail "the game window changes during the pause"
  expect_caption "$main" "$(main_caption -100 1)"

  press "$main" Escape
  sleep 0.5
  # The key pressed during the pause was no miss.
  expect_caption "$main" "$(main_caption -100 1)"
  press "$main" 3
  wait_caption "$main" "$(main_caption -200 2)" 3

  # A tick may run in the pumps of the game over and draw a frame over the results; paused,
  # a tick draws nothing.
  press "$main" Escape
  quit_by_menu "$main"
  hiscore_is ' 57 \r\n'
  expect_silence
}

# A game that ends at 0 beats a hand-edited negative best: the file is rewritten.
scenario_new_best() {
  printf -- '-5 \r\n' >"$work/HiScore.dat"
  start_xvfb
  start_game
  start_level 2  # むずかしい
  local main=$MAIN
  # Paused, the game cannot end by itself before the quit.
  press "$main" Escape
  quit_by_menu "$main"
  hiscore_is ' 0 \r\n'
  expect_silence
}

# The best-score box shows the stored best times 100; a game that does not beat it leaves the
# file byte for byte.
scenario_best_box() {
  printf ' 57 \r\n' >"$work/HiScore.dat"
  start_xvfb
  start_accessibility
  start_game
  start_level 0  # ふつう
  local main=$MAIN box texts
  press "$main" Escape
  click_game_menu "$main" 1
  wait_window '^ハイスコア$' 5
  box=$WID
  texts=$(program_texts)
  # The box's text begins with the line of the best score.
  grep -qE '^ *variant +string "ハイスコア : 5700 点$' <<<"$texts" ||
    fail "the best-score box does not say 5700 点; the windows say: $texts"
  press "$box" Return
  wait_window_gone "$box" 5
  quit_by_menu "$main"
  hiscore_is ' 57 \r\n'
  expect_silence
}

# The close box of each window ends the program at once with status 0, and closing the game
# window saves nothing.
expect_closed() {  # id
  "$xclient" close "$1" || fail "cannot close window $1"
  expect_exit 0 3
  expect_silence
}

scenario_close_title() {
  start_xvfb
  start_game
  wait_window "$kTitle" 20
  expect_closed "$WID"
}

scenario_close_level() {
  start_xvfb
  start_game
  wait_window "$kTitle" 20
  press "$WID" Return
  wait_window "$kLevel" 10
  expect_closed "$WID"
}

scenario_close_game() {
  printf -- '-5 \r\n' >"$work/HiScore.dat"
  start_xvfb
  start_game
  start_level 0
  expect_closed "$MAIN"
  hiscore_is '-5 \r\n'
}

case "$scenario" in
  no-display) scenario_no_display ;;
  play) scenario_play ;;
  new-best) scenario_new_best ;;
  best-box) scenario_best_box ;;
  close-title) scenario_close_title ;;
  close-level) scenario_close_level ;;
  close-game) scenario_close_game ;;
  *) echo "unknown scenario $scenario" >&2; exit 2 ;;
esac
echo "PASS [$scenario]"
