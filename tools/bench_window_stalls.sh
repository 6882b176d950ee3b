#!/bin/sh
# Measures what the functional tests only assert, each figure printed beside
# the bound it is held to:
#   - the longest stall of the window while twelve 24 MP photos load
#     (bench_widgets_prints);
#   - the longest stall of the window while the largest settings file is
#     imported (bench_widgets_exportimport);
#   - the longest stall of the window while a 200 MiB update is fetched,
#     checked and kept (bench_app_updates);
#   - the XML read of the largest accepted settings text (bench_XmlConverter);
#   - a start after junk was planted as 29 borders files (bench_LMRepository);
#   - the window's thread's own time for a look at a watch folder of 15,000
#     links, the folder read on a worker (bench_app_road).
# The road's drop-to-page time is measured by tools/bench_station.sh.
#
#   tools/bench_window_stalls.sh [build-dir]
#
# build-dir defaults to ./build (an optimised one: RelWithDebInfo or
# Release). The benchmarks are the test programs built once more with their
# bench* functions (not part of the test command); they are built here. Run
# on a quiet machine: a busy one measures the machine. About a minute.
set -eu

BUILD=${1:-build}
cmake --build "$BUILD" --target bench_widgets_prints bench_widgets_exportimport bench_app_updates \
  bench_XmlConverter bench_LMRepository bench_app_road >/dev/null
export QT_QPA_PLATFORM=offscreen no_proxy=127.0.0.1,localhost NO_PROXY=127.0.0.1,localhost
status=0
run() { # program function
  out=$("$BUILD/bin/$1" "$2" 2>&1) || { echo "$1 $2 failed:" >&2; echo "$out" >&2; status=1; }
  echo "$out" | sed -n 's/^BENCH //p'
}
run bench_widgets_prints benchBigPhotoLoadStall
run bench_widgets_exportimport benchLargestSettingsFileStall
run bench_app_updates benchKeepingA200MiBUpdate
run bench_XmlConverter benchLargestAcceptedTextRead
run bench_LMRepository benchAStartAfterJunkBordersFiles
run bench_app_road benchALookAtAFolderOf15000Links
exit $status
