#!/usr/bin/env bash
# The layers, from the top: the Qt platform (platform/qt/) implements the interfaces in
# platform/; the game (game/) calls them and leads into the front screens (front/), which see
# only their host and the interfaces. An include that runs the other way fails here.
#
#   layers.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2
status=0

forbid() {  # what, folder glob, include pattern
  local hits
  hits=$(grep -nE "^#include +[\"<]($3)" $2 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "FAIL: $1:"
    echo "$hits"
    status=1
  fi
}

forbid "the interfaces include the game, the front screens or the Qt platform" \
  "platform/*.h platform/*.cpp" 'game/|front/|platform/qt/|Q[A-Za-z]+>|Qt'
forbid "the front screens include the game or the Qt platform" "front/*" 'game/|platform/qt/|Q[A-Za-z]+>|Qt'
forbid "the game includes the Qt platform" "game/*" 'platform/qt/|Q[A-Za-z]+>|Qt'
forbid "the Qt platform includes the game or the front screens" "platform/qt/*" 'game/|front/'

[ "$status" = 0 ] && echo "layers: every include runs downwards"
exit "$status"
