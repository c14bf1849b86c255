#!/usr/bin/env bash
# Plays the built program under its own Xvfb as a player would, with xdotool, and checks what
# the player sees (captions, the results panel, the best-score box) and what is left behind
# (the exit status, HiScore.dat).
#
#   play.sh ZANTHORP HIT_WAV XCLIENT SCENARIO
#
# Scenarios: no-display, bad-platform, play, new-best, best-box, close-title, close-level,
# close-game, non-utf8-folder, fifo, fifo-fed, two-copies, display-lost, no-japanese-font.
# Every run copies the program and Hit.wav into a fresh folder, so HiScore.dat starts as the
# scenario says. Exit status: 0 passed, 1 failed, 77 skipped (a tool it needs is missing).
set -uo pipefail
export LC_ALL=C.UTF-8

if [ $# -ne 4 ]; then
  echo "usage: $0 ZANTHORP HIT_WAV XCLIENT SCENARIO" >&2
  exit 2
fi
program=$1 hitwav=$2 xclient=$3 scenario=$4
. "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zanthorp-e2e-$scenario.XXXXXX")
# The folder the program and Hit.wav are in, where its HiScore.dat lives; the program is
# started from there unless run_dir names another current folder.
game_dir=$work run_dir=""
cp "$program" "$work/zanthorp"
cp "$hitwav" "$work/Hit.wav"
# Background helpers (buses, a FIFO's writer), ended with the test.
helper_pids=()

cleanup() {
  local f
  for f in "$work"/*.pid; do
    [ -s "$f" ] && [ ! -s "${f%.pid}.status" ] && kill "$(cat "$f")" 2>/dev/null
  done
  for p in "${helper_pids[@]}"; do kill "$p" 2>/dev/null; done
  harness_stop_xvfb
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
  if harness_xvfb_running; then
    grab root "$work/failure.png" && echo "screenshot: $work/failure.png" >&2
  fi
  local f
  for f in "$work"/*.stderr; do
    [ -s "$f" ] && { echo "--- stderr of $(basename "$f" .stderr):" >&2; cat "$f" >&2; }
  done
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

# ---- the X server -------------------------------------------------------------------------

start_xvfb() {
  need Xvfb xdotool import
  [ -x /usr/bin/convert ] || skip "ImageMagick's /usr/bin/convert is not installed"
  harness_start_xvfb "$work" || fail "no X display could be started: $(tail -3 "$work/xvfb.log")"
}

# ---- the program ----------------------------------------------------------------------------

# Moves the program and Hit.wav into another folder, which becomes the program's.
install_game() {  # folder
  mkdir -p "$1" || fail "cannot make the folder $1"
  mv "$game_dir/zanthorp" "$game_dir/Hit.wav" "$1/" || fail "cannot move the program to $1"
  game_dir=$1
}

# Starts a copy of the program in the background; its pid, exit status and output go to files
# named after the copy ("game" unless a scenario runs more than one). Sets PID.
start_game() {  # [copy]
  local copy=${1:-game} command=./zanthorp i
  [ -n "$run_dir" ] && command=$game_dir/zanthorp
  (
    cd "${run_dir:-$game_dir}" || exit 99
    "$command" >"$work/$copy.stdout" 2>"$work/$copy.stderr" &
    echo $! >"$work/$copy.pid"
    wait $!
    echo $? >"$work/$copy.status"
  ) &
  for i in $(seq 100); do [ -s "$work/$copy.pid" ] && break; sleep 0.05; done
  [ -s "$work/$copy.pid" ] || fail "$copy did not start"
  PID=$(cat "$work/$copy.pid")
  note "started $copy as pid $PID"
}

pid_of() { cat "$work/$1.pid"; }

# Waits for the program to end and sets STATUS, or fails after $1 seconds.
wait_exit() {  # seconds, [copy]
  local copy=${2:-game}
  harness_poll "$1" test -s "$work/$copy.status" || fail "$copy did not end within $1 s"
  STATUS=$(cat "$work/$copy.status")
  note "$copy ended with status $STATUS"
}

still_running() {  # [copy]
  local copy=${1:-game}
  [ ! -s "$work/$copy.status" ] && return 0
  note "$copy has ended with status $(cat "$work/$copy.status")"
  return 1
}

expect_exit() {  # status, within seconds, [copy]
  wait_exit "$2" "${3:-game}"
  [ "$STATUS" = "$1" ] || fail "${3:-game}: exit status $STATUS, expected $1"
}

# A normal game prints nothing.
expect_silence() {  # [copy]
  local copy=${1:-game}
  [ -s "$work/$copy.stdout" ] && fail "$copy printed on stdout: $(head -3 "$work/$copy.stdout")"
  [ -s "$work/$copy.stderr" ] && fail "$copy printed on stderr"
  return 0
}

# What the program says when it cannot go on: one line on stderr that contains each of the
# texts, and nothing on stdout.
expect_one_line() {  # copy, texts...
  local copy=$1 text lines
  shift
  [ -s "$work/$copy.stdout" ] && fail "$copy printed on stdout: $(head -3 "$work/$copy.stdout")"
  lines=$(wc -l <"$work/$copy.stderr")
  if [ "$lines" != 1 ]; then
    grep -q 'Sanitizer' "$work/$copy.stderr" &&
      fail "$copy printed $lines lines on stderr, expected 1: a sanitizer's report follows its own"
    fail "$copy printed $lines lines on stderr, expected 1"
  fi
  for text in "$@"; do
    grep -qF -- "$text" "$work/$copy.stderr" ||
      fail "$copy's line on stderr does not say '$text': $(cat "$work/$copy.stderr")"
  done
}

# Starts the program in the foreground with the environment changed by env's arguments, where
# it cannot start: status 1, one line on stderr, and no HiScore.dat made.
expect_refusal() {  # what, env arguments...
  local what=$1 status
  shift
  (cd "$game_dir" && env "$@" timeout 30 ./zanthorp >"$work/game.stdout" 2>"$work/game.stderr")
  status=$?
  note "$what: status $status"
  [ "$status" = 1 ] || fail "$what: exit status $status, expected 1"
  expect_one_line game
  [ -e "$game_dir/HiScore.dat" ] && fail "$what: HiScore.dat was created"
  return 0
}

# ---- windows --------------------------------------------------------------------------------

# Where copies of the program share the display, their windows have the same names: a copy's
# own are those of its pid. Without a copy, no pid: the windows of any process.
copy_pid() {  # [copy]
  [ -z "${1:-}" ] || pid_of "$1"
}

# Sets WID to the one visible window whose name matches the pattern, once it is there.
wait_window() {  # pattern, seconds, [copy: among its windows only]
  harness_poll "${2:-10}" window_while_running "$1" "$(copy_pid "${3:-}")" "${3:-game}"
  case $? in
    1) fail "no window like '$1' within ${2:-10} s" ;;
    2) fail "more than one window like '$1'" ;;
    3) fail "${3:-the program} ended while waiting for a window like '$1'" ;;
  esac
}

# harness_find_window, while the copy runs; 3 once it has ended.
window_while_running() {  # pattern, pid, copy
  still_running "$3" || return 3
  harness_find_window "$1" "$2"
}

wait_window_gone() {  # id, seconds
  harness_poll "$2" window_hidden "$1" || fail "window $1 is still shown after $2 s"
}

window_hidden() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

caption() { xdotool getwindowname "$1" 2>/dev/null; }

wait_caption() {  # id, caption, seconds, [copy]
  local deadline=$(($(harness_now_ms) + $3 * 1000))
  while [ "$(caption "$1")" != "$2" ]; do
    [ "$(harness_now_ms)" -lt "$deadline" ] || fail "caption '$(caption "$1")', expected '$2'"
    still_running "${4:-game}" || fail "${4:-the program} ended while waiting for the caption '$2'"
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
start_level() {  # tabs, [copy]
  local i
  wait_window "$kTitle" 20 "${2:-}"
  press "$WID" Return
  wait_window "$kLevel" 10 "${2:-}"
  for ((i = 0; i < $1; i++)); do press "$WID" Tab; done
  press "$WID" Return
  wait_window "$kMain" 10 "${2:-}"
  MAIN=$WID
  expect_caption "$MAIN" "$kFresh"
  sleep "$kIntroSeconds.5"
}

# The visible top-level windows of the program (or of one copy), one id a line, whatever their
# names.
program_windows() {  # [copy]
  harness_windows '.*' "$(pid_of "${1:-game}")" | sort
}

# Sets POPUP to a window of the program's that is not among those given.
new_window() {  # windows before, [copy]
  POPUP=$(comm -13 <(echo "$1") <(program_windows "${2:-}") | head -1)
  [ -n "$POPUP" ]
}

# Opens the game window's ゲーム menu by the mouse and clicks its item (1 or 2) in the
# drop-down that appears. The window is raised first: another copy's window may cover it.
click_game_menu() {  # id, item, [copy]
  local before PX PY
  xdotool windowraise "$1" || fail "cannot raise window $1"
  geometry "$1"
  local menu_height=$((HEIGHT - kAreaHeight))
  [ "$menu_height" -gt 5 ] || fail "the game window has no menu bar (height $HEIGHT)"
  before=$(program_windows "${3:-}")
  # ゲーム is the first entry of the menu bar.
  xdotool mousemove --sync $((X + 20)) $((Y + menu_height / 2)) click 1
  note "clicked ゲーム"
  harness_poll 5 new_window "$before" "${3:-}" || fail "the ゲーム menu did not open"
  local gx=$X gy=$Y
  geometry "$POPUP"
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
expect_results_panel() {  # id, [copy]
  geometry "$1"
  local top=$((HEIGHT - kAreaHeight)) deadline=$(($(harness_now_ms) + 15000))
  # Inside the box, clear of its text: near its left edge, its bottom right and its top; then
  # left of the box.
  local red="255,0,0 255,0,0 255,0,0"
  while :; do
    window_pixels "$1" 45 $((top + 280)) 360 $((top + 405)) 200 $((top + 270)) 20 $((top + 280))
    [ "${PIXELS% *}" = "$red" ] && break
    [ "$(harness_now_ms)" -lt "$deadline" ] || fail "no red results panel (pixels $PIXELS)"
    still_running "${2:-game}" || fail "${2:-the program} ended before showing the results"
    sleep 0.1
  done
  SHOWN=$(harness_now_ms)
  [ "${PIXELS##* }" != "255,0,0" ] || fail "red outside the results panel"
}

# ゲーム → 終了: the results for about five seconds, then the end with status 0.
quit_by_menu() {  # id, [copy]
  click_game_menu "$1" 2 "${2:-}"
  expect_results_panel "$1" "${2:-}"
  expect_exit 0 12 "${2:-game}"
  local held=$(($(harness_now_ms) - SHOWN))
  # Seen a little after it was drawn; the end is seen within a poll.
  [ "$held" -ge 3500 ] && [ "$held" -le 9000 ] ||
    fail "the results stayed ${held} ms, expected about 5000"
}

hiscore_is() {  # expected bytes (printf format)
  local want
  want=$(printf -- "$1" | od -An -c)
  [ -f "$game_dir/HiScore.dat" ] || fail "HiScore.dat is missing, expected '$1'"
  local got
  got=$(od -An -c <"$game_dir/HiScore.dat")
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
  helper_pids+=($!)
  local i
  for i in $(seq 50); do [ -s "$work/bus" ] && break; sleep 0.1; done
  [ -s "$work/bus" ] || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
  "$launcher" --launch-immediately >"$work/a11y.log" 2>&1 &
  helper_pids+=($!)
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
  expect_refusal "without a display" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM

  # A display that is named but cannot be opened is no display either.
  local n=200
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  expect_refusal "with the dead display :$n" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n"
}

# A platform plugin that does not exist is named, with the variable that asked for it.
scenario_bad_platform() {
  expect_refusal "with QT_QPA_PLATFORM=bogus" -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=bogus
  expect_one_line game bogus QT_QPA_PLATFORM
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
  local deadline=$(($(harness_now_ms) + 10000))
  while :; do
    window_pixels "$main" $balls
    # The fifth is gone, the fourth is still there.
    [ "${PIXELS% *}" != "${before% *}" ] && [ "${PIXELS#* }" = "${before#* }" ] && break
    [ "$(harness_now_ms)" -lt "$deadline" ] ||
      fail "Enter did not spend the fifth of five pinch balls"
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
  deadline=$(($(harness_now_ms) + 3000))
  grab_window "$main" "$work/pause1.ppm"
  while :; do
    sleep 0.3
    grab_window "$main" "$work/pause2.ppm"
    cmp -s "$work/pause1.ppm" "$work/pause2.ppm" && break
    [ "$(harness_now_ms)" -lt "$deadline" ] || fail "the game window does not stand still after Esc"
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

# The program's folder is named in bytes that are no UTF-8, as an archive made on a Latin-1 or
# Shift-JIS system unpacks, and the program is started by its full path from another folder:
# the best score is read from and saved to that folder, and nowhere else.
scenario_non_utf8_folder() {
  install_game "$work/"$'\xe9t\xe9'/$'\x83\x51\x81\x5b\x83\x80'
  run_dir=$work
  # Had it read nothing, 0 would not beat 0 and nothing would be saved.
  printf -- '-5 \r\n' >"$game_dir/HiScore.dat"
  start_xvfb
  start_game
  start_level 2
  press "$MAIN" Escape
  quit_by_menu "$MAIN"
  hiscore_is ' 0 \r\n'
  local files
  files=$(find "$work" -name 'HiScore.dat*')
  [ "$files" = "$game_dir/HiScore.dat" ] || fail "best-score files made elsewhere: $files"
  expect_silence
}

# A FIFO where HiScore.dat should be: the start does not wait for a writer, the FIFO is
# never replaced. Fed, a writer that never stops neither holds up the start nor keeps the
# program busy; and were its -5 taken for the best, the 0 of the game would be saved over it.
play_beside_fifo() {  # [fed]
  mkfifo "$game_dir/HiScore.dat" || fail "cannot make a FIFO"
  if [ -n "${1:-}" ]; then
    yes -- -5 >"$game_dir/HiScore.dat" 2>/dev/null &
    helper_pids+=($!)
  fi
  start_xvfb
  start_game
  start_level 0
  local main=$MAIN
  press "$main" Escape
  expect_idle
  quit_by_menu "$main"
  [ -p "$game_dir/HiScore.dat" ] || fail "HiScore.dat is no longer a FIFO"
  expect_silence
}

# The CPU time a process has used so far, in milliseconds.
cpu_ms() {  # pid
  awk -v hz="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 1000 / hz) }' "/proc/$1/stat"
}

# Paused, the game has nothing to do: over two seconds it takes well under one of the CPU.
expect_idle() {
  local pid before used
  pid=$(pid_of game)
  sleep 0.5
  before=$(cpu_ms "$pid")
  sleep 2
  used=$(($(cpu_ms "$pid") - before))
  note "paused, the program used $used ms of CPU in 2 s"
  [ "$used" -lt 1000 ] || fail "paused, the program used $used ms of CPU in 2 s: it spins"
}

scenario_fifo() { play_beside_fifo; }
scenario_fifo_fed() { play_beside_fifo fed; }

# Two copies from one folder: each reads the best score at its start, but a save never
# overwrites a better score that the other copy saved meanwhile.
scenario_two_copies() {
  printf -- '-100 \r\n' >"$game_dir/HiScore.dat"
  start_xvfb
  start_game a
  start_level 2 a
  local main_a=$MAIN
  # Paused, A's score stays 0 while B plays.
  press "$main_a" Escape
  start_game b
  start_level 0 b
  local main_b=$MAIN
  press "$main_b" 1
  wait_caption "$main_b" "$(main_caption -100 1)" 3 b
  press "$main_b" Escape
  expect_caption "$main_a" "$kFresh"

  quit_by_menu "$main_a" a
  hiscore_is ' 0 \r\n'
  # B beats the -100 it read, not the 0 that A saved.
  quit_by_menu "$main_b" b
  hiscore_is ' 0 \r\n'
  expect_silence a
  expect_silence b
}

# The X server goes away under a running program: one plain line and status 1.
scenario_display_lost() {
  start_xvfb
  start_game
  wait_window "$kTitle" 20
  note "killing the X server"
  kill -9 "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  # It leaves its socket behind, but no lock file (it was started with -displayfd): the next
  # server to pick that display binds the socket afresh. Removing it here could remove that
  # server's. The cleanup finds the server gone and leaves it be.
  expect_exit 1 20
  expect_one_line game "connection to the display was lost"
}

# With no Japanese face to be found, the game still starts, and says which package to install.
scenario_no_japanese_font() {
  local dejavu=/usr/share/fonts/truetype/dejavu
  [ -d "$dejavu" ] || skip "the DejaVu fonts are not installed"
  mkdir "$work/fontcache"
  cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$dejavu</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
CONF
  export FONTCONFIG_FILE="$work/fonts.conf"
  if command -v fc-list >/dev/null; then
    [ -z "$(fc-list :lang=ja family)" ] || fail "the test's fontconfig still sees a Japanese face"
  fi
  start_xvfb
  start_game
  wait_window "$kTitle" 20
  "$xclient" close "$WID" || fail "cannot close window $WID"
  expect_exit 0 5
  expect_one_line game fonts-ipafont-gothic
}

case "$scenario" in
  no-display) scenario_no_display ;;
  bad-platform) scenario_bad_platform ;;
  play) scenario_play ;;
  new-best) scenario_new_best ;;
  best-box) scenario_best_box ;;
  close-title) scenario_close_title ;;
  close-level) scenario_close_level ;;
  close-game) scenario_close_game ;;
  non-utf8-folder) scenario_non_utf8_folder ;;
  fifo) scenario_fifo ;;
  fifo-fed) scenario_fifo_fed ;;
  two-copies) scenario_two_copies ;;
  display-lost) scenario_display_lost ;;
  no-japanese-font) scenario_no_japanese_font ;;
  *) echo "unknown scenario $scenario" >&2; exit 2 ;;
esac
echo "PASS [$scenario]"
