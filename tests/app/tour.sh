#!/usr/bin/env bash
# Plays the tour (data/replays/tour.txt) headless against a fresh local game server with every
# feature switch on, then the returning player's tour (tour-return.txt) on the same database and
# save folder. Each run fails on an error line of the game, on a step that did not act (the replay
# ends the run with status 1 then, naming its line) or a non-zero exit, and on a server database
# that disagrees with the game's --report (tour_db_check.py). The game steps unpaced: each replay
# step waits for what it needs, the server's answers included, and the frames that wait for an
# answer take real time (a slow answer must not become half a minute of untouched play, after which
# the side modes close). ZB_TOUR_LOGS=DIR keeps the logs.
# Usage: tour.sh GAME GAME_SERVER SOURCE_DIR
set -euo pipefail
game=$1 server=$2 src=$3
data=$src/data
work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  if [ -n "${ZB_TOUR_LOGS:-}" ]; then mkdir -p "$ZB_TOUR_LOGS" && cp "$work"/*.log "$work"/*.json "$ZB_TOUR_LOGS"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

mkdir -p "$work/server"
"$server" --data "$work/server" --port 0 --port-file "$work/server/port" --tables "$data/table" \
  >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 1 300); do [ -s "$work/server/port" ] && break; sleep 0.1; done
[ -s "$work/server/port" ] || { echo "the game server did not start:"; cat "$work/server.log"; exit 1; } >&2
net=(--server "https://127.0.0.1:$(cat "$work/server/port")/" --server-key "$work/server/login.pub"
  --server-ca "$work/server/ca.pem")
switches=()
for s in Pignose OnePunch OnePunchOffline BlessOfPig GloryOfPig ParallelVuzezUzo Raid PigShop Doll Pet; do
  switches+=(--switch "$s=on")
done

fail=0
play() {  # $1: the replay's name under data/replays
  local name=$1 log=$work/$1.log code=0
  # The replay ends the run itself (it closes the window); the frame limit only stops a runaway.
  ZB_PERSISTENT_DIR=$work/save "$game" --headless --frames 400000 --data "$data" "${net[@]}" "${switches[@]}" \
    --seed 7 --input "$data/replays/$name.txt" --report "$work/$name.json" >"$log" 2>&1 || code=$?
  local errors
  errors=$(grep '^error:' "$log" || true)
  if [ "$code" != 0 ] || [ -n "$errors" ]; then
    echo "$name: the game ended with status $code${errors:+ and these errors:}"
    [ -n "$errors" ] && echo "$errors"
    grep 'input script' "$log" | tail -n 5
    fail=1
    return 0
  fi
  echo "$name: $(grep -c 'input script: frame' "$log") steps played"
  python3 "$src/tests/app/tour_db_check.py" "$work/server/game.db" "$work/$name.json" "$name" || fail=1
}
play tour
[ $fail = 0 ] && play tour-return
exit $fail
