#!/usr/bin/env bash
# Builds one commit twice, in two folders of different names and depths,
# once with the build folder inside the source tree (build/, as
# tools/bootstrap.sh builds) and once beside it, packs each, and checks that
# the station's programs and packages come out byte for byte the same: the
# program, its two image libraries, the manual page, the package's version
# and the Debian package itself. The build maps the source and build
# folders' paths to "." (-ffile-prefix-map, top CMakeLists.txt), moc names
# headers by their include folder (CMAKE_AUTOMOC_PATH_PREFIX), the manual
# page is dated with the commit and cpack gives every file of the package
# the commit's time (SOURCE_DATE_EPOCH), so nothing of where or when it was
# built stays in them.
#
#   tools/check_reproducible.sh [<commit>]     (default: HEAD)
#
# Each build is a clone of this repository checked out at the commit
# (RelWithDebInfo, as tools/bootstrap.sh builds, with debug information,
# which names paths too), without tests; both lie in a private temporary
# folder that goes at the end (and stays when they differ, to see why).
# CMAKE_BUILD_PARALLEL_LEVEL sets the jobs (default: one per core). Exit
# code 0 when every file is the same, 1 when one differs (the script names
# it), 2 for wrong arguments.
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

# <folder> <build folder, relative to it>: inside the source tree, beside it.
built=()
for layout in "$work/one source/build" "$work/a-second-folder/deeper build"; do
  folder="${layout% *}"
  build="$folder/${layout##* }"
  mkdir -p "$folder"
  git -c safe.directory="$root" clone -q --no-checkout "$root" "$folder/source"
  git -C "$folder/source" -c advice.detachedHead=false checkout -q --detach "$hash"
  echo "Building $hash in $build"
  cmake -S "$folder/source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZOVLUMO_BUILD_TESTS=OFF >"$folder/configure.log" 2>&1 \
    || { cat "$folder/configure.log" >&2; echo "configuring in $folder failed" >&2; exit 1; }
  cmake --build "$build" -j "$jobs" --target zov_package_parts >"$folder/build.log" 2>&1 \
    || { tail -n 50 "$folder/build.log" >&2; echo "the build in $folder failed" >&2; exit 1; }
  echo "Packing it"
  cpack --config "$build/CPackConfig.cmake" -B "$folder/package" >"$folder/cpack.log" 2>&1 \
    || { tail -n 50 "$folder/cpack.log" >&2; echo "packing in $folder failed" >&2; exit 1; }
  debs=("$folder"/package/zovlumo_*.deb)
  [[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "cpack made no one package in $folder" >&2; exit 1; }
  cp -- "${debs[0]}" "$build/zovlumo.deb"
  built+=("$build")
done

different=0
for file in bin/zovlumo bin/libvelkfx.so bin/libtarnfx.so src/programs/doc/zovlumo.1.gz package_version.txt \
  zovlumo.deb; do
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
echo "two builds of $hash in two folders, inside the source tree and beside it, are the same, and so are their packages"
