#!/bin/sh
# Times the work of one photo on the watch-folder road (the photo item's
# EXIF read and its crop task: read, turn, crop, colour correction, print
# file written) on a 2 MP and a 24 MP JPEG, side by side with one ImageMagick
# command doing the same work on the same file.
#
#   tools/time_photo_road.sh [build-dir] [runs]
#
# build-dir defaults to ./build; runs (default 5) per case, the median is
# printed. Needs the target photo_road_timer (built here when missing),
# ImageMagick 6 and python3.
set -eu

BUILD=${1:-build}
RUNS=${2:-5}
TIMER="$BUILD/bin/photo_road_timer"
if [ ! -x "$TIMER" ]; then
  cmake --build "$BUILD" --target photo_road_timer >/dev/null
fi

CONVERT=$(command -v convert-im6.q16 || command -v convert-im6 || command -v convert)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM

# The colour correction with the default settings, as the print road runs it.
COLOUR="-sharpen 0x0 -channel R -gamma 1 -channel G -gamma 1 -channel B -gamma 1
 -channel R -brightness-contrast 0x0 -channel G -brightness-contrast 0x0
 -channel B -brightness-contrast 0x0 -modulate 100,100,100"

# A camera-like JPEG stored landscape with EXIF orientation 6 (upright it is
# portrait), so both roads turn it.
make_photo() { # width height file
  "$CONVERT" -size "$1x$2" plasma:fractal -quality 90 "$WORK/raw.jpg"
  python3 - "$WORK/raw.jpg" "$3" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
tiff = b'MM\x00\x2a' + struct.pack('>IH', 8, 1) + struct.pack('>HHIHH', 0x0112, 3, 1, 6, 0) + struct.pack('>I', 0)
app1 = b'Exif\x00\x00' + tiff
open(sys.argv[2], 'wb').write(data[:2] + b'\xff\xe1' + struct.pack('>H', len(app1) + 2) + app1 + data[2:])
PY
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

now_ms() { date +%s%3N; }

# 4x6 print: 1844 x 1216 printer pixels, turned to the photo's orientation.
W=1216; H=1844

printf '%-8s %-22s %s\n' "photo" "work" "median ms (runs: $RUNS)"
for case in "2MP 1728 1152" "24MP 6000 4000"; do
  set -- $case
  name=$1
  make_photo "$2" "$3" "$WORK/$name.jpg"

  road=$("$TIMER" "$WORK/$name.jpg" "$WORK/${name}_road.jpg" 1844x1216 "$RUNS" 2>/dev/null \
    | awk '{ print $1 }' | median)
  velk=$("$TIMER" "$WORK/$name.jpg" "$WORK/${name}_velk.jpg" 1844x1216 velk "$RUNS" 2>/dev/null \
    | awk '{ print $1 }' | median)

  one=$(for i in $(seq "$RUNS"); do
    start=$(now_ms)
    # shellcheck disable=SC2086
    "$CONVERT" "$WORK/$name.jpg" -auto-orient -resize "${W}x${H}^" -gravity center -extent "${W}x${H}" \
      $COLOUR "$WORK/${name}_one.jpg"
    echo $(( $(now_ms) - start ))
  done | median)

  printf '%-8s %-22s %s\n' "$name" "crop task" "$road"
  printf '%-8s %-22s %s\n' "$name" "crop task with Velk" "$velk"
  printf '%-8s %-22s %s\n' "$name" "one convert command" "$one"
done
echo
echo "crop task: photo item (EXIF read) and crop task to a 4x6 print, default colour settings"
echo "one convert command: $CONVERT in.jpg -auto-orient -resize ${W}x${H}^ -gravity center -extent ${W}x${H} $(echo $COLOUR) out.jpg"
