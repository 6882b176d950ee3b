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
  binutils desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The release file, named from where this command was started.
if [ -n "${ZOVLUMO_RELEASE_CONFIG:-}" ]; then
  ZOVLUMO_RELEASE_CONFIG="$(realpath -m -- "$ZOVLUMO_RELEASE_CONFIG")"
  export ZOVLUMO_RELEASE_CONFIG
fi

jobs="$(nproc 2>/dev/null || echo 2)"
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
    cpack --config "$build/CPackConfig.cmake" -B "$out"
    rm -rf "$out/_CPack_Packages"
    # Which update settings went into the package.
    cat "$build/update-settings.txt"
    echo "Install it with: sudo apt-get install $(ls "$out"/zovlumo_*.deb | head -n 1)"
    ;;
  test)
    cmake --build "$build" -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 900
    # The image libraries again under AddressSanitizer and UBSan.
    san="$build-sanitize"
    cmake -S "$root" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOVLUMO_SANITIZE=ON
    cmake --build "$san" -j "$jobs" --target zov_sanitize_tests
    ctest --test-dir "$san" -L sanitize --output-on-failure -j "$jobs" --timeout 900
    ;;
  *)
    echo "usage: $0 run|test|package" >&2; exit 2 ;;
esac
