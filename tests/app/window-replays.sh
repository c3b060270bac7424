#!/usr/bin/env bash
# Plays the first-start and the second-start replays in a real window (Xvfb) against the local
# game server, then checks the drawn frames: each strip in its place with its own pictures (see
# window_frame_check.py). The same replays played headless must give the same tutorial steps, as
# many frames apart, and the same final figures. ZB_WINDOW_SHOTS=DIR keeps the pictures and logs.
# Usage: window-replays.sh GAME GAME_SERVER SOURCE_DIR
set -euo pipefail
game=$1 server=$2 src=$3
data=$src/data
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  if [ -n "${ZB_WINDOW_SHOTS:-}" ]; then mkdir -p "$ZB_WINDOW_SHOTS" && cp "$work"/*.png "$work"/*.log "$ZB_WINDOW_SHOTS"/; fi
  rm -rf "$work"
}
trap cleanup EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# A server of its own per way of playing, so both start as new players.
declare -A servers
start_server() {  # $1: window|headless; sets servers[$1] to the game's server arguments
  local dir=$work/$1-server
  mkdir -p "$dir"
  "$server" --data "$dir" --port 0 --port-file "$dir/port" --tables "$data/table" >"$dir/server.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 300); do [ -s "$dir/port" ] && break; sleep 0.1; done
  [ -s "$dir/port" ] || { echo "the game server did not start:"; cat "$dir/server.log"; exit 1; } >&2
  servers[$1]="--server https://127.0.0.1:$(cat "$dir/port")/ --server-key $dir/login.pub --server-ca $dir/ca.pem"
}
start_server window
start_server headless

# The first start runs past the first boss (stage 2, where the second tutorial begins) and quits at
# its frame count. The second runs past the second tutorial's end and takes its pictures once they
# can show the strips (the tail below), then quits, all before the screen saver (a minute without a
# tap) comes up; its frame count only bounds the run.
first_frames=14000 second_frames=4000
# The second start's tail. Once the tutorial has ended (its menu button is back), the speech
# balloons are switched off in the settings: they come and go at random and two of them cover most
# of a strip. The pictures wait until every balloon has gone, and the run quits as many frames after
# them headless as in the window, however long the server took to answer.
settings=Canvas_Menu/UI_ParallelCommon/UI_Settings/Window
second_tail="+40 tap Canvas_Battle/TopDisplay/Button_Menu
+0 expect $settings
+40 tap $settings/Button_Setting
+0 expect $settings/Page_Setting
+40 tap $settings/Page_Setting/Button_Balloon
+40 tap $settings/Button_Close
+0 gone $settings
+0 gone Canvas_Battle/Strip_Castle/Balloon_Defender
+0 gone Canvas_Battle/Strip_Castle/Balloon_MonsterCastle
+0 gone Canvas_Battle/Strip_Dungeon/Balloon_Raider
+0 gone Canvas_Battle/Strip_Dungeon/Balloon_MonsterDungeon
+30 shot a
+100 shot b
+100 quit"
# The window steps as fast as it draws; headless runs paced to real time, so the server's answers
# come as many frames late in both.
run() {  # $1: window|headless, $2: replay, $3: frames, $4: extra arguments, $5: the script's end
  local how=$1 replay=$2 frames=$3 extra=$4 tail=$5 out=$work/$1-$2
  { cat "$data/replays/$replay.txt"; echo "$tail"; } >"$out.txt"
  local -a cmd=("$game" --data "$data" ${servers[$how]} --seed 7 --input "$out.txt" --report "$out.json")
  if [ "$how" = window ]; then
    ZB_PERSISTENT_DIR=$work/$how-save xvfb-run -a -s "-screen 0 720x1280x24" "${cmd[@]}" \
      --frames $((frames + 10)) $extra >"$out.log" 2>&1
  else
    ZB_PERSISTENT_DIR=$work/$how-save "${cmd[@]}" --headless >"$out.log" 2>&1
  fi || { echo "$how $replay failed:"; tail -n 30 "$out.log"; return 1; }
}

both() {  # $1: replay, $2: frames, $3: the window's extra arguments, $4: the script's end
  run window "$1" "$2" "$3" "$4" &
  local w=$!
  run headless "$1" "$2" "" "$4" &
  local h=$!
  local ok=0
  wait $w || ok=1
  wait $h || ok=1
  return $ok
}
both first-start $first_frames "--screenshot $work/first.png --screenshot-frames 2500,4500" "$first_frames quit"
both second-start $second_frames "--screenshot $work/second.png" "$second_tail"

fail=0
check() { python3 "$src/tests/app/window_frame_check.py" "$@" || fail=1; }
# While the first tutorial waits for the first boss its guide covers the dungeon band.
check "$work/first-2500.png" "$data/battle/bg_castle.png" "$data/BG/bg_map01.png"
check "$work/first-4500.png" "$data/battle/bg_castle.png" "$data/BG/bg_map01.png"
if grep -q "Tutorial 1: step 13" "$work/window-second-start.log"; then
  # After the tutorial, with no balloon over them, both strips show their own pictures at each of
  # three moments.
  for shot in "$work/second-a.png" "$work/second-b.png" "$work/second.png"; do
    check "$shot" "$data/battle/bg_castle.png" "$data/BG/bg_map02.png" --dungeon
  done
else
  echo "second-start: the second tutorial did not end within $second_frames frames"
  fail=1
fi

# The tutorial steps in order, and the replay's taps on the main screen as frames after the first
# of them (the login's wait differs). A step that waits for a server answer (a building) may come
# a few frames apart: up to 10 is taken as the same moment.
steps() { grep -o 'Tutorial [0-9]*: step [0-9]*' "$1" || true; }
taps() {
  grep -o 'input script: frame [0-9]* tap \(GameMain/Canvas_Tutorial\|Canvas_Battle\).*' "$1" |
    awk '{ if (first == "") first = $4; print $4 - first, $6 }'
}
for replay in first-start second-start; do
  if ! diff <(steps "$work/headless-$replay.log") <(steps "$work/window-$replay.log") >"$work/steps.diff"; then
    echo "$replay: the tutorial steps differ between headless (<) and the window (>):"
    cat "$work/steps.diff"
    fail=1
  fi
  [ -n "$(steps "$work/window-$replay.log")" ] || { echo "$replay: no tutorial step was played"; fail=1; }
  if ! paste -d' ' <(taps "$work/headless-$replay.log") <(taps "$work/window-$replay.log") |
    awk '{ d = $1 - $3; if (NF != 4 || $2 != $4 || d > 10 || d < -10) bad = 1 } END { exit bad }'; then
    echo "$replay: the taps differ between headless and the window:"
    paste <(taps "$work/headless-$replay.log") <(taps "$work/window-$replay.log"); fail=1
  fi
done
# The final save's figures that do not depend on how long the login took.
figures() {
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); print(r["stage"], r["saveCount"], r["raiders"], r["defenders"])' "$1"
}
a=$(figures "$work/headless-second-start.json") b=$(figures "$work/window-second-start.json")
if [ "$a" != "$b" ]; then
  echo "the final figures differ: headless $a, window $b"
  fail=1
fi
[ $fail = 0 ] && echo "window replays: the strips, the tutorial steps and the final figures agree"
exit $fail
