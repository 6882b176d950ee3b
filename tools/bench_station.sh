#!/bin/sh
# Measures the station on emulated printers beside plain ImageMagick doing
# the same photo work, in one run:
#
#   tools/bench_station.sh [build-dir]
#
# It makes a set of 40 photos (20 of 2 MP, 15 of 12 MP, 5 of 24 MP; a fifth
# of them stored turned, with EXIF orientation 6), writes the printer
# scenarios, and runs the whole station (station_bench: the program's own
# services and intervals in a temporary program folder) on:
#   - four VT15 at 0.2 s a page, the 40 photos dropped at once;
#   - four VT15 at 8 s a page, the same;
#   - four different models that take 4x6 (VT15, VTLX7, VT330, PZ270) at 8 s;
#   - a steady stream of one photo every 0.7 s for 2 minutes, four VT15 at
#     0.2 s;
#   - one 2 MP photo alone, four VT15 at 8 s (drop-to-page latency);
# and times one ImageMagick command per photo doing the photo work of a 4x6
# print (turn, crop, colour correction) for the 40 photos, one at a time and
# 8 at a time. Needs ImageMagick 6 and python3; takes about 8 minutes.
set -eu

# ---- The photo set ---------------------------------------------------------
make_photo() { # index width height
  file="$WORK/photos/$(printf 'photo%02d' "$1").jpg"
  a=$(printf '#%02x%02x%02x' $(( ($1 * 37) % 200 + 30 )) $(( ($1 * 53) % 200 + 30 )) $(( ($1 * 71) % 200 + 30 )))
  "$CONVERT" -size "${2}x${3}" "gradient:$a-orange" -size "${3}x${2}" gradient:red-green -rotate 90 \
    -compose multiply -composite -attenuate 0.3 +noise Gaussian -quality 90 "$file.raw.jpg"
  if [ $(( $1 % 5 )) -eq 0 ]; then
    # Stored turned, with the EXIF orientation that sets it upright.
    "$CONVERT" "$file.raw.jpg" -rotate -90 -quality 90 "$file.turned.jpg"
    python3 - "$file.turned.jpg" "$file" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
tiff = b'MM\x00\x2a' + struct.pack('>IH', 8, 1) + struct.pack('>HHIHH', 0x0112, 3, 1, 6, 0) + struct.pack('>I', 0)
app1 = b'Exif\x00\x00' + tiff
open(sys.argv[2], 'wb').write(data[:2] + b'\xff\xe1' + struct.pack('>H', len(app1) + 2) + app1 + data[2:])
PY
    rm -f "$file.turned.jpg"
  else
    mv "$file.raw.jpg" "$file"
  fi
  rm -f "$file.raw.jpg"
}
# Workers of the photo set call the script again for one photo.
if [ "${1:-}" = "--make-photo" ]; then
  shift
  make_photo "$@"
  exit 0
fi

BUILD=${1:-build}
BENCH="$BUILD/bin/station_bench"
if [ ! -x "$BENCH" ]; then
  cmake --build "$BUILD" --target station_bench >/dev/null
fi
CONVERT=$(command -v convert-im6.q16 || command -v convert-im6 || command -v convert)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
mkdir -p "$WORK/photos" "$WORK/xdg"

i=0
while [ $i -lt 40 ]; do
  if [ $i -lt 20 ]; then echo "$i 1728 1152"; elif [ $i -lt 35 ]; then echo "$i 4000 3000"; else echo "$i 6000 4000"; fi
  i=$((i + 1))
done > "$WORK/sizes"
export CONVERT WORK
xargs -P 8 -L 1 sh "$0" --make-photo < "$WORK/sizes"
mkdir -p "$WORK/one"
cp "$WORK/photos/photo01.jpg" "$WORK/one/"

# ---- Scenarios -------------------------------------------------------------
printers() { # print-ms model:media ...
  ms=$1; shift; n=1
  for p in "$@"; do
    printf '[printer]\nmodel = %s\nserial = %s%02d\nmedia = %s\nmedia_quantity = 400\nprint_ms = %s\n\n' \
      "${p%%:*}" "${p%%:*}" "$n" "${p#*:}" "$ms"
    n=$((n + 1))
  done
}
printers 200 VT15:MT00301 VT15:MT00301 VT15:MT00301 VT15:MT00301 > "$WORK/vt15-fast.txt"
printers 8000 VT15:MT00301 VT15:MT00301 VT15:MT00301 VT15:MT00301 > "$WORK/vt15-8s.txt"
printers 8000 VT15:MT00301 VTLX7:MT00301 VT330:MT00301 PZ270:MT00150 > "$WORK/models-8s.txt"

# ---- Runs ------------------------------------------------------------------
export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$WORK/xdg"
run() { # name scenario photos mode [every-ms for-s]
  name=$1; shift
  line=$("$BENCH" "$WORK/$1" "$2" 4x6 "$3" ${4:-} ${5:-} 2>/dev/null | tail -n 1) || true
  echo "$name $line" >> "$WORK/results"
}
: > "$WORK/results"
run vt15-fast vt15-fast.txt "$WORK/photos" burst
run vt15-8s vt15-8s.txt "$WORK/photos" burst
run models-8s models-8s.txt "$WORK/photos" burst
run stream vt15-fast.txt "$WORK/photos" stream 700 120
run one vt15-8s.txt "$WORK/one" one

# One ImageMagick command per photo: the same photo work for a 4x6 print.
W=1844; H=1216
COLOUR="-sharpen 0x0 -channel R -gamma 1 -channel G -gamma 1 -channel B -gamma 1
 -channel R -brightness-contrast 0x0 -channel G -brightness-contrast 0x0
 -channel B -brightness-contrast 0x0 -modulate 100,100,100"
now_ms() { date +%s%3N; }
convert_all() { # parallel
  mkdir -p "$WORK/im"
  start=$(now_ms)
  # shellcheck disable=SC2086
  ls "$WORK/photos"/*.jpg | xargs -P "$1" -I{} sh -c \
    "'$CONVERT' '{}' -auto-orient -resize '${W}x${H}^' -gravity center -extent '${W}x${H}' $(echo $COLOUR) \"$WORK/im/\$(basename '{}')\""
  echo $(( $(now_ms) - start ))
}
im1=$(convert_all 1)
im8=$(convert_all 8)

# ---- Table -----------------------------------------------------------------
field() { # name key
  grep "^$1 " "$WORK/results" | tr ' ' '\n' | sed -n "s/^$2=//p"
}
echo "Station on emulated printers (40 photos: 20 x 2 MP, 15 x 12 MP, 5 x 24 MP), $(nproc) cores"
printf '%-34s %8s %9s %10s %9s %7s %11s %9s\n' "scenario" "photos" "total s" "photos/min" "prepared" "busy %" "busy each" "peak MB"
for name in vt15-fast vt15-8s models-8s stream; do
  printf '%-34s %8s %9s %10s %9s %7s %11s %9s\n' "$name" "$(field $name photos)" "$(field $name seconds)" \
    "$(field $name photos_per_min)" "$(field $name prepared_s)" "$(field $name busy_pct)" \
    "$(field $name busy_each)" "$(field $name peak_rss_mb)"
done
echo
printf '%-34s %s\n' "pages per printer, models-8s" "$(field models-8s pages)"
printf '%-34s %s s\n' "first page after the first drop" "vt15-8s $(field vt15-8s first_page_s), stream $(field stream first_page_s)"
# The bound: the watch folder's settle period (2 s) and as much again for the
# photo's work and the page.
printf '%-34s %s s (bound 4 s)\n' "one 2 MP photo, drop to page" "$(field one first_page_s)"
printf '%-34s %s\n' "printed and archived / left" "$(for n in vt15-fast vt15-8s models-8s stream one; do printf '%s %s/%s ' $n "$(field $n archived)" "$(field $n left)"; done)"
echo
printf '%-34s %s s\n' "ImageMagick, one command per photo" "$(awk "BEGIN { printf \"%.1f\", $im1 / 1000 }") (one at a time), $(awk "BEGIN { printf \"%.1f\", $im8 / 1000 }") (8 at a time)"
echo "prepared: seconds from the drop until the last print file was queued"
echo "busy %: time the printers printed over the print phase (first page to last)"
