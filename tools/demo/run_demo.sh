#!/usr/bin/env bash
# The station's main job on a machine without a display: the emulated twin,
# offscreen, in a demo program folder of its own, with the two example
# printers; one sample photo goes the whole road (watch folder, crop, colour,
# page, printer, archive), then the station keeps watching until Ctrl-C.
#   tools/demo/run_demo.sh <build dir>
# The demo folder is ${XDG_CACHE_HOME:-~/.cache}/zovlumo-demo, made afresh on
# every run (ZOVLUMO_DEMO_DIR chooses another):
#   station/   a copy of the program and what ships beside it; the station
#              keeps its work there too (watch folders, repository, archive)
#   pages/     what the emulated printers received (<serial>-<n>.ppm, a PNG
#              of each, commands.log)
#   station.log the station's output
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "$1" && pwd)"
bin="$build/bin"
demo="${ZOVLUMO_DEMO_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zovlumo-demo}"
case "$demo" in
  "$root"|"$root"/*) echo "The demo folder must lie outside the source tree: $demo" >&2; exit 2 ;;
esac
station="$demo/station"
pages="$demo/pages"
log="$demo/station.log"

convert_tool="$(command -v convert-im6.q16 || command -v convert)"
rm -rf "$demo"
mkdir -p "$station" "$pages"

# The program folder: the twin and what it reads beside itself, as the build
# tree stages it (a writable copy: the station works in it).
cp "$bin/zovlumo-emulated" "$bin/libvelkfx.so" "$bin/libtarnfx.so" "$bin/languages.txt" "$bin/regions.txt" "$station/"
cp -r "$bin/icc_root" "$bin/icc_packages" "$bin/translations" "$station/"

# Language and region chosen, so no first-start dialog waits.
region="$(head -n 1 "$station/regions.txt" | cut -d';' -f1)"
"$bin/zovlumo-preset" "$station" en_US "$region" >/dev/null

station_pid=""
# Ends the station (TERM, then KILL after 30 s) and the demo with code $1.
stop() {
  local code="${1:-0}" i
  trap - INT TERM
  if [ -n "$station_pid" ] && kill -0 "$station_pid" 2>/dev/null; then
    echo
    echo "Stopping the station..."
    kill -TERM "$station_pid" 2>/dev/null || true
    for ((i = 0; i < 300; i++)); do kill -0 "$station_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$station_pid" 2>/dev/null || true
    wait "$station_pid" 2>/dev/null || true
  fi
  echo "Stopped. The demo folder stays: $demo"
  exit "$code"
}
trap stop INT TERM

QT_QPA_PLATFORM=offscreen ZOVEMU_SCENARIO="$root/resources/emulated/two-printers.txt" ZOVEMU_OUTPUT_DIR="$pages" \
  "$station/zovlumo-emulated" >"$log" 2>&1 &
station_pid=$!
echo "Station started offscreen (emulated printers: a VT15 and a PZ270 with 4x6 paper)."
echo "  program folder: $station"
echo "  output:         $log"

# Waits for a file matching a pattern; $2 seconds at most.
wait_for() {
  local pattern="$1" seconds="$2" i
  for ((i = 0; i < seconds * 10; i++)); do
    compgen -G "$pattern" >/dev/null && return 0
    if ! kill -0 "$station_pid" 2>/dev/null; then
      echo "The station ended; its output:" >&2
      tail -n 30 "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
  return 1
}

drop="$station/prints/4x6"
wait_for "$drop" 60 || { echo "No watch folder $drop after 60 s; see $log" >&2; stop 1; }
cp "$root/resources/images/colortest.jpg" "$drop/.sample.jpg.part"
mv "$drop/.sample.jpg.part" "$drop/sample.jpg"
echo "Sample photo dropped: $drop/sample.jpg"
for ((i = 0; i < 1200; i++)); do
  grep -qs "page written to" "$pages/commands.log" && break
  kill -0 "$station_pid" 2>/dev/null || { tail -n 30 "$log" >&2; echo "The station ended" >&2; exit 1; }
  sleep 0.1
done
grep -qs "page written to" "$pages/commands.log" || { echo "No page printed within 120 s; see $log" >&2; stop 1; }

# Each page the printers received, once the emulator says it is written.
show_pages() {
  local page png
  [ -f "$pages/commands.log" ] || return 0
  while IFS= read -r page; do
    png="${page%.ppm}.png"
    [ -e "$png" ] && continue
    "$convert_tool" "$page" "$png"
    echo "Printed page: $page"
    echo "  as PNG:      $png"
  done < <(sed -n 's/.*page written to \(.*\.ppm\)$/\1/p' "$pages/commands.log")
}
show_pages
archived=""
wait_for "$station/prints/archive/*/4x6/*" 60 && archived="$(compgen -G "$station/prints/archive/*/4x6/*" | head -n 1)"
[ -n "$archived" ] && echo "Archived photo: $archived"
echo "Printer traffic: $pages/commands.log"
echo
echo "Drop photos (JPEG) into $drop to print them on the emulated printers."
echo "Watching; Ctrl-C ends the station."
while kill -0 "$station_pid" 2>/dev/null; do
  sleep 2
  show_pages
done
wait "$station_pid" || true
echo "The station ended; its output: $log" >&2
exit 1
