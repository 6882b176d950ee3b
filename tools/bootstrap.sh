#!/usr/bin/env bash
# Set up a fresh Debian 12 machine for the print station.
#   tools/bootstrap.sh run    install what is missing, build, start the station
#   tools/bootstrap.sh test   install what is missing, build, run every test
set -euo pipefail
mode="${1:-run}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZOVLUMO_BUILD_DIR:-$root/build}"

packages=(
  build-essential cmake pkg-config ninja-build git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-image-formats-plugins qt6-translations-l10n
  libgl-dev libusb-1.0-0-dev
  imagemagick zip unzip icc-profiles-free openssl libssl-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-numpy python3-aiosmtpd
  binutils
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

jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

case "$mode" in
  run)
    # Only what the station needs: the program, its emulated twin, the
    # translations and the window renderer (no test programs).
    cmake --build "$build" -j "$jobs" --target zovlumo zovlumo-emulated zov_translations zovlumo-render
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      cat >&2 <<EOF
No display: the station is a desktop program and needs a screen (DISPLAY or
WAYLAND_DISPLAY is not set). Start it from a desktop session, or over ssh with
X forwarding (ssh -X), with:
    $build/bin/zovlumo
To look at its windows without a display, render them into PNG files:
    $build/bin/zovlumo-render /tmp/zovlumo-windows
EOF
      exit 1
    fi
    exec "$build/bin/zovlumo"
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
    echo "usage: $0 run|test" >&2; exit 2 ;;
esac
