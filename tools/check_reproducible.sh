#!/usr/bin/env bash
# Builds one commit twice, in two folders of different names and depths,
# and checks that the station's programs come out byte for byte the same:
# the program, its two image libraries, the manual page and the package's
# version. The build maps the source and build folders' paths to "."
# (-ffile-prefix-map, top CMakeLists.txt) and dates the manual page with
# the commit, so nothing of where or when it was built stays in them.
#
#   tools/check_reproducible.sh [<commit>]     (default: HEAD)
#
# Each build is a clone of this repository checked out at the commit, built
# in a folder beside it (RelWithDebInfo, as tools/bootstrap.sh builds, with
# debug information, which names paths too), without tests; both lie in a
# private temporary folder that goes at the end (and stays when they
# differ, to see why). CMAKE_BUILD_PARALLEL_LEVEL
# sets the jobs (default: one per core). Exit code 0 when every file is the
# same, 1 when one differs (the script names it), 2 for wrong arguments.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="${1:-HEAD}"
case "$commit" in -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; exit 0 ;; -*) echo "unknown option: $commit" >&2; exit 2 ;; esac
hash="$(git -c safe.directory="$root" -C "$root" rev-parse --verify "$commit^{commit}")" \
  || { echo "not a commit: $commit" >&2; exit 2; }
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}"
work="$(mktemp -d)"
keep=0
trap '((keep)) || rm -rf -- "$work"' EXIT

built=()
for folder in "$work/one" "$work/a-second-folder/deeper"; do
  mkdir -p "$folder"
  git -c safe.directory="$root" clone -q --no-checkout "$root" "$folder/source"
  git -C "$folder/source" -c advice.detachedHead=false checkout -q --detach "$hash"
  echo "Building $hash in $folder"
  cmake -S "$folder/source" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZOVLUMO_BUILD_TESTS=OFF >"$folder/configure.log" 2>&1 \
    || { cat "$folder/configure.log" >&2; echo "configuring in $folder failed" >&2; exit 1; }
  cmake --build "$folder/build" -j "$jobs" --target zovlumo velkfx tarnfx zov_package_doc zov_package_version \
    >"$folder/build.log" 2>&1 || { tail -n 50 "$folder/build.log" >&2; echo "the build in $folder failed" >&2; exit 1; }
  built+=("$folder/build")
done

different=0
for file in bin/zovlumo bin/libvelkfx.so bin/libtarnfx.so src/programs/doc/zovlumo.1.gz package_version.txt; do
  if cmp -s -- "${built[0]}/$file" "${built[1]}/$file"; then
    echo "same: $file"
  else
    echo "DIFFERENT: $file" >&2
    different=1
  fi
done
if ((different)); then
  keep=1
  echo "two builds of $hash differ; both are kept in $work for a look (cmp -l, readelf -S)" >&2
  exit 1
fi
echo "two builds of $hash in two folders are the same"
