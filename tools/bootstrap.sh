#!/usr/bin/env bash
# Set up a fresh Debian 12 machine for the print station.
#   tools/bootstrap.sh run      install what is missing, build, start the
#                               station (without a display: the emulated
#                               demo, tools/demo/run_demo.sh)
#   tools/bootstrap.sh test     install what is missing, build, run every test
#   tools/bootstrap.sh package  install what is missing, build the station,
#                               make zovlumo_<version>_<arch>.deb in build/
#                               (ZOVLUMO_PACKAGE_DIR chooses the folder) with
#                               the update settings of the release file named
#                               by ZOVLUMO_RELEASE_CONFIG (README, "Making a
#                               release")
set -euo pipefail
mode="${1:-run}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZOVLUMO_BUILD_DIR:-$root/build}"

packages=(
  build-essential cmake pkg-config ninja-build git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-image-formats-plugins qt6-translations-l10n fonts-dejavu-core
  libgl-dev libusb-1.0-0-dev
  imagemagick zip unzip icc-profiles-free openssl libssl-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-numpy python3-aiosmtpd
  binutils desktop-file-utils lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  # As root, or through sudo (a Debian 12 installed with a root password
  # has no sudo: then run this command as root, e.g. after su -).
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Installing them needs root: run this command as root (su -), or install sudo." >&2
      exit 1
    fi
    sudo="sudo"
  fi
  # Another package manager may hold the package lock (on a fresh desktop
  # the automatic updates often do): wait for it, up to half an hour, and
  # say so. apt-get install waits itself (DPkg::Lock::Timeout); apt-get
  # update does not wait for the lists' lock, so it is run again while apt
  # says that the lock is held. apt speaks English here (LC_ALL=C, no
  # LANGUAGE), whatever the desktop's language: its messages are read.
  lock_wait=1800
  apt_get() { # apt_get <argument>...: apt-get, once the package lock is free
    local started=$SECONDS err rc
    err="$(mktemp)"
    while :; do
      rc=0
      $sudo env LC_ALL=C LANGUAGE= apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>"$err" || rc=$?
      if ((rc != 0)) && grep -qE 'Could not get lock|Unable to lock|Unable to acquire' "$err" \
        && ((SECONDS - started < lock_wait)); then
        echo "Another package manager holds the package lock (e.g. the desktop's automatic updates):" \
          "waiting for it ($((SECONDS - started)) s of at most $lock_wait s so far)..."
        sleep 5
        continue
      fi
      cat "$err" >&2
      rm -f "$err"
      return "$rc"
    done
  }
  echo "Installing: ${missing[*]}"
  echo "(If another package manager holds the package lock, this waits for it up to $((lock_wait / 60)) minutes.)"
  apt_get update -q
  DEBIAN_FRONTEND=noninteractive apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

# The release file, named from where this command was started.
if [ -n "${ZOVLUMO_RELEASE_CONFIG:-}" ]; then
  ZOVLUMO_RELEASE_CONFIG="$(realpath -m -- "$ZOVLUMO_RELEASE_CONFIG")"
  export ZOVLUMO_RELEASE_CONFIG
fi

# Parallel jobs: CMAKE_BUILD_PARALLEL_LEVEL when set (fewer on a machine
# short of memory), else one per core; the tests take CTEST_PARALLEL_LEVEL,
# else the same number.
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}"
test_jobs="${CTEST_PARALLEL_LEVEL:-$jobs}"
for n in "$jobs" "$test_jobs"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "Not a number of parallel jobs: '$n'" >&2; exit 2; }
done
# The tests fetch updates from a plain http:// server on 127.0.0.1, which
# only a test build takes; the station itself takes https:// servers only.
update_test_server=OFF
if [ "$mode" = test ]; then update_test_server=ON; fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZOVLUMO_UPDATE_TEST_SERVER="$update_test_server"

case "$mode" in
  run)
    # Only what the station needs: the program, its emulated twin, the
    # translations, the window renderer and the demo's preset tool (no test
    # programs).
    cmake --build "$build" -j "$jobs" --target zovlumo zovlumo-emulated zov_translations zovlumo-render zovlumo-preset
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display (DISPLAY and WAYLAND_DISPLAY are not set): running the station's"
      echo "emulated twin offscreen on example printers. With a desktop session,"
      echo "this command starts the real station: $build/bin/zovlumo"
      echo
      exec "$root/tools/demo/run_demo.sh" "$build"
    fi
    exec "$build/bin/zovlumo"
    ;;
  package)
    # The package takes what the build made; cpack builds nothing again.
    cmake --build "$build" -j "$jobs" --target zov_package_parts
    out="${ZOVLUMO_PACKAGE_DIR:-$build}"
    cpack_log="$(mktemp)"
    cpack --config "$build/CPackConfig.cmake" -B "$out" | tee "$cpack_log"
    rm -rf "$out/_CPack_Packages"
    # Which update settings went into the package.
    cat "$build/update-settings.txt"
    # The package just made, as cpack names it ("- package: <file> generated").
    deb="$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$cpack_log" | tail -n 1)"
    rm -f "$cpack_log"
    [ -n "$deb" ] && [ -f "$deb" ] || { echo "cpack named no package it made" >&2; exit 1; }
    echo
    echo "Package: $deb"
    echo "Install it as root (su -, on a Debian installed with a root password) or with sudo:"
    echo "    apt-get install $deb"
    echo "    sudo apt-get install $deb"
    ;;
  test)
    cmake --build "$build" -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$build" --output-on-failure -j "$test_jobs" --timeout 900
    # The image libraries again under AddressSanitizer and UBSan.
    san="$build-sanitize"
    cmake -S "$root" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOVLUMO_SANITIZE=ON
    cmake --build "$san" -j "$jobs" --target zov_sanitize_tests
    ctest --test-dir "$san" -L sanitize --output-on-failure -j "$test_jobs" --timeout 900
    ;;
  *)
    echo "usage: $0 run|test|package" >&2; exit 2 ;;
esac
