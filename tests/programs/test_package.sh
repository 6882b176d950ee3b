#!/usr/bin/env bash
# The Debian package, made from the build tree as tools/bootstrap.sh package
# makes it, then unpacked and started as an installed station runs.
#   test_package.sh <build dir> <version> <zovlumo-preset>
# 1. cpack makes zovlumo_<version>_<arch>.deb (nothing is built again);
# 2. its fields: name, version, architecture, and Depends naming the package
#    of every library the shipped programs load, Qt's plugins and the
#    programs the station starts;
# 3. its files: the program folder /opt/zovlumo whole, /usr/bin/zovlumo, the
#    launcher, the icons, the udev rule as the build made it; no emulated
#    twin, no renderer, no test program, nothing setuid or world-writable;
# 4. unpacked (dpkg-deb -x), the program runs from /opt/zovlumo with its
#    libraries, reads its lists, translations and ICC packages there, and
#    keeps its work in ~/ZovLumo of a temporary home, never in its own
#    folder. The unpacked tree holds the package's marker file, which makes
#    it an installed station also for root, who may write anywhere (CI runs
#    as root, so a folder the user cannot write cannot be made here; the
#    write check is tested on its own in tst_filesystemhelper).
set -euo pipefail
build="$(cd "$1" && pwd)"
version="$2"
preset="$3"
work="$(mktemp -d)"
station_pid=""
cleanup() {
  if [ -n "$station_pid" ] && kill -0 "$station_pid" 2>/dev/null; then
    kill -KILL "$station_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- [${SECONDS}s] $*"; }

# --- 1. The package ---------------------------------------------------------
step "cpack"
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
arch="$(dpkg --print-architecture)"
deb="$work/out/zovlumo_${version}_${arch}.deb"
[ -f "$deb" ] || { ls -la "$work/out" >&2; fail "no $deb"; }

# --- 2. Fields ---------------------------------------------------------------
step "fields"
[ "$(dpkg-deb -f "$deb" Package)" = zovlumo ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "architecture"
depends="$(dpkg-deb -f "$deb" Depends)"
depends_names=" $(echo "$depends" | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/ //g' | grep -v '^$' | tr '\n' ' ')"
has_dep() { case "$depends_names" in *" $1 "*) return 0 ;; esac; return 1; }
for p in qt6-qpa-plugins qt6-image-formats-plugins libusb-1.0-0 imagemagick-6.q16 zip unzip libssl3 \
         libjpeg62-turbo libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6xml6 xdg-utils; do
  has_dep "$p" || fail "Depends lacks $p: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"

# --- 3. Files ----------------------------------------------------------------
step "contents"
dpkg-deb -c "$deb" >"$work/contents"
path_of() { awk '{ for (i = 6; i <= NF; i++) if ($i ~ /^\.\//) { print $i; break } }' "$work/contents"; }
path_of >"$work/paths"
expect() { grep -qxF "./$1" "$work/paths" || fail "the package lacks /$1"; }
for f in opt/zovlumo/zovlumo opt/zovlumo/libvelkfx.so opt/zovlumo/libtarnfx.so opt/zovlumo/languages.txt \
         opt/zovlumo/regions.txt opt/zovlumo/installed.txt opt/zovlumo/icc_root/input.icm \
         usr/share/applications/zovlumo.desktop usr/lib/udev/rules.d/70-zovlumo.rules \
         usr/share/icons/hicolor/scalable/apps/zovlumo.svg; do
  expect "$f"
done
for size in 16 24 32 48 64 128 256 512; do expect "usr/share/icons/hicolor/${size}x${size}/apps/zovlumo.png"; done
# Every language has its translation, every region its ICC package.
while IFS=';' read -r code _; do
  [ -n "$code" ] && expect "opt/zovlumo/translations/lmapp_${code}.qm"
done <"$build/bin/languages.txt"
while IFS=';' read -r code _; do
  [ -n "$code" ] || continue
  grep -q "^\./opt/zovlumo/icc_packages/${code}/VT15/." "$work/paths" || fail "no ICC package for region $code"
done <"$build/bin/regions.txt"
grep -qE '^l.* \./usr/bin/zovlumo -> \.\./\.\./opt/zovlumo/zovlumo$' "$work/contents" \
  || fail "/usr/bin/zovlumo is not a link to the program: $(grep usr/bin "$work/contents")"
if grep -E 'zovlumo-emulated|zovlumo-render|zovlumo-preset|/tst_|/test_' "$work/paths"; then
  fail "the package holds a program that is not the station's"
fi
# Modes: no setuid or setgid file, nothing world-writable but links.
if awk '$1 !~ /^l/ && ($1 ~ /[sS]/ || substr($1, 9, 1) == "w")' "$work/contents" | grep .; then
  fail "setuid or world-writable entries"
fi
dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - >"$work/control"
grep -qE '^-rwxr-xr-x .* \./postinst$' "$work/control" || fail "no executable postinst: $(cat "$work/control")"

# --- 4. Unpacked -------------------------------------------------------------
step "unpack"
root="$work/root"
dpkg-deb -x "$deb" "$root"
opt="$root/opt/zovlumo"
cmp "$root/usr/lib/udev/rules.d/70-zovlumo.rules" "$build/src/programs/70-zovlumo.rules" \
  || fail "the packaged udev rule is not the one made from the core's table"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/zovlumo.desktop" || fail "desktop entry"
fi
# The program reports the package's version: one version for both.
reported="$(timeout 60 "$opt/zovlumo" --version)" || fail "zovlumo --version failed"
[ "$reported" = "zovlumo $version" ] || fail "the program reports '$reported', the package is $version"
readelf -d "$opt/zovlumo" | grep -q 'R.*PATH.*\[\$ORIGIN\]' || fail "the program's RUNPATH is not \$ORIGIN"
for lib in libvelkfx.so libtarnfx.so; do
  found="$(ldd "$opt/zovlumo" | awk -v l="$lib" '$1 == l { print $3 }')"
  [ "$found" = "$opt/$lib" ] || fail "$lib is loaded from '$found', not from the program's folder"
done
# Every library the program and its libraries load comes from a package the
# package depends on (or is one of its own).
for elf in "$opt/zovlumo" "$opt/libvelkfx.so" "$opt/libtarnfx.so"; do
  for needed in $(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    case "$needed" in libvelkfx.so|libtarnfx.so|ld-linux*|libc.so.*|libm.so.*) continue ;; esac
    file="$(ldd "$elf" | awk -v l="$needed" '$1 == l { print $3 }')"
    [ -n "$file" ] || fail "$needed of $elf not found"
    owner="$(dpkg -S "$(readlink -f "$file")" 2>/dev/null || dpkg -S "$file" 2>/dev/null || true)"
    owner="${owner%%:*}"
    [ -n "$owner" ] || fail "no Debian package holds $file"
    has_dep "$owner" || fail "$needed ($owner) is not in Depends: $depends"
  done
done
find "$root" -printf '%p %s %m %T@\n' | sort >"$work/tree-before"

# The station runs as an installed one: a temporary home, offscreen.
home="$work/home"
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
       QT_LOGGING_RULES="default.debug=true"
station="$home/ZovLumo"

# Waits until the command "$2..." succeeds (60 s at most); $1 is the
# station's output, shown when it does not.
wait_until() {
  local log="$1" i
  shift
  for ((i = 0; i < 600; i++)); do
    "$@" && return 0
    kill -0 "$station_pid" 2>/dev/null || { cat "$log" >&2; fail "the station ended while waiting for: $*"; }
    sleep 0.1
  done
  cat "$log" >&2
  fail "not within 60 s: $*"
}
has_line() { grep -qE "$2" "$1"; }
stop_station() {
  kill -TERM "$station_pid" 2>/dev/null || true
  local i
  for ((i = 0; i < 300; i++)); do kill -0 "$station_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$station_pid" 2>/dev/null || true
  wait "$station_pid" 2>/dev/null || true
  station_pid=""
}

step "first start: the language and region chooser, its lists from /opt/zovlumo"
"$root/usr/bin/zovlumo" >"$work/first.log" 2>&1 &
station_pid=$!
wait_until "$work/first.log" has_line "$work/first.log" "LanguageChooserDialog languages:"
languages="$(grep -c ';' "$opt/languages.txt")"
regions="$(grep -c ';' "$opt/regions.txt")"
grep -qE "LanguageChooserDialog languages: $languages regions: $regions\$" "$work/first.log" \
  || fail "the chooser does not offer the shipped lists: $(grep 'LanguageChooserDialog languages' "$work/first.log")"
[ -f "$station/repository/settings/settings.xml" ] || fail "no settings in $station"
stop_station

step "second start: language and region chosen, to work"
region="$(head -n 1 "$opt/regions.txt" | cut -d';' -f1)"
chosen="$("$preset" "$opt" de_DE "$region")"
[ "$chosen" = "$station" ] || fail "the preset chose $chosen, not $station"
# A station from before the PZ270 profiles: the start tops them up from the
# shipped package.
[ -d "$station/repository/icc/PZ270SD" ] || fail "the region's ICC package was not loaded"
rm -rf "$station/repository/icc/PZ270SD"
# A software update kept for the operator: the package of this version is
# installed now and goes at the start, a newer one stays.
mkdir -p "$station/updates"
echo installed >"$station/updates/zovlumo_${version}.deb"
echo newer >"$station/updates/zovlumo_99.0.deb"
"$root/usr/bin/zovlumo" >"$work/second.log" 2>&1 &
station_pid=$!
# Started: the station's lock is taken and the debug log (its lines go
# there once the start has set it up) has the version line.
wait_until "$work/second.log" test -e "$station/station.lock"
wait_until "$work/second.log" bash -c 'cat "$1"/zovlumo/Logs/*/main_*.log 2>/dev/null | grep -q "LMP VERSION"' _ "$XDG_DATA_HOME"
[ ! -e "$station/updates/zovlumo_${version}.deb" ] || fail "the installed version's kept package is still there"
[ -e "$station/updates/zovlumo_99.0.deb" ] || fail "the newer kept package was removed"
grep -qE "Translations file loaded: +true" "$work/second.log" || fail "translations not found: $(cat "$work/second.log")"
grep -qE "Copy PZ270 SD ICC profiles result: +true" "$work/second.log" || fail "ICC top-up from the package"
cmp -s "$opt/icc_packages/$region/PZ270SD/SD_PZ270-GLBv1.icc" "$station/repository/icc/PZ270SD/SD_PZ270-GLBv1.icc" \
  || fail "the topped-up profile is not the package's"
for f in prints/queue prints/archive txt station.lock; do
  [ -e "$station/$f" ] || fail "no $f in the station's folder $station"
done
stop_station

# The installed folder is as the package left it.
find "$root" -printf '%p %s %m %T@\n' | sort >"$work/tree-after"
diff "$work/tree-before" "$work/tree-after" >&2 || fail "the station wrote into its installed folder"
echo "package test passed"
