#!/usr/bin/env bash
# The Debian package, made from the build tree as tools/bootstrap.sh package
# makes it, then unpacked and started as an installed station runs.
#   test_package.sh <build dir> <version> <zovlumo-preset> [<hardening: fortified|hardened|none>]
# <version> is the program's own (the project's number); the package's is
# the one the build wrote into <build dir>/package_version.txt.
# 1. cpack makes zovlumo_<package version>_<arch>.deb (nothing is built
#    again; building its parts compiles no printer emulator) under umask
#    077, and again a while later under umask 022 with another program at
#    /opt/zovlumo/zovlumo (in a private mount namespace, where one can be
#    made) the same package byte for byte, no file in it newer than the
#    commit's time (package_epoch.txt), its folders 0755, its files 0644 or
#    0755, its Installed-Size what the packed files take;
# 2. its fields: name, version (the build's: the number of a release, else
#    a development build's, below the release or, after it, above it and
#    below the next number), architecture, and Depends naming the package
#    of every library the shipped programs load, of the Qt plugins it loads
#    (the X11 platform plugin, the TIFF reader), the programs the station
#    starts, and nothing it does not use;
# 3. its files: the program folder /opt/zovlumo whole, /usr/bin/zovlumo, the
#    launcher, the icons, the udev rule as the build made it; no emulated
#    twin, no renderer, no test program, nothing setuid or world-writable;
#    the copyright file in Debian's machine-readable format (the station's
#    terms, the ICC profiles' licence as Debian ships it), the changelog of
#    this version (gzip -9n), the program and its libraries with the
#    RUNPATH $ORIGIN alone and hardened as the build was configured
#    (test_binaries.sh), and neither they nor the build's own copies name
#    the source or build folder (the build maps them to ".", so that two
#    builds of one commit in two folders are the same;
#    tools/check_reproducible.sh builds twice and compares); the manual page
#    dated with the commit's date, not the day of the build;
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
hardening="${4:-fortified}"
package_version="$(head -n 1 "$build/package_version.txt")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_root="$(cd "$here/../.." && pwd)"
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
# Packed under the umask 077 of a careful packer: the package is the same.
step "cpack, umask 077"
if ! (umask 077 && cpack --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
arch="$(dpkg --print-architecture)"
deb="$work/out/zovlumo_${package_version}_${arch}.deb"
[ -f "$deb" ] || { ls -la "$work/out" >&2; fail "no $deb"; }
# Packed again a while later, under another umask and with another program
# at /opt/zovlumo/zovlumo on the packer's machine (where a private mount
# namespace can be made to put it there), it is the same package byte for
# byte: every file, folder and member carries the commit's time, not the
# time of packing (SOURCE_DATE_EPOCH, from the build), its modes are
# Debian's, and its Installed-Size counts what it packs.
step "cpack again, umask 022, another installed program"
sleep 2
again=(env -u SOURCE_DATE_EPOCH cpack --config "$build/CPackConfig.cmake" -B "$work/again")
if unshare -m true 2>/dev/null; then
  (umask 022 && unshare -m bash -c 'mount -t tmpfs zovlumo-test /opt && mkdir -p /opt/zovlumo &&
     head -c 20000000 /dev/zero >/opt/zovlumo/zovlumo && exec "$@"' _ "${again[@]}") >"$work/cpack-again.log" 2>&1 \
    || { cat "$work/cpack-again.log" >&2; fail "cpack failed the second time"; }
else
  echo "no private mount namespace here: packed again without another program at /opt/zovlumo"
  (umask 022 && "${again[@]}") >"$work/cpack-again.log" 2>&1 \
    || { cat "$work/cpack-again.log" >&2; fail "cpack failed the second time"; }
fi
cmp -s -- "$deb" "$work/again/zovlumo_${package_version}_${arch}.deb" \
  || fail "two packages of one build differ: $(cmp -- "$deb" "$work/again/zovlumo_${package_version}_${arch}.deb" 2>&1 | head -n 1)"
expected_time="$(head -n 1 "$build/package_epoch.txt")"
newest_time="$(dpkg-deb --fsys-tarfile "$deb" | tar -t --full-time -v | awk '{ print $4 " " $5 }' | sort | tail -n 1)"
[ "$(date -u -d "$newest_time UTC" +%s)" -le "$expected_time" ] \
  || fail "the package holds a file of $newest_time, newer than its commit's time ($expected_time)"
rm -rf -- "$work/again"

# --- 2. Fields ---------------------------------------------------------------
step "fields"
[ "$(dpkg-deb -f "$deb" Package)" = zovlumo ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$package_version" ] || fail "version $(dpkg-deb -f "$deb" Version), not $package_version"
# A development build's package sorts below the release of its number, so
# that the release installs over it, or, built of a commit after the
# release, above it and below the next number; a release's is the number
# itself.
if [ "$package_version" != "$version" ]; then
  case "$package_version" in
    "$version~git"*)
      dpkg --compare-versions "$package_version" lt "$version" \
        || fail "the development package $package_version does not sort below the release $version" ;;
    "$version+git"*)
      dpkg --compare-versions "$package_version" gt "$version" \
        || fail "the package $package_version of a commit after the release does not sort above $version"
      next="${version%.*}.$((${version##*.} + 1))"
      dpkg --compare-versions "$package_version" lt "$next~" \
        || fail "the package $package_version does not sort below the next number $next" ;;
    *) fail "the package version $package_version is not $version~git<time>.<n>.<hash> or $version+git<time>.<n>.<hash>" ;;
  esac
fi
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "architecture"
# Installed-Size as dpkg-gencontrol counts the packed files: each file and
# link its size in KiB rounded up, every other entry 1 KiB.
counted="$(dpkg-deb --fsys-tarfile "$deb" | python3 -c '
import sys, tarfile
total = 0
with tarfile.open(fileobj=sys.stdin.buffer, mode="r|") as files:
    for m in files:
        if m.islnk():
            continue
        total += (m.size + 1023) // 1024 if m.isreg() else (len(m.linkname.encode()) + 1023) // 1024 if m.issym() else 1
print(total)')"
[ "$(dpkg-deb -f "$deb" Installed-Size)" = "$counted" ] \
  || fail "Installed-Size is $(dpkg-deb -f "$deb" Installed-Size), the packed files take $counted KiB"
depends="$(dpkg-deb -f "$deb" Depends)"
depends_names=" $(echo "$depends" | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/ //g' | grep -v '^$' | tr '\n' ' ')"
has_dep() { case "$depends_names" in *" $1 "*) return 0 ;; esac; return 1; }
for p in qt6-image-formats-plugins libusb-1.0-0 imagemagick-6.q16 zip unzip libssl3 \
         libjpeg62-turbo libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6xml6 xdg-utils; do
  has_dep "$p" || fail "Depends lacks $p: $depends"
done
# The Qt plugins the station loads come from packages it depends on: the
# X11 platform plugin (a desktop session) and the TIFF reader (the photo
# import offers *.tif); no package that holds none of them.
for plugin in platforms/libqxcb.so imageformats/libqtiff.so imageformats/libqjpeg.so; do
  owner="$(dpkg -S "*/qt6/plugins/$plugin" 2>/dev/null | head -n 1 || true)"
  owner="${owner%%:*}"
  [ -n "$owner" ] || fail "no Debian package here holds the Qt plugin $plugin"
  has_dep "$owner" || fail "the Qt plugin $plugin ($owner) is not in Depends: $depends"
done
has_dep qt6-qpa-plugins && fail "Depends names qt6-qpa-plugins (VNC and touch plugins only): $depends"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"

# Debian's package checker, where it is installed: no error and no warning;
# the one tag the package overrides (its folder in /opt) says why there.
if command -v lintian >/dev/null; then
  step "lintian"
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian"; }
  grep -E '^[EW]: ' "$work/lintian.log" >&2 && fail "lintian reports: $(grep -E '^[EW]: ' "$work/lintian.log")"
else
  echo "lintian is not installed: the package is not checked with it"
fi

# --- 3. Files ----------------------------------------------------------------
step "contents"
dpkg-deb -c "$deb" >"$work/contents"
path_of() { awk '{ for (i = 6; i <= NF; i++) if ($i ~ /^\.\//) { print $i; break } }' "$work/contents"; }
path_of >"$work/paths"
expect() { grep -qxF "./$1" "$work/paths" || fail "the package lacks /$1"; }
for f in opt/zovlumo/zovlumo opt/zovlumo/libvelkfx.so opt/zovlumo/libtarnfx.so opt/zovlumo/languages.txt \
         opt/zovlumo/regions.txt opt/zovlumo/installed.txt opt/zovlumo/icc_root/input.icm \
         usr/share/applications/zovlumo.desktop usr/lib/udev/rules.d/70-zovlumo.rules \
         usr/share/icons/hicolor/scalable/apps/zovlumo.svg usr/share/doc/zovlumo/copyright \
         usr/share/doc/zovlumo/changelog.gz usr/share/lintian/overrides/zovlumo usr/share/man/man1/zovlumo.1.gz; do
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
grep -qE '^l.* \./usr/bin/zovlumo -> /opt/zovlumo/zovlumo$' "$work/contents" \
  || fail "/usr/bin/zovlumo is not an absolute link to the program: $(grep usr/bin "$work/contents")"
# Installed elsewhere, or staged with DESTDIR, the link names the program
# where that installation puts it (not the configured prefix, not the
# staging folder).
step "install with another prefix, staged"
staged="$work/staged"
prefix="$work/elsewhere"
DESTDIR="$staged" cmake --install "$build" --component station --prefix "$prefix" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fail "cmake --install with DESTDIR and another prefix failed"; }
[ -x "$staged$prefix/opt/zovlumo/zovlumo" ] || fail "no program in $staged$prefix/opt/zovlumo"
[ "$(readlink "$staged$prefix/usr/bin/zovlumo")" = "$prefix/opt/zovlumo/zovlumo" ] \
  || fail "the staged /usr/bin/zovlumo links to '$(readlink "$staged$prefix/usr/bin/zovlumo")', not to $prefix/opt/zovlumo/zovlumo"
# Moved into place, the command starts the program.
mkdir -p "$prefix"
mv "$staged$prefix"/* "$prefix"/
[ "$("$prefix/usr/bin/zovlumo" --version)" = "zovlumo $version" ] || fail "the installed command does not start the program"
rm -rf "$staged" "$prefix"
if grep -E 'zovlumo-emulated|zovlumo-render|zovlumo-preset|/tst_|/test_' "$work/paths"; then
  fail "the package holds a program that is not the station's"
fi
# Modes: folders 0755, files 0644 or 0755 (whatever the packer's umask), so
# no setuid or setgid file and nothing world-writable but links.
if awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/' "$work/contents" | grep .; then
  fail "entries whose mode is not 0755 for a folder, 0644 or 0755 for a file"
fi
# The package's build makes the station alone: not the printer emulator,
# which only the tests and the emulated twin link.
if [ -f "$build/build.ninja" ] && command -v ninja >/dev/null; then
  ninja -C "$build" -t commands zov_package_parts | grep -q 'zovemu_' \
    && fail "building the package's parts (zov_package_parts) compiles the printer emulator"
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
# The program reports its own number, the one the update check compares and
# the package's version begins with.
reported="$(timeout 180 "$opt/zovlumo" --version)" || fail "zovlumo --version failed"
[ "$reported" = "zovlumo $version" ] || fail "the program reports '$reported', not zovlumo $version (package $package_version)"
readelf -d "$opt/zovlumo" | grep -q 'R.*PATH.*\[\$ORIGIN\]' || fail "the program's RUNPATH is not \$ORIGIN"
# The station's software update key, where the publishing script reads it:
# one section of the packed (stripped) program.
[ "$(readelf -S -W "$opt/zovlumo" 2>/dev/null | grep -c ' \.zovlumo_software_key ')" = 1 ] \
  || fail "the packed program has no section .zovlumo_software_key"
bash "$here/test_binaries.sh" "$opt" "$hardening" || fail "the installed program and libraries are not built as they should be"
# No path of the folders the build ran in: not in the packed programs, nor
# in the build's own copies with their debug information.
for elf in "$opt/zovlumo" "$opt/libvelkfx.so" "$opt/libtarnfx.so" \
           "$build/bin/zovlumo" "$build/bin/libvelkfx.so" "$build/bin/libtarnfx.so"; do
  for folder in "$source_root" "$build"; do
    if strings -a "$elf" | grep -qF -- "$folder"; then
      fail "$elf names the folder $folder: $(strings -a "$elf" | grep -F -- "$folder" | head -n 3)"
    fi
  done
done

step "copyright and changelog"
doc="$root/usr/share/doc/zovlumo"
# The copyright file: Debian's machine-readable format; each Files
# paragraph's licence has its text, there or in a License paragraph of its
# own; the ICC profiles are under the licence of icc-profiles-free, with its
# text as Debian ships it; the station's own files say that no licence is
# granted.
[ "$(head -n 1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
  || fail "the copyright file is not in the machine-readable format: $(head -n 1 "$doc/copyright")"
# One line per paragraph: <Files patterns>|<licence>|<has its text: 0/1>.
awk 'BEGIN { RS = ""; FS = "\n" }
     { files = ""; license = ""; text = 0; field = ""
       for (i = 1; i <= NF; i++) {
         if ($i ~ /^[A-Za-z-]+:/) { field = $i; sub(/:.*/, "", field) }
         if ($i ~ /^Files:/) { files = $i; sub(/^Files: */, "", files) }
         else if ($i ~ /^License:/) { license = $i; sub(/^License: */, "", license) }
         else if ($i ~ /^ / && field == "License") text = 1
       }
       if (license != "") print files "|" license "|" text }' "$doc/copyright" >"$work/licences"
grep -q '^\*|' "$work/licences" || fail "no Files: * paragraph for the station's own files"
while IFS='|' read -r files licence text; do
  [ -n "$files" ] && [ "$text" = 0 ] || continue
  grep -qxF "|$licence|1" "$work/licences" || fail "the licence '$licence' of '$files' has no text"
done <"$work/licences"
own_licence="$(awk -F'|' '$1 == "*" { print $2 }' "$work/licences")"
grep -qE '(grants|granted) no licence|no licence to copy' "$doc/copyright" \
  || fail "the copyright file does not say that the station grants no licence"
icc_line="$(grep -E '^(opt/zovlumo/icc_root/\* opt/zovlumo/icc_packages/\*)\|' "$work/licences" || true)"
[ -n "$icc_line" ] || fail "no Files paragraph for the ICC profiles: $(cat "$work/licences")"
[ "$(cut -d'|' -f2 <<<"$icc_line")" = Zlib ] || fail "the ICC profiles' licence is not Zlib: $icc_line"
[ "$own_licence" != Zlib ] || fail "the station's own files under the profiles' licence"
licence_text() { awk -v want="License: $2" 'BEGIN { RS = ""; FS = "\n" } $1 == want { print; exit }' "$1"; }
[ -n "$(licence_text "$doc/copyright" Zlib)" ] || fail "no stand-alone Zlib licence text"
debian_copyright=/usr/share/doc/icc-profiles-free/copyright
if [ -f "$debian_copyright" ]; then
  diff <(licence_text "$debian_copyright" Zlib) <(licence_text "$doc/copyright" Zlib) >&2 \
    || fail "the Zlib text is not the one of icc-profiles-free"
  for holder in "Kai-Uwe Behrmann" "Marti Maria" "Graeme Gill"; do
    grep -q "$holder" "$doc/copyright" || fail "the profiles' copyright holder $holder is missing"
  done
fi
# What the copyright file says of the profiles holds: each shipped one is
# the profile of icc-profiles-free.
if [ -f /usr/share/color/icc/sRGB.icc ]; then
  while IFS= read -r -d '' profile; do
    cmp -s "$profile" /usr/share/color/icc/sRGB.icc || fail "$profile is not icc-profiles-free's sRGB.icc"
  done < <(find "$opt/icc_root" "$opt/icc_packages" -type f -print0)
fi

# The changelog: the repository's file, compressed with gzip -9n (no name,
# no time stamp), its newest entry this version.
gzip -t "$doc/changelog.gz" || fail "changelog.gz is not gzip"
header="$(od -An -tu1 -N8 "$doc/changelog.gz" | tr -s ' ')"
read -r _ _ _ flags t0 t1 t2 t3 <<<"$header"
(( (flags & 8) == 0 && t0 + t1 + t2 + t3 == 0 )) || fail "changelog.gz keeps a name or a time stamp: $header"
zcat "$doc/changelog.gz" | cmp -s - "$source_root/src/programs/package/changelog" \
  || fail "changelog.gz is not src/programs/package/changelog"
zcat "$doc/changelog.gz" >"$work/changelog"
# The manual page names this build's package version and the option the
# program takes.
zcat "$root/usr/share/man/man1/zovlumo.1.gz" >"$work/zovlumo.1"
head -n 1 "$work/zovlumo.1" | grep -qF "\"zovlumo $package_version\"" \
  || fail "the manual page is not of version $package_version: $(head -n 1 "$work/zovlumo.1")"
grep -qF '.B \-\-version' "$work/zovlumo.1" || fail "the manual page does not list --version"
grep -q '@[A-Z_]*@' "$work/zovlumo.1" && fail "the manual page keeps a placeholder: $(grep '@[A-Z_]*@' "$work/zovlumo.1")"
grep -qi 'no options' "$work/zovlumo.1" && fail "the manual page says the program takes no options"
# Its date is the commit's (the build wrote it beside the version), in UTC;
# checked against git where the build is of the commit checked out now.
[ -f "$build/package_date.txt" ] || fail "the build wrote no date for the manual page"
page_date="$(head -n 1 "$work/zovlumo.1" | awk -F'"' '{ print $2 }')"
[ "$page_date" = "$(head -n 1 "$build/package_date.txt")" ] \
  || fail "the manual page is dated '$page_date', not $(head -n 1 "$build/package_date.txt")"
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && head_line="$(TZ=UTC git -c safe.directory="$source_root" -C "$source_root" \
     log -1 --format='%H %cd' --date=format-local:%Y-%m-%d HEAD 2>/dev/null)"; then
  case "$package_version" in
    *git*".${head_line:0:10}"*)
      [ "$page_date" = "${head_line#* }" ] \
        || fail "the manual page is dated $page_date, not with its commit's date ${head_line#* }" ;;
  esac
fi
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" = zovlumo ] || fail "the changelog is not zovlumo's"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] \
  || fail "the changelog's newest entry is $(dpkg-parsechangelog -l "$work/changelog" -S Version), not $version"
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

# Waits until the command "$2..." succeeds (three minutes at most: only a
# hang reaches that, never a busy machine); $1 is the station's output,
# shown when it does not.
wait_until() {
  local log="$1" i
  shift
  for ((i = 0; i < 1800; i++)); do
    "$@" && return 0
    kill -0 "$station_pid" 2>/dev/null || { cat "$log" >&2; fail "the station ended while waiting for: $*"; }
    sleep 0.1
  done
  cat "$log" >&2
  fail "not within three minutes: $*"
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
"$opt/zovlumo" >"$work/first.log" 2>&1 &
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
chosen="$("$preset" "$opt" de_DE "$region" 2>"$work/preset.err")"
[ "$chosen" = "$station" ] || fail "the preset chose $chosen, not $station"
# The run command's demo shows the preset's terminal: no debug lines there.
[ ! -s "$work/preset.err" ] || fail "the preset wrote to the terminal: $(cat "$work/preset.err")"
# A station from before the PZ270 profiles: the start tops them up from the
# shipped package.
[ -d "$station/repository/icc/PZ270SD" ] || fail "the region's ICC package was not loaded"
rm -rf "$station/repository/icc/PZ270SD"
# A software update kept for the operator: the package of this version is
# installed now and goes at the start, a newer one stays.
mkdir -p "$station/updates"
echo installed >"$station/updates/zovlumo_${version}.deb"
echo newer >"$station/updates/zovlumo_99.0.deb"
"$opt/zovlumo" >"$work/second.log" 2>&1 &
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
