#!/usr/bin/env bash
# The release script against a web root that someone else can write:
#  - it signs the archive it was given, even when the web root's copy is
#    swapped while it runs (the digest and signing tools it calls are
#    wrapped so that each call first overwrites the web root's archive);
#  - what it publishes is the archive given, its signature and
#    latestInfo.txt, readable by the web server under the publisher's umask
#    077, with no temporary file left beside them;
#  - a version the station cannot compare for that kind of package is
#    refused with the reason, and nothing is published;
#  - a flush to the disk that fails (a sync on the search path that fails)
#    stops it with the reason, before anything is announced;
#  - links to the signing key planted over its temporaries and final names
#    while it runs leave the key untouched and are never published;
#  - a key that others can read is refused with the reason, and so is one
#    of another user, or one in a folder others can write or own;
#  - a software update whose update.deb is not the station's package of the
#    announced version (another package, another version, a development
#    build), or that holds none, is refused; firmware is not asked for one;
#  - so is a package whose program's software update key (its section
#    .zovlumo_software_key) is not the publisher's, also when the
#    publisher's key is elsewhere in it, and one holding the program twice;
#  - the archive is unpacked as every station unpacks it, by the station's
#    own code (zovlumo-unpack-update of the build folder given), and what
#    every station refuses is refused with the station's reason and exit
#    code 1: an entry compressed with LZMA, a link entry, an entry leading
#    outside (../, a/../../, an absolute path), a local header name unlike
#    the central one, in a software or a firmware archive; a firmware
#    archive whose data.xml names no file it holds; the private folder it
#    unpacks into is gone afterwards;
#  - the archive is judged by the names unzip reads, as the station unpacks
#    it: a name twice (also as ./name), a name with a backslash (made on
#    Windows), an entry with a Unicode path field and a name that is not
#    UTF-8 are refused; a name that is not ASCII, as zip on
#    Linux writes it, is published;
#  - a link anywhere among the web root's folders (files, ZOVLM, Updates,
#    Firmwares, the model folder) is refused, and nothing is written through
#    it.
# The packages inside the archives are small ones made with dpkg-deb, their
# programs copies of true(1) with the key section added by objcopy.
#
#   test_publish_update.sh <publish_update.sh> <build folder>
set -euo pipefail

script="$(realpath -- "$1")"
# The script finds the station's unpacking tool in the build folder.
export ZOVLUMO_BUILD_DIR="$2"
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT

# shellcheck source=check_support.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/check_support.sh"

openssl_tool="$(command -v openssl)"
sha_tool="$(command -v sha256sum)"
openssl genpkey -algorithm ed25519 -out "$tmp/key.pem" 2>/dev/null
openssl pkey -in "$tmp/key.pem" -pubout -out "$tmp/public.pem"

# program <file> <private key> [<other private key>]: a stand-in of the
# station's program, a real program that carries the public key of the
# private key as its software update key, where the program keeps it (its
# section .zovlumo_software_key, text ending in a NUL), and the public key of
# the other private key, where given, as UTF-16 text elsewhere (as Qt keeps
# the firmware key).
program() {
  local out="$1" signer="$2" other="${3:-}" dir
  dir="$(mktemp -d "$tmp/program.XXXXXX")"
  { openssl pkey -in "$signer" -pubout -outform DER | base64 -w0; printf '\0'; } >"$dir/key"
  objcopy --add-section .zovlumo_software_key="$dir/key" \
    --set-section-flags .zovlumo_software_key=alloc,readonly,data "$(type -P true)" "$out" 2>/dev/null
  if [[ -n "$other" ]]; then
    openssl pkey -in "$other" -pubout -outform DER | base64 -w0 | iconv -f ASCII -t UTF-16LE >>"$out"
  fi
  chmod 0755 "$out"
  rm -rf -- "$dir"
}

# make_update <archive> <package> <version> [<private key> [<other key>]]: a
# ZIP archive holding update.deb, a package of that name and version (and
# some filler); with the package "-" the archive holds no update.deb. The
# station's package holds a stand-in of its program, /opt/zovlumo/zovlumo,
# whose software update key is the public key of the private key (default:
# the publisher's), and which carries the other key elsewhere.
make_update() {
  local archive="$1" package="$2" version="$3" signer="${4:-$tmp/key.pem}" other="${5:-}" dir
  dir="$(mktemp -d "$tmp/deb.XXXXXX")"
  head -c 200000 /dev/urandom >"$dir/filler.bin"
  if [[ "$package" != - ]]; then
    mkdir -p "$dir/root/DEBIAN" "$dir/root/opt/$package"
    printf 'Package: %s\nVersion: %s\nArchitecture: all\nMaintainer: Test <test@example.com>\nDescription: test package\n' \
      "$package" "$version" >"$dir/root/DEBIAN/control"
    echo "$version" >"$dir/root/opt/$package/version.txt"
    if [[ "$package" == zovlumo ]]; then
      program "$dir/root/opt/zovlumo/zovlumo" "$signer" "$other"
    fi
    dpkg-deb --root-owner-group -Zgzip --build "$dir/root" "$dir/update.deb" >/dev/null
    (cd "$dir" && zip -q -X "$archive" update.deb filler.bin)
  else
    (cd "$dir" && zip -q -X "$archive" filler.bin)
  fi
  rm -rf -- "$dir"
}

archive="$tmp/update_1.2.23.zip"
make_update "$archive" zovlumo 1.2.23
# A firmware archive as the station takes it: data.xml names the firmware
# file and a colour data file, both in the archive.
mkdir -p "$tmp/firmware-files"
printf '<Package><Firmware File="vt450.bin"><Color File="colour.dat"/></Firmware></Package>\n' \
  >"$tmp/firmware-files/data.xml"
head -c 50000 /dev/urandom >"$tmp/firmware-files/vt450.bin"
head -c 5000 /dev/urandom >"$tmp/firmware-files/colour.dat"
firmware="$tmp/vt450_120.zip"
(cd "$tmp/firmware-files" && zip -q -X "$firmware" data.xml vt450.bin colour.dat)
head -c 200000 /dev/urandom >"$tmp/forged.zip"
given_digest="$(sha256sum -b -- "$archive" | cut -c1-64)"

# Tools that swap the web root's archive for the forged one before they run.
web="$tmp/www"
mkdir -p "$tmp/bin"
for tool in sha256sum openssl; do
  real="$sha_tool"
  [[ "$tool" == openssl ]] && real="$openssl_tool"
  cat >"$tmp/bin/$tool" <<EOF
#!/usr/bin/env bash
for f in "$web"/files/ZOVLM/*/*.zip; do
  [[ -e "\$f" ]] && cat -- "$tmp/forged.zip" >"\$f"
done
echo x >>"$tmp/swaps"
exec "$real" "\$@"
EOF
  chmod 0755 "$tmp/bin/$tool"
done

# The forged file is in the web root before the run, too.
mkdir -p "$web/files/ZOVLM/Updates"
cp -- "$tmp/forged.zip" "$web/files/ZOVLM/Updates/update_1.2.23.zip"

# publish <folder> <version> <web root> [<archive>]: the archive given, or
# the software or firmware archive above; output in $tmp/out.
publish() {
  local given="${4:-$archive}"
  [[ -z "${4:-}" && "$1" == Firmwares/* ]] && given="$firmware"
  (umask 077 && PATH="$tmp/bin:$PATH" bash "$script" --key "$tmp/key.pem" --archive "$given" \
    --folder "$1" --version "$2" --out "$3") >"$tmp/out" 2>&1
}

# ---- A swapped web-root copy is never what is signed --------------------
check "the update is published" publish Updates 1.2.23 "$web"
cat "$tmp/out"
target="$web/files/ZOVLM/Updates"
check "the web root's copy was swapped while the script ran" test -s "$tmp/swaps"
served_digest="$(sha256sum -b -- "$target/update_1.2.23.zip" | cut -c1-64)"
check "the served archive is the one given" test "$served_digest" = "$given_digest"
check "the signature names the digest of the archive given" \
  grep -qx "sha256=$given_digest" "$target/update_1.2.23.zip.sig"
head -n 4 "$target/update_1.2.23.zip.sig" >"$tmp/statement"
sed -n 's/^signature=//p' "$target/update_1.2.23.zip.sig" | base64 -d >"$tmp/signature.bin"
check "the signature holds under the public key" \
  "$openssl_tool" pkeyutl -verify -pubin -inkey "$tmp/public.pem" -rawin -in "$tmp/statement" \
  -sigfile "$tmp/signature.bin"
check "latestInfo.txt announces it" test "$(cat "$target/latestInfo.txt")" = "1.2.23;update_1.2.23.zip"

# ---- Readable by the web server under umask 077 -------------------------
fresh="$tmp/fresh"
check "a firmware update is published into a new web root" publish Firmwares/VT450 1.20 "$fresh"
for f in "$target/update_1.2.23.zip" "$target/update_1.2.23.zip.sig" "$target/latestInfo.txt" \
  "$fresh/files/ZOVLM/Firmwares/VT450/vt450_120.zip" \
  "$fresh/files/ZOVLM/Firmwares/VT450/vt450_120.zip.sig" \
  "$fresh/files/ZOVLM/Firmwares/VT450/latestInfo.txt"; do
  check "$(basename -- "$f") is readable by everyone (mode 644)" test "$(stat -c %a -- "$f")" = 644
done
for d in "$fresh/files" "$fresh/files/ZOVLM" "$fresh/files/ZOVLM/Firmwares" \
  "$fresh/files/ZOVLM/Firmwares/VT450"; do
  check "the new folder $(basename -- "$d") can be entered by everyone (mode 755)" \
    test "$(stat -c %a -- "$d")" = 755
done
leftovers="$(find "$web" "$fresh" -name '*.publish-*' | wc -l)"
check "no temporary file is left in the web root" test "$leftovers" -eq 0

# ---- Versions the station cannot compare --------------------------------
# refused <folder> <version> <reason> [<archive>]: refused (exit code 1)
# with the reason, before anything is made: not even the web root is there.
refused() {
  local root="$tmp/refused-$RANDOM" status=0
  publish "$1" "$2" "$root" "${4:-}" || status=$?
  ((status == 1)) && grep -qF -- "$3" "$tmp/out" && ! [[ -e "$root" ]]
}
check "firmware version 1.2.3 is refused as not a decimal number" \
  refused Firmwares/VT450 1.2.3 "firmware version must be one decimal number"
check "firmware version 1.20.0 is refused as not a decimal number" \
  refused Firmwares/LX7HS 1.20.0 "firmware version must be one decimal number"
check "software version 1.2.x is refused as not dotted numbers" \
  refused Updates 1.2.x "software version must be dotted numbers"
make_update "$tmp/update_1.2.3.4.zip" zovlumo 1.2.3.4
check "software version 1.2.3.4 is published" publish Updates 1.2.3.4 "$tmp/software" "$tmp/update_1.2.3.4.zip"

# ---- The package inside a software update --------------------------------
# update.deb must be the station's package of the version announced, a
# release's: the station would install whatever it is.
make_update "$tmp/other.zip" notzovlumo 1.2.23
make_update "$tmp/older.zip" zovlumo 1.2.22
make_update "$tmp/development.zip" zovlumo 1.2.23~git20261216093000.4f0c2a9e1b
make_update "$tmp/after-release.zip" zovlumo 1.2.23+git20261216093000.4f0c2a9e1b
make_update "$tmp/dirty.zip" zovlumo 1.2.23~git20261216093000.4f0c2a9e1b.dirty20261216094500
make_update "$tmp/nodeb.zip" - -
check "update.deb of another package is refused" \
  refused Updates 1.2.23 "is the package notzovlumo, not the station's package zovlumo" "$tmp/other.zip"
check "update.deb of another version is refused" \
  refused Updates 1.2.23 "is version 1.2.22, not the announced 1.2.23" "$tmp/older.zip"
for build in development after-release dirty; do
  check "update.deb of a development build ($build) is refused" \
    refused Updates 1.2.23 "is a development build" "$tmp/$build.zip"
done
check "a software update without update.deb is refused" \
  refused Updates 1.2.23 'every station refuses nodeb.zip: The update archive holds no package "update.deb"' \
  "$tmp/nodeb.zip"
check "a firmware update needs no update.deb" publish Firmwares/VT450 1.20 "$tmp/firmware"
check "a firmware archive without data.xml is refused as the station refuses it" \
  refused Firmwares/VT450 1.20 "every station refuses nodeb.zip: The firmware package names no firmware file" \
  "$tmp/nodeb.zip"
# ---- The program's update key ------------------------------------------------
# A release built with a staging file's key takes no update signed with the
# publisher's key: it is refused, and so is a package without the program.
openssl genpkey -algorithm ed25519 -out "$tmp/staging-key.pem" 2>/dev/null
make_update "$tmp/staging.zip" zovlumo 1.2.23 "$tmp/staging-key.pem"
check "a release whose program carries another update key is refused" \
  refused Updates 1.2.23 "does not take updates signed with $tmp/key.pem" "$tmp/staging.zip"
# The publisher's key elsewhere in the program (as its firmware key) is not
# its software update key.
make_update "$tmp/staging-firmware.zip" zovlumo 1.2.23 "$tmp/staging-key.pem" "$tmp/key.pem"
check "a release whose software key is the staging key and firmware key the publisher's is refused" \
  refused Updates 1.2.23 "does not take updates signed with $tmp/key.pem" "$tmp/staging-firmware.zip"
staging_signed() {
  (umask 077 && bash "$script" --key "$tmp/staging-key.pem" --archive "$tmp/staging.zip" \
    --folder Updates --version 1.2.23 --out "$tmp/staging-server") >"$tmp/out" 2>&1 \
    && test "$(cat "$tmp/staging-server/files/ZOVLM/Updates/latestInfo.txt")" = "1.2.23;staging.zip"
}
chmod 0600 "$tmp/staging-key.pem"
check "the same package signed with the key it carries is published" staging_signed
mkdir -p "$tmp/noprogram/root/DEBIAN" "$tmp/noprogram/root/opt/zovlumo"
printf 'Package: zovlumo\nVersion: 1.2.23\nArchitecture: all\nMaintainer: Test <test@example.com>\nDescription: test package\n' \
  >"$tmp/noprogram/root/DEBIAN/control"
echo 1.2.23 >"$tmp/noprogram/root/opt/zovlumo/version.txt"
dpkg-deb --root-owner-group -Zgzip --build "$tmp/noprogram/root" "$tmp/noprogram/update.deb" >/dev/null
(cd "$tmp/noprogram" && zip -q -X "$tmp/noprogram.zip" update.deb)
check "a package without the program is refused" \
  refused Updates 1.2.23 "holds no program /opt/zovlumo/zovlumo" "$tmp/noprogram.zip"

# ---- One name twice ------------------------------------------------------------
# The station unpacks the first of two entries of one name: an archive with
# a development build first and the release second (which a check of the
# last would pass) is refused, and so is any other name held twice.
make_update "$tmp/first.zip" zovlumo 1.2.23~git20261216093000.0.4f0c2a9e1b
twice() { # twice <archive> <entry>=<file>...: a ZIP archive with the entries in that order
  python3 - "$@" <<'PYTHON'
import sys, warnings, zipfile
warnings.simplefilter("ignore")
with zipfile.ZipFile(sys.argv[1], "w") as archive:
    for pair in sys.argv[2:]:
        entry, source = pair.split("=", 1)
        with open(source, "rb") as f:
            archive.writestr(entry, f.read())
PYTHON
}
(cd "$tmp" && mkdir -p unpacked-first unpacked-release && unzip -q -o first.zip update.deb -d unpacked-first \
  && unzip -q -o "$archive" update.deb -d unpacked-release)
twice "$tmp/twice.zip" "update.deb=$tmp/unpacked-first/update.deb" "update.deb=$tmp/unpacked-release/update.deb"
mkdir -p "$tmp/station-unpack"
(cd "$tmp/station-unpack" && unzip -q -n "$tmp/twice.zip" 2>/dev/null || true)
check "the station's unzip -n takes the development build of that archive" \
  test "$(dpkg-deb -f "$tmp/station-unpack/update.deb" Version)" = 1.2.23~git20261216093000.0.4f0c2a9e1b
check "an archive holding update.deb twice is refused" \
  refused Updates 1.2.23 "holds update.deb more than once" "$tmp/twice.zip"
twice "$tmp/dotted.zip" "update.deb=$tmp/unpacked-release/update.deb" "./update.deb=$tmp/unpacked-first/update.deb"
check "an archive holding update.deb twice under two spellings is refused" \
  refused Updates 1.2.23 "holds the file update.deb twice" "$tmp/dotted.zip"
cp -- "$tmp/firmware-files/data.xml" "$tmp/data.xml"
echo '<Firmware File="colour.dat"/>' >"$tmp/other-data.xml"
twice "$tmp/firmware-twice.zip" "data.xml=$tmp/data.xml" "data.xml=$tmp/other-data.xml" \
  "vt450.bin=$tmp/firmware-files/vt450.bin" "colour.dat=$tmp/firmware-files/colour.dat"
check "a firmware archive holding data.xml twice is refused" \
  refused Firmwares/VT450 1.20 "holds data.xml more than once" "$tmp/firmware-twice.zip"

# ---- As the station unpacks it ---------------------------------------------------
# The archive is judged by the names unzip reads, as the station unpacks it
# (unzip -n): a name with a backslash (an archive made on Windows: unzip
# takes ".\\update.deb" for update.deb, with a warning the station
# refuses), an entry with a Unicode path field (unzip takes the name written
# there: a second update.deb before the release's) are refused.
windows() { # windows <archive> <entry>=<file>...: entries as made on Windows
  python3 - "$@" <<'PYTHON'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as archive:
    for pair in sys.argv[2:]:
        entry, source = pair.split("=", 1)
        info = zipfile.ZipInfo(entry)
        info.create_system = 0
        with open(source, "rb") as f:
            archive.writestr(info, f.read())
PYTHON
}
windows "$tmp/windows.zip" ".\\update.deb=$tmp/unpacked-release/update.deb"
check "an archive made on Windows (.\\update.deb) is refused" \
  refused Updates 1.2.23 "backslash" "$tmp/windows.zip"
windows "$tmp/windows-firmware.zip" ".\\data.xml=$tmp/data.xml"
check "a firmware archive made on Windows (.\\data.xml) is refused" \
  refused Firmwares/VT450 1.20 "backslash" "$tmp/windows-firmware.zip"
python3 - "$tmp/unicode-path.zip" "$tmp/unpacked-first/update.deb" "$tmp/unpacked-release/update.deb" <<'PYTHON'
import struct, sys, zipfile, zlib
with zipfile.ZipFile(sys.argv[1], "w") as archive:
    info = zipfile.ZipInfo("notes.bin")
    field = struct.pack("<BI", 1, zlib.crc32(b"notes.bin")) + b"update.deb"
    info.extra = struct.pack("<HH", 0x7075, len(field)) + field
    with open(sys.argv[2], "rb") as f:
        archive.writestr(info, f.read())
    with open(sys.argv[3], "rb") as f:
        archive.writestr("update.deb", f.read())
PYTHON
mkdir -p "$tmp/station-unpack-unicode"
(cd "$tmp/station-unpack-unicode" && unzip -q -n "$tmp/unicode-path.zip" 2>/dev/null || true)
check "the station's unzip -n takes the development build named in the Unicode path field" \
  test "$(dpkg-deb -f "$tmp/station-unpack-unicode/update.deb" Version)" = 1.2.23~git20261216093000.0.4f0c2a9e1b
check "an entry with a Unicode path field is refused" \
  refused Updates 1.2.23 "Unicode path" "$tmp/unicode-path.zip"

# Names that are not ASCII, as zip on Linux writes them (UTF-8, without the
# flag that says so): the station's unzip unpacks them under the same
# names, and the archive is published. A name that is not UTF-8 is refused,
# and the advice is not to make the same archive again.
mkdir -p "$tmp/utf8"
cp -- "$tmp/unpacked-release/update.deb" "$tmp/utf8/update.deb"
echo notes >"$tmp/utf8/Änderungen – Ωmega.txt"
mkdir -p "$tmp/utf8-firmware"
cp -- "$tmp/firmware-files/"* "$tmp/utf8-firmware/"
echo notes >"$tmp/utf8-firmware/données.txt"
(cd "$tmp/utf8" && LC_ALL=C.UTF-8 zip -q -X "$tmp/utf8.zip" update.deb "Änderungen – Ωmega.txt")
(cd "$tmp/utf8-firmware" && LC_ALL=C.UTF-8 zip -q -X "$tmp/utf8-firmware.zip" ./*)
unpacked_as_named() { # unpacked_as_named <archive> <name>: unzip -n makes the file of that name
  local into="$tmp/as-named-$RANDOM"
  mkdir -p "$into" && (cd "$into" && env -u LC_ALL -u LANG unzip -q -n "$1") && test -f "$into/$2"
}
check "the station's unzip unpacks the name zip wrote on Linux as it is" \
  unpacked_as_named "$tmp/utf8.zip" "Änderungen – Ωmega.txt"
check "an update archive made by zip on Linux with a name that is not ASCII is published" \
  publish Updates 1.2.23 "$tmp/utf8-root" "$tmp/utf8.zip"
check "a firmware archive made by zip on Linux with a name that is not ASCII is published" \
  publish Firmwares/VT450 1.20 "$tmp/utf8-firmware-root" "$tmp/utf8-firmware.zip"
python3 - "$tmp/own-unicode-path.zip" "$tmp/unpacked-release/update.deb" <<'PYTHON'
import struct, sys, zipfile, zlib
with zipfile.ZipFile(sys.argv[1], "w") as archive:
    info = zipfile.ZipInfo("Änderungen.txt")
    name = "Änderungen.txt".encode()
    field = struct.pack("<BI", 1, zlib.crc32(name)) + name
    info.extra = struct.pack("<HH", 0x7075, len(field)) + field
    archive.writestr(info, b"notes")
    with open(sys.argv[2], "rb") as f:
        archive.writestr("update.deb", f.read())
PYTHON
check "outside a UTF-8 locale the station's unzip unpacks an entry with a Unicode path field under another name" \
  unpacked_as_named "$tmp/own-unicode-path.zip" "#U00c4nderungen.txt"
check "so an entry with a Unicode path field is refused even when it names the entry's own name" \
  refused Updates 1.2.23 "Unicode path" "$tmp/own-unicode-path.zip"
mkdir -p "$tmp/latin1"
cp -- "$tmp/unpacked-release/update.deb" "$tmp/latin1/update.deb"
latin1_name="$(printf 'Notiz-\xe4.txt')"
echo notes >"$tmp/latin1/$latin1_name"
(cd "$tmp/latin1" && LC_ALL=C zip -q -X "$tmp/latin1.zip" update.deb "$latin1_name")
not_utf8_refused() {
  refused Updates 1.2.23 "is not UTF-8 text" "$tmp/latin1.zip" && ! grep -q "make the archive again with zip on Linux (zip" "$tmp/out"
}
check "a name that is not UTF-8 is refused, with advice that makes another archive" not_utf8_refused
# ---- What every station refuses ----------------------------------------------
# The archive unpacked as every station unpacks it: refused with the
# station's reason (exit code 1), for a software and a firmware archive
# alike. craft <archive> <entry>... makes the archive; an entry is
# <name>=<file> (deflated), <name>~<file> (compressed with LZMA, which
# Debian's unzip cannot unpack: its exit code 81), <name>@<target> (a link
# entry, as zip -y stores one) or <name>!<file> (its local header names it
# otherwise than the central directory).
craft() {
  python3 - "$@" <<'PYTHON'
import re, sys, zipfile
out, specs = sys.argv[1], sys.argv[2:]
renamed = []
with zipfile.ZipFile(out, "w") as archive:
    for spec in specs:
        name, kind, value = re.match(r"(.+?)([=~@!])(.*)$", spec).groups()
        info = zipfile.ZipInfo(name)
        info.create_system = 3
        info.external_attr = 0o100644 << 16
        if kind == "@":
            info.external_attr = 0o120777 << 16
            archive.writestr(info, value)
            continue
        with open(value, "rb") as f:
            data = f.read()
        info.compress_type = zipfile.ZIP_LZMA if kind == "~" else zipfile.ZIP_DEFLATED
        archive.writestr(info, data)
        if kind == "!":
            renamed.append(name)
with zipfile.ZipFile(out) as archive:
    offsets = [archive.getinfo(name).header_offset for name in renamed]
with open(out, "r+b") as f:
    for name, offset in zip(renamed, offsets):
        # The local name's last character changed, its length kept.
        f.seek(offset + 30 + len(name.encode()) - 1)
        f.write(b"X")
PYTHON
}
deb="$tmp/unpacked-release/update.deb"
echo "not here" >"$tmp/evil.txt"
software_base=("update.deb=$deb")
firmware_base=("data.xml=$tmp/firmware-files/data.xml" "vt450.bin=$tmp/firmware-files/vt450.bin"
  "colour.dat=$tmp/firmware-files/colour.dat")
# Each row: a name, the hostile entries (software, then firmware) and the
# station's reason.
rows=(
  "lzma|update.deb~$deb|data.xml~$tmp/firmware-files/data.xml|The archive could not be unpacked (unzip: "
  "link|notes.txt@/etc/passwd|notes.txt@/etc/passwd|The archive holds a symbolic link: notes.txt"
  "parent|../evil.txt=$tmp/evil.txt|../evil.txt=$tmp/evil.txt|The archive holds an entry outside its folder: ../evil.txt"
  "deep-parent|a/../../evil.txt=$tmp/evil.txt|a/../../evil.txt=$tmp/evil.txt|The archive holds an entry outside its folder: a/../../evil.txt"
  "absolute|/tmp/evil.txt=$tmp/evil.txt|/tmp/evil.txt=$tmp/evil.txt|The archive holds an entry outside its folder: /tmp/evil.txt"
  "local-name|update.deb!$deb|data.xml!$tmp/firmware-files/data.xml|The archive could not be unpacked (unzip: "
)
for row in "${rows[@]}"; do
  IFS='|' read -r case software_entry firmware_entry reason <<<"$row"
  if [[ "$case" == lzma || "$case" == local-name ]]; then
    # The file itself so made: it takes the base file's place.
    craft "$tmp/station-$case.zip" "$software_entry"
    craft "$tmp/station-fw-$case.zip" "$firmware_entry" "${firmware_base[@]:1}"
  else
    craft "$tmp/station-$case.zip" "${software_base[@]}" "$software_entry"
    craft "$tmp/station-fw-$case.zip" "${firmware_base[@]}" "$firmware_entry"
  fi
  check "a software archive with $case is refused for the station's reason" \
    refused Updates 1.2.23 "every station refuses station-$case.zip: $reason" "$tmp/station-$case.zip"
  check "a firmware archive with $case is refused for the station's reason" \
    refused Firmwares/VT450 1.20 "every station refuses station-fw-$case.zip: $reason" "$tmp/station-fw-$case.zip"
done
# What unzip said, where it failed: the method it cannot unpack, the name
# that differs.
check "the LZMA archive's reason names unzip's exit code 81" \
  refused Updates 1.2.23 "unzip ended with exit code 81" "$tmp/station-lzma.zip"
check "the local header's name is named" \
  refused Updates 1.2.23 'mismatching "local" filename (update.deX)' "$tmp/station-local-name.zip"
# The same archives made well are published: the refusals above are theirs.
craft "$tmp/station-good.zip" "${software_base[@]}"
craft "$tmp/station-fw-good.zip" "${firmware_base[@]}"
check "the software archive made well is published" publish Updates 1.2.23 "$tmp/station-good" "$tmp/station-good.zip"
check "the firmware archive made well is published" \
  publish Firmwares/VT450 1.20 "$tmp/station-fw-good" "$tmp/station-fw-good.zip"
# Without the station's unpacking tool nothing is judged, nor published.
no_tool() {
  local root="$tmp/no-tool-$RANDOM" status=0
  (umask 077 && ZOVLUMO_BUILD_DIR="$tmp/no-build" bash "$script" --key "$tmp/key.pem" --archive "$archive" \
    --folder Updates --version 1.2.23 --out "$root") >"$tmp/out" 2>&1 || status=$?
  ((status == 1)) && grep -qF "the station's unpacking tool $tmp/no-build/bin/zovlumo-unpack-update is missing" \
    "$tmp/out" && ! [[ -e "$root" ]]
}
check "without the station's unpacking tool the script stops with the reason" no_tool

# One program in the package: dpkg keeps the last of two, a check of the
# first would prove nothing.
program "$tmp/program-publisher" "$tmp/key.pem"
program "$tmp/program-staging" "$tmp/staging-key.pem"
python3 - "$tmp/program-twice.deb" "$tmp/program-publisher" "$tmp/program-staging" <<'PYTHON'
import io, sys, tarfile, time
out, first, second = sys.argv[1:4]
def member(tar, name, data, mode=0o644):
    info = tarfile.TarInfo(name)
    info.size, info.mode, info.mtime = len(data), mode, int(time.time())
    tar.addfile(info, io.BytesIO(data))
def read(path):
    with open(path, "rb") as f:
        return f.read()
control, data = io.BytesIO(), io.BytesIO()
with tarfile.open(fileobj=control, mode="w:gz") as tar:
    member(tar, "./control", b"Package: zovlumo\nVersion: 1.2.23\nArchitecture: all\n"
           b"Maintainer: Test <test@example.com>\nDescription: test package\n")
with tarfile.open(fileobj=data, mode="w:gz") as tar:
    member(tar, "./opt/zovlumo/zovlumo", read(first), 0o755)
    member(tar, "./opt/zovlumo/zovlumo", read(second), 0o755)
with open(out, "wb") as deb:
    deb.write(b"!<arch>\n")
    for name, blob in ((b"debian-binary", b"2.0\n"), (b"control.tar.gz", control.getvalue()),
                       (b"data.tar.gz", data.getvalue())):
        deb.write(b"%-16s%-12d%-6d%-6d%-8s%-10d`\n" % (name, 0, 0, 0, b"100644", len(blob)) + blob)
        if len(blob) % 2:
            deb.write(b"\n")
PYTHON
mkdir -p "$tmp/program-twice"
cp -- "$tmp/program-twice.deb" "$tmp/program-twice/update.deb"
(cd "$tmp/program-twice" && zip -q -X "$tmp/program-twice.zip" update.deb)
check "a package holding the program twice is refused" \
  refused Updates 1.2.23 "holds /opt/zovlumo/zovlumo 2 times" "$tmp/program-twice.zip"

# ---- The private folder is never named --------------------------------------
# Whatever fails, the message names the archive given and what is wrong in
# it, never the script's own temporary folder.
mkdir -p "$tmp/private-tmp" "$tmp/garbage"
head -c 4000 /dev/urandom >"$tmp/garbage/update.deb"
(cd "$tmp/garbage" && zip -q -X "$tmp/garbage.zip" update.deb)
unnamed() {
  local root="$tmp/unnamed-$RANDOM"
  ! (umask 077 && TMPDIR="$tmp/private-tmp" bash "$script" --key "$tmp/key.pem" --archive "$tmp/garbage.zip" \
    --folder Updates --version 1.2.23 --out "$root") >"$tmp/out" 2>&1 \
    && grep -q "update.deb in garbage.zip is no Debian package" "$tmp/out" \
    && ! grep -qF -- "$tmp/private-tmp" "$tmp/out" && ! [[ -e "$root" ]]
}
check "a broken update.deb is refused without naming the private folder" unnamed
cat "$tmp/out"
# The folder the archive was unpacked into went with the private folder,
# after a refusal and after a publication.
check "the private folder is gone after a refusal" test -z "$(ls -A "$tmp/private-tmp")"
(umask 077 && TMPDIR="$tmp/private-tmp" bash "$script" --key "$tmp/key.pem" --archive "$tmp/station-fw-good.zip" \
  --folder Firmwares/VT450 --version 1.20 --out "$tmp/private-published") >"$tmp/out" 2>&1 || cat "$tmp/out"
check "the private folder is gone after a publication" test -z "$(ls -A "$tmp/private-tmp")"

# A test or staging server takes what the publisher says, when said.
unchecked() {
  (umask 077 && bash "$script" --no-package-check --key "$tmp/key.pem" --archive "$tmp/development.zip" \
    --folder Updates --version 1.2.23 --out "$tmp/staging") >"$tmp/out" 2>&1 \
    && test "$(cat "$tmp/staging/files/ZOVLM/Updates/latestInfo.txt")" = "1.2.23;development.zip"
}
check "with --no-package-check a development build is published" unchecked

# ---- Links among the web root's folders -----------------------------------
# Each folder below the web root, made by someone else as a link to a
# folder elsewhere: refused, and nothing lands there.
for linked in files files/ZOVLM files/ZOVLM/Updates; do
  root="$tmp/linked-$RANDOM"
  elsewhere="$tmp/elsewhere-$RANDOM"
  mkdir -p "$root/$(dirname -- "$linked")" "$elsewhere/files/ZOVLM/Updates" "$elsewhere/ZOVLM/Updates" \
    "$elsewhere/Updates"
  ln -s -- "$elsewhere" "$root/$linked"
  linked_refused() {
    ! publish Updates 1.2.23 "$root" && grep -q -- "is a link" "$tmp/out" \
      && [[ -z "$(find "$elsewhere" -type f)" ]] && [[ -z "$(find -L "$root" -name latestInfo.txt 2>/dev/null)" ]]
  }
  check "a linked $linked under the web root is refused" linked_refused
done
for linked in files/ZOVLM/Firmwares files/ZOVLM/Firmwares/VT450; do
  root="$tmp/linked-$RANDOM"
  elsewhere="$tmp/elsewhere-$RANDOM"
  mkdir -p "$root/$(dirname -- "$linked")" "$elsewhere/VT450"
  ln -s -- "$elsewhere" "$root/$linked"
  linked_refused() {
    ! publish Firmwares/VT450 1.20 "$root" && grep -q -- "is a link" "$tmp/out" \
      && [[ -z "$(find "$elsewhere" -type f)" ]]
  }
  check "a linked $linked under the web root is refused" linked_refused
done

# ---- A flush that fails stops it ----------------------------------------
# A sync on the search path that fails, with the system's reason, for the
# paths that match FAIL_SYNC (a shell pattern), and flushes the rest. A file
# handed on the standard input is known by where it lies now.
mkdir -p "$tmp/failing-sync"
cat >"$tmp/failing-sync/sync" <<EOF
#!/usr/bin/env bash
for a in "\$@"; do
  [[ "\$a" == /dev/stdin ]] && a="\$(readlink /proc/\$\$/fd/0)"
  if [[ "\$a" == \$FAIL_SYNC ]]; then
    echo "sync: error syncing '\$a': Input/output error" >&2
    exit 1
  fi
done
exec "$(command -v sync)" "\$@"
EOF
chmod 0755 "$tmp/failing-sync/sync"
unflushed() { # unflushed <pattern>: the flush fails with its reason, nothing is announced or left
  local root="$tmp/unflushed-$RANDOM"
  ! (umask 077 && FAIL_SYNC="$1" PATH="$tmp/failing-sync:$PATH" bash "$script" --key "$tmp/key.pem" \
    --archive "$archive" --folder Updates --version 1.2.23 --out "$root") >"$tmp/out" 2>&1 \
    && grep -q "could not be flushed to the disk: .*Input/output error" "$tmp/out" \
    && ! [[ -e "$root/files/ZOVLM/Updates/latestInfo.txt" ]] \
    && [[ -z "$(find "$root" -name '*.publish-*')" ]]
}
check "a failed flush of the archive stops it" unflushed '*/.publish-*/update_1.2.23.zip'
check "a failed flush of the signature stops it" unflushed '*/.publish-*/update_1.2.23.zip.sig'
check "a failed flush of latestInfo.txt stops it" unflushed '*/.publish-*/latestInfo.txt'
check "a failed flush of the folder stops it" unflushed '*/files/ZOVLM/Updates'

# ---- Links planted in a web root others can write -------------------------
# Someone who can write the web root's folder (and nothing of the
# publisher's) acts before each tool the script runs: every hidden entry
# there (the script's temporaries) is renamed away and replaced by a link to
# the signing key, a folder by a folder of such links under the names the
# script publishes; the final names are links to the key from the start.
# The key stays as it was, and what is published is the archive, its
# signature and the announcement, never a link.
mkdir -p "$tmp/attacker"
cat >"$tmp/attacker/attack" <<EOF
#!/usr/bin/env bash
PATH="$PATH"
for d in "$tmp"/raced/files/ZOVLM/Updates; do
  [[ -d "\$d" ]] || continue
  for e in "\$d"/.*; do
    n="\$(basename -- "\$e")"
    [[ "\$n" == . || "\$n" == .. || "\$n" == *.moved-* || -L "\$e" ]] && continue
    grep -qxF -- "\$e" "$tmp/planted" 2>/dev/null && continue
    mv -T -- "\$e" "\$e.moved-\$RANDOM" 2>/dev/null || continue
    if [[ "\$n" == .publish-* ]]; then
      mkdir -- "\$e"
      for f in update_1.2.23.zip update_1.2.23.zip.sig latestInfo.txt; do ln -s -- "$tmp/key.pem" "\$e/\$f"; done
    else
      ln -s -- "$tmp/key.pem" "\$e"
    fi
    echo "\$e" >>"$tmp/planted"
    echo x >>"$tmp/attacks"
  done
done
EOF
for tool in cp chmod sync mv python3; do
  cat >"$tmp/attacker/$tool" <<EOF
#!/usr/bin/env bash
bash "$tmp/attacker/attack"
exec "$(command -v "$tool")" "\$@"
EOF
done
chmod 0755 "$tmp/attacker"/*
key_digest="$(sha256sum -b -- "$tmp/key.pem" | cut -c1-64)"
raced="$tmp/raced/files/ZOVLM/Updates"
mkdir -p "$raced"
for f in update_1.2.23.zip update_1.2.23.zip.sig latestInfo.txt; do ln -s -- "$tmp/key.pem" "$raced/$f"; done
(umask 077 && PATH="$tmp/attacker:$PATH" bash "$script" --key "$tmp/key.pem" --archive "$archive" \
  --folder Updates --version 1.2.23 --out "$tmp/raced") >"$tmp/out" 2>&1 || true
cat "$tmp/out"
check "temporaries were raced while the script ran" test -s "$tmp/attacks"
check "the key's content is untouched" test "$(sha256sum -b -- "$tmp/key.pem" | cut -c1-64)" = "$key_digest"
check "the key is still the publisher's alone (mode 600)" test "$(stat -c %a -- "$tmp/key.pem")" = 600
for f in update_1.2.23.zip update_1.2.23.zip.sig latestInfo.txt; do
  check "$f is published as a file of its own, not a link" \
    bash -c '[[ -f "$1" && ! -L "$1" ]]' _ "$raced/$f"
done
check "the published archive is the one given" \
  test "$(sha256sum -b -- "$raced/update_1.2.23.zip" 2>/dev/null | cut -c1-64)" = "$given_digest"
check "the published announcement names it" \
  test "$(cat -- "$raced/latestInfo.txt" 2>/dev/null)" = "1.2.23;update_1.2.23.zip"
check "nothing published holds the key" \
  bash -c '! grep -rqs -- "PRIVATE KEY" "$1"' _ "$tmp/raced"

# ---- A key others can read ------------------------------------------------
cp -- "$tmp/key.pem" "$tmp/shared-key.pem"
chmod 0644 "$tmp/shared-key.pem"
shared_refused() {
  ! (umask 077 && bash "$script" --key "$tmp/shared-key.pem" --archive "$archive" --folder Updates \
    --version 1.2.23 --out "$tmp/shared") >"$tmp/out" 2>&1 \
    && grep -q "can be read or changed by others (mode 644)" "$tmp/out" \
    && ! [[ -e "$tmp/shared/files/ZOVLM/Updates/latestInfo.txt" ]]
}
check "a key readable by others is refused with the reason" shared_refused

# ---- A key that is not the publisher's own, or lies open -----------------
# key_refused <key> <reason>: refused with the reason, nothing published.
key_refused() {
  local root="$tmp/key-refused-$RANDOM"
  ! (umask 077 && bash "$script" --key "$1" --archive "$archive" --folder Updates --version 1.2.23 \
    --out "$root") >"$tmp/out" 2>&1 \
    && grep -q -- "$2" "$tmp/out" && ! [[ -e "$root/files/ZOVLM/Updates/latestInfo.txt" ]]
}
for mode in 0777 0770 0707; do
  open_folder="$tmp/open-$mode"
  mkdir -p "$open_folder"
  chmod "$mode" "$open_folder"
  install -m 0600 -- "$tmp/key.pem" "$open_folder/key.pem"
  check "a key in a folder others can write (mode $mode) is refused" \
    key_refused "$open_folder/key.pem" "which others can write"
  mkdir -p "$open_folder/inner"
  chmod 0700 "$open_folder/inner"
  install -m 0600 -- "$tmp/key.pem" "$open_folder/inner/key.pem"
  check "a key below a folder others can write (mode $mode) is refused" \
    key_refused "$open_folder/inner/key.pem" "which others can write"
done
# A link to such a key, from a folder of the publisher's own.
mkdir -p "$tmp/own"
chmod 0700 "$tmp/own"
ln -s -- "$tmp/open-0777/key.pem" "$tmp/own/linked-key.pem"
check "a link to a key in a folder others can write is refused" \
  key_refused "$tmp/own/linked-key.pem" "which others can write"
if [[ "$(id -u)" -eq 0 ]]; then
  # Root can give files away: a key of another user, a folder of another user.
  install -m 0600 -o 4242 -g 4242 -- "$tmp/key.pem" "$tmp/foreign-key.pem"
  check "a key of another user is refused" key_refused "$tmp/foreign-key.pem" "belongs to another user"
  mkdir -p "$tmp/foreign-folder"
  chmod 0755 "$tmp/foreign-folder"
  install -m 0600 -- "$tmp/key.pem" "$tmp/foreign-folder/key.pem"
  chown 4242:4242 "$tmp/foreign-folder"
  check "a key in a folder of another user is refused" \
    key_refused "$tmp/foreign-folder/key.pem" "belongs to another user"
else
  echo "not root: keys and folders of another user are not tested"
fi

end_of_checks
