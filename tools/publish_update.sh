#!/usr/bin/env bash
# Publishes a signed software or firmware update in the update server's
# layout:
#
#   tools/publish_update.sh --key PRIVATE.pem --archive FILE.zip \
#       --folder FOLDER --version VERSION --out WEB_ROOT
#
#   --key      the publisher's Ed25519 private key (PEM, from
#              "openssl genpkey -algorithm ed25519 -out PRIVATE.pem")
#   --archive  the update archive (ZIP): for the software it holds
#              "update.deb", for firmware "data.xml" and the files it names
#   --folder   "Updates" for the station's software, or
#              "Firmwares/<model folder>" for printer firmware
#              (Firmwares/VT450, Firmwares/LX7HS, ...)
#   --version  the version the archive carries. The station compares the
#              software's versions part by part as dotted numbers (1.2.23)
#              and firmware versions as one decimal number (1.20): a
#              firmware version with more than one dot is refused
#   --out      the web root of the update server (the folder that holds
#              "files/")
#   --no-package-check
#              for a test or staging server only: signs a software update
#              whatever its update.deb is (a development build, or an
#              archive a test needs the station to refuse), without the
#              checks below
#
# Writes into WEB_ROOT/files/ZOVLM/FOLDER/, in this order:
#   <archive name>       a copy of the archive
#   <archive name>.sig   the signature statement (see below)
#   latestInfo.txt       "<version>;<archive name>", which announces it
# The archive is copied first into a private folder and hashed and signed
# there, so what is signed is the file given, whoever else can write the
# web root. Nothing in the web root is reopened by name: each file is
# written through one descriptor into a staging folder of the publisher's
# own beside its final place (mode 0700), made readable by everyone (0644,
# for the web server, whatever the umask), flushed to the disk and renamed
# into place, so a station never fetches a half-written file and a link
# planted in the web root is never written through or published; the folder
# is flushed before the announcement and after it. A flush that fails stops
# the script with the reason. Every folder below the web root (files, ZOVLM,
# Updates or Firmwares and the model folder) is entered without following
# links, and a link among them is refused: what is published lands in the
# web root, nowhere else.
#
# A private key that others can read or change (any permission for the
# group or others), one that belongs to another user, or one that lies in a
# folder others can write or own (any folder on its path up to /, which
# must be the publisher's or root's and writable by no one else; a folder
# with the sticky bit such as /tmp, where no one can rename what is not
# theirs, may be writable by all) is refused. A link to the key is judged by
# the file it names and that file's folders.
#
# The archive is first unpacked exactly as every station unpacks a verified
# one, by the station's own code: the project's tool zovlumo-unpack-update
# (tools/unpack, made with the package's parts: build/bin, or
# ZOVLUMO_BUILD_DIR/bin where that names the build folder) runs the same
# unzip with the same arguments and refusals, into a folder inside the
# script's private one (mktemp -d, removed on exit), and checks what came
# out as the station does: a software update must hold update.deb, a
# firmware update a data.xml whose named files it holds. What every station
# refuses is refused with the station's reason (and what unzip said, where
# unzip itself failed): an entry compressed in a way unzip cannot unpack
# (LZMA), a link entry, an entry leading outside the folder (../, a/../../,
# an absolute path), a local header whose name is not the central one, and
# more. Then the archive is judged by the names unzip reads
# (unzip -Z1, the station's own listing): an archive that holds one name
# twice (update.deb, data.xml, any file, also as ./update.deb) is refused, as
# the station unpacks the first of them and what was checked here might be
# the other; so is a name with a backslash (an archive made on Windows:
# unzip takes it for a folder's separator, with a warning the station
# refuses), an entry with a Unicode path field (unzip takes the name written
# there, outside a UTF-8 locale as "#U00c4..."), a name that is not UTF-8
# and any name unzip reads otherwise than the archive lists it; a UTF-8 name
# as zip on Linux writes it ("Änderungen.txt") is taken. A
# software update ("Updates") must hold update.deb, the station's package
# (zovlumo) of the version announced: a release's package, never a
# development build (a version with "~" or "+", such as 1.2.23~git...),
# holding its program /opt/zovlumo/zovlumo once (dpkg installs the last of
# two), whose software update key is the public key of the private key
# given: the program keeps the key it was built with
# (ZOVLUMO_SOFTWARE_PUBLIC_KEY) in a section of its own,
# .zovlumo_software_key, read here, so a package built with a staging file's
# key is refused, also when the publisher's key is elsewhere in it (as its
# firmware key). The package's fields and files are read with dpkg-deb.
# What is judged is the update.deb the station's unpacking gave. Firmware
# archives are not asked for a package, and an archive published with
# --no-package-check is not checked at all. Nothing is made in the web root
# (not even the web root itself) before every check passed.
#
# The signature statement is five text lines, each ending in a line feed:
#   format=zovlumo-update-1
#   folder=<FOLDER>
#   version=<VERSION>
#   sha256=<SHA-256 of the archive, 64 lower-case hex digits>
#   signature=<base64 of the Ed25519 signature over the first four lines>
# The station accepts an archive only when the signature holds under the
# publisher's public key, the digest is the archive's, the folder is the one
# it downloaded from, and the version is the one latestInfo.txt announced and
# newer than what is installed.
#
# Needs bash, coreutils, python3, unzip, dpkg-deb, the openssl tool and the
# project's zovlumo-unpack-update (above). Exit code 0 on success, 2 for
# wrong arguments, 1 when a step failed (a message says which).
set -euo pipefail

usage() {
  sed -n '2,/^# Writes into/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//' >&2
  exit 2
}

key="" archive="" folder="" version="" out="" package_check=1
while (($#)); do
  case "$1" in
    --no-package-check) package_check=0; shift ;;
    --key) key="${2-}"; shift 2 || usage ;;
    --archive) archive="${2-}"; shift 2 || usage ;;
    --folder) folder="${2-}"; shift 2 || usage ;;
    --version) version="${2-}"; shift 2 || usage ;;
    --out) out="${2-}"; shift 2 || usage ;;
    -h|--help) usage ;;
    *) echo "publish_update.sh: unknown argument: $1" >&2; usage ;;
  esac
done
[[ -n "$key" && -n "$archive" && -n "$folder" && -n "$version" && -n "$out" ]] || usage

fail() { echo "publish_update.sh: $*" >&2; exit 1; }

[[ -f "$key" ]] || fail "no private key file: $key"
# A key others can read (or change) is no longer the publisher's alone.
key_mode="$(stat -L -c %a -- "$key")" || fail "the permissions of $key could not be read"
(( (8#$key_mode & 8#077) == 0 )) \
  || fail "the private key $key can be read or changed by others (mode $key_mode); make it the publisher's alone (chmod 600 $key) and make a new key pair if others may have read it"
command -v python3 >/dev/null || fail "python3 is missing"
# Nor is a key of another user, or one in a folder that someone else can
# write or owns: they could swap it for theirs, or read it once swapped.
python3 - "$key" <<'PYTHON' || exit 1
import os, stat, sys

def fail(why):
    print("publish_update.sh: " + why, file=sys.stderr)
    sys.exit(1)

given = sys.argv[1]
key = os.path.realpath(given)
me = os.geteuid()
try:
    info = os.stat(key, follow_symlinks=False)
except OSError as e:
    fail("the private key %s could not be read: %s" % (given, e.strerror))
if not stat.S_ISREG(info.st_mode):
    fail("the private key %s is not a file" % given)
if info.st_uid != me:
    fail("the private key %s belongs to another user (uid %d), not to you (uid %d): sign with a key of your own"
         % (given, info.st_uid, me))
folder = os.path.dirname(key)
while True:
    try:
        info = os.stat(folder, follow_symlinks=False)
    except OSError as e:
        fail("the folder %s of the private key could not be read: %s" % (folder, e.strerror))
    mode = stat.S_IMODE(info.st_mode)
    if info.st_uid not in (me, 0):
        fail("the private key %s lies in %s, which belongs to another user (uid %d): keep the key in a folder "
             "of your own" % (given, folder, info.st_uid))
    if mode & 0o022 and not mode & stat.S_ISVTX:
        fail("the private key %s lies in %s, which others can write (mode %o): keep the key in a folder "
             "only you can write, and make a new key pair if others may have swapped or read it"
             % (given, folder, mode))
    if folder == "/":
        break
    folder = os.path.dirname(folder)
PYTHON
[[ -f "$archive" && ! -L "$archive" ]] || fail "no archive file: $archive"
[[ "$folder" =~ ^(Updates|Firmwares/[A-Za-z0-9][A-Za-z0-9_-]{0,31})$ ]] \
  || fail "the folder must be Updates or Firmwares/<model folder>: $folder"
if [[ "$folder" == Firmwares/* ]]; then
  # The station reads a firmware version as one decimal number.
  [[ "$version" =~ ^[0-9]{1,9}(\.[0-9]{1,9})?$ ]] \
    || fail "a firmware version must be one decimal number such as 1.20 (the station compares firmware versions as decimal numbers): $version"
else
  # The station compares the software's versions part by part.
  [[ "$version" =~ ^[0-9]{1,9}(\.[0-9]{1,9}){0,5}$ ]] \
    || fail "a software version must be dotted numbers such as 1.2.23: $version"
fi
name="$(basename -- "$archive")"
[[ "$name" =~ ^[A-Za-z0-9][A-Za-z0-9._+-]{0,127}$ && "$name" != *..* && "$name" != latestInfo.txt ]] \
  || fail "the archive's file name must be plain letters, digits and . _ + -: $name"
command -v openssl >/dev/null || fail "the openssl tool is missing"
if [[ "$folder" == Updates && "$package_check" == 1 ]]; then
  command -v dpkg-deb >/dev/null || fail "dpkg-deb is missing (Debian's dpkg)"
fi

target="$out/files/ZOVLM/$folder"
# Everything of the publisher's own is private until it is published. The
# private folder's name is never said: a message names the file given, or
# what inside it is wrong.
umask 077
work="$(mktemp -d)" || fail "no private temporary folder could be made (is TMPDIR writable?)"
# What was unpacked may hold folders without write permission: made
# writable again (links are not followed) so that everything goes.
trap 'chmod -R u+rwX -- "$work" 2>/dev/null; rm -rf -- "$work"' EXIT

# what_failed <file of error output>: a tool's reason, with the private
# folder's path taken out.
what_failed() {
  local text
  text="$(head -c 2000 -- "$1" 2>/dev/null | tr '\n' ' ')" || text=""
  text="${text//"$work/"/}"
  text="${text//"$work"/}"
  printf '%s' "${text% }"
}

# What is signed is the private copy of the archive given, never the web
# root's file, which others may be able to write.
cp -- "$archive" "$work/archive" 2>"$work/error" \
  || fail "the archive $archive could not be copied: $(what_failed "$work/error")"

# The archive as the station unpacks it: the names unzip reads (unzip -Z1,
# the station's own listing; unzip -n unpacks), each once. unzip takes a
# name from an entry's Unicode path field where it has one, and a backslash
# for a folder's separator (with a warning the station refuses): an entry
# with such a field, a name with a backslash, a name that is not UTF-8, a
# name unzip reads otherwise than the archive's own list, or one name twice
# (the station unpacks the first of them, a check here might read the
# other) are refused. A name is read as its bytes: zip on Linux writes
# UTF-8 without saying so.
if [[ "$package_check" == 1 ]]; then
  command -v unzip >/dev/null || fail "unzip is missing (it reads the archive as the station does)"
  # Unpacked by the station's own code (zovlumo-unpack-update), so what
  # every station refuses is refused here, for the station's reason.
  project="$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)" \
    || fail "the project folder of $0 could not be found"
  unpacker="${ZOVLUMO_BUILD_DIR:-$project/build}/bin/zovlumo-unpack-update"
  [[ -f "$unpacker" && -x "$unpacker" ]] \
    || fail "the station's unpacking tool $unpacker is missing: build it (tools/bootstrap.sh package, or cmake --build <build folder> --target zovlumo-unpack-update) and name that build folder in ZOVLUMO_BUILD_DIR where it is not build"
  unpacked=0
  "$unpacker" "$folder" "$work/archive" "$work/unpacked" >/dev/null 2>"$work/error" || unpacked=$?
  case "$unpacked" in
    0) ;;
    1) fail "every station refuses $name: $(what_failed "$work/error")" ;;
    *) fail "the station's unpacking tool failed on $name (exit code $unpacked): $(what_failed "$work/error")" ;;
  esac
  python3 - "$work/archive" "$name" <<'PYTHON' || exit 1
import posixpath, struct, subprocess, sys, zipfile

def fail(why):
    print("publish_update.sh: " + why, file=sys.stderr)
    sys.exit(1)

path, given = sys.argv[1], sys.argv[2]
again = "; make the archive again with zip on Linux (zip -j %s update.deb), each file once" % given
try:
    with zipfile.ZipFile(path) as archive:
        entries = archive.infolist()
        with open(path, "rb") as raw:
            local = []
            for entry in entries:
                raw.seek(entry.header_offset)
                header = raw.read(30)
                if len(header) < 30 or header[:4] != b"PK\x03\x04":
                    fail("%s is not a ZIP archive unzip reads as it is listed" % given)
                name_length, extra_length = struct.unpack("<HH", header[26:30])
                raw.seek(entry.header_offset + 30 + name_length)
                local.append(raw.read(extra_length))
except zipfile.BadZipFile:
    fail("%s is not a ZIP archive" % given)
except (OSError, EOFError) as e:
    fail("%s could not be read: %s" % (given, getattr(e, "strerror", None) or e))

def fields(extra):
    at = 0
    while at + 4 <= len(extra):
        kind, size = struct.unpack("<HH", extra[at:at + 4])
        yield kind
        at += 4 + size

# Each entry's name as its bytes: UTF-8 where the archive says so, and as
# zip on Linux writes a name (its bytes as they are on the disk, UTF-8,
# without the flag, which Python reads as code page 437). The station's
# unzip takes these bytes as they stand; a name that is not UTF-8 has no
# text the station could name it by.
names = []
for entry, local_extra in zip(entries, local):
    raw = entry.orig_filename.encode("utf-8" if entry.flag_bits & 0x800 else "cp437")
    try:
        name = raw.decode("utf-8")
    except UnicodeDecodeError:
        fail("%s holds a name that is not UTF-8 text (%s): give the file a name in the system's own "
             "characters and make the archive again with zip on Linux" % (given, raw.decode("utf-8", "replace")))
    # unzip takes a Unicode path field's name in place of the entry's own,
    # and outside a UTF-8 locale writes it as "#U00c4...": even one naming
    # the entry's own name is unpacked under another (zip on Linux writes
    # none).
    if 0x7075 in fields(entry.extra) or 0x7075 in fields(local_extra):
        fail("%s holds the entry %s with a Unicode path field, which unzip reads as the entry's name in "
             "place of its own%s" % (given, name, again))
    if "\\" in name:
        fail("%s holds the name %s with a backslash (an archive made on Windows?): unzip reads it as a "
             "folder's separator and the station refuses the archive%s" % (given, name, again))
    names.append(name)
run = subprocess.run(["unzip", "-Z1", "--", path], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
if run.returncode != 0:
    fail("unzip cannot list %s: %s" % (given, run.stderr.decode(errors="replace").strip()))
listed = run.stdout.decode("utf-8", errors="replace").splitlines()
if listed != names:
    fail("unzip reads the names of %s otherwise than the archive lists them%s" % (given, again))
seen = {}
for entry in listed:
    # One file, however its name is written (a leading ./, a trailing /).
    plain = posixpath.normpath(entry.lstrip("/")) if entry.strip("/") else entry
    if plain in seen:
        if seen[plain] == entry:
            fail("%s holds %s more than once: the station would take the first, this check the last; "
                 "make the archive again with each file once" % (given, entry))
        fail("%s holds the file %s twice (as %s and %s): make the archive again with each file once"
             % (given, plain, seen[plain], entry))
    seen[plain] = entry
PYTHON
fi

# A software update: the package inside, as the station's unpacking gave
# it, is the station's, of the version announced, a release's, built with
# the update key it is signed with.
if [[ "$folder" == Updates && "$package_check" == 1 ]]; then
  mv -- "$work/unpacked/update.deb" "$work/update.deb" 2>"$work/error" \
    || fail "update.deb in $name could not be taken from what was unpacked: $(what_failed "$work/error")"
  chmod u+rw -- "$work/update.deb"
  # dpkg-deb runs in the private folder, so its messages name update.deb.
  deb_field() { # deb_field <field>
    (cd -- "$work" && dpkg-deb -f update.deb "$1") 2>"$work/error" \
      || fail "update.deb in $name is no Debian package dpkg-deb can read: $(what_failed "$work/error")"
  }
  package="$(deb_field Package)" || exit 1
  package_version="$(deb_field Version)" || exit 1
  [[ "$package" == zovlumo ]] \
    || fail "update.deb in $name is the package $package, not the station's package zovlumo"
  [[ "$package_version" != *[~+]* ]] \
    || fail "update.deb in $name is a development build ($package_version): publish the release's package, built with ZOVLUMO_RELEASE=ON (README, \"Making a release\")"
  [[ "$package_version" == "$version" ]] \
    || fail "update.deb in $name is version $package_version, not the announced $version"
  # The program inside takes only updates signed with the key of its build
  # (ZOVLUMO_SOFTWARE_PUBLIC_KEY, compiled in as text): a package built with
  # another key, a staging file's, would take no later update of this
  # server. The key given must be the one the program carries.
  openssl pkey -in "$key" -pubout -outform DER -out "$work/public.der" 2>"$work/error" \
    || fail "the public key of $key could not be made: $(what_failed "$work/error")"
  (cd -- "$work" && dpkg-deb --fsys-tarfile update.deb >files.tar) 2>"$work/error" \
    || fail "the files of update.deb in $name could not be read: $(what_failed "$work/error")"
  python3 - "$work/files.tar" "$work/public.der" "$name" "$key" <<'PYTHON' || exit 1
import base64, posixpath, struct, sys, tarfile

def fail(why):
    print("publish_update.sh: " + why, file=sys.stderr)
    sys.exit(1)

given, key = sys.argv[3], sys.argv[4]
with open(sys.argv[2], "rb") as der:
    public = base64.b64encode(der.read()).decode("ascii")
wanted = "opt/zovlumo/zovlumo"
programs = []
seen = set()
try:
    with tarfile.open(sys.argv[1]) as files:
        for member in files:
            plain = posixpath.normpath(member.name.lstrip("/"))
            if plain == wanted:
                programs.append(files.extractfile(member).read() if member.isfile() else None)
            elif plain in seen and not member.isdir():
                fail("update.deb in %s holds /%s twice: dpkg installs the last of them" % (given, plain))
            seen.add(plain)
except (tarfile.TarError, OSError) as e:
    fail("the files of update.deb in %s could not be read: %s" % (given, getattr(e, "strerror", None) or e))
if not programs:
    fail("update.deb in %s holds no program /%s" % (given, wanted))
if len(programs) > 1:
    fail("update.deb in %s holds /%s %d times: dpkg installs the last of them, so the package must hold "
         "the program once" % (given, wanted, len(programs)))
program = programs[0]
if program is None:
    fail("update.deb in %s holds /%s, but not as a program file" % (given, wanted))

# The program keeps the software update key it takes updates under as text
# in a section of its own, .zovlumo_software_key (src/app/updates/UpdateSettings.cpp);
# the firmware key and the servers are elsewhere.
def sections(elf, name):
    if elf[:4] != b"\x7fELF" or elf[4] not in (1, 2) or elf[5] not in (1, 2):
        fail("the program in update.deb of %s is no ELF program" % given)
    order = "<" if elf[5] == 1 else ">"
    try:
        if elf[4] == 2:
            shoff, = struct.unpack_from(order + "Q", elf, 0x28)
            entsize, count, names = struct.unpack_from(order + "HHH", elf, 0x3A)
            layout, at = order + "IIQQQQ", (0, 1, 4, 5)
        else:
            shoff, = struct.unpack_from(order + "I", elf, 0x20)
            entsize, count, names = struct.unpack_from(order + "HHH", elf, 0x2E)
            layout, at = order + "IIIIII", (0, 1, 4, 5)
        headers = []
        for i in range(count):
            fields = struct.unpack_from(layout, elf, shoff + i * entsize)
            headers.append(tuple(fields[j] for j in at))
        _, _, table_offset, table_size = headers[names]
        table = elf[table_offset:table_offset + table_size]
        found = []
        for title, kind, offset, size in headers:
            end = table.find(b"\0", title)
            if table[title:end if end >= 0 else None] == name.encode() and kind != 8:
                if offset + size > len(elf):
                    raise IndexError(name)
                found.append(elf[offset:offset + size])
        return found
    except (struct.error, IndexError):
        fail("the sections of the program in update.deb of %s cannot be read" % given)

found = sections(program, ".zovlumo_software_key")
if len(found) != 1:
    fail("the program in update.deb of %s holds %d software update keys where the station's program "
         "keeps one (.zovlumo_software_key): it is not a program this script can check" % (given, len(found)))
carried = found[0].split(b"\0", 1)[0].decode("ascii", errors="replace").strip()
if not carried:
    fail("the program in update.deb of %s takes no software update: it was built without "
         "ZOVLUMO_SOFTWARE_PUBLIC_KEY. Build the release with the release file (README, \"Making a release\")"
         % given)
if carried != public:
    fail("the program in update.deb of %s does not take updates signed with %s: its software update key "
         "is another one (ZOVLUMO_SOFTWARE_PUBLIC_KEY; a staging release file?). Build the release with the "
         "release file whose key is the public key of %s (README, \"Making a release\")" % (given, key, key))
PYTHON
  rm -f -- "$work/update.deb" "$work/files.tar"
fi
if [[ -d "$work/unpacked" ]]; then
  chmod -R u+rwX -- "$work/unpacked" 2>/dev/null || true
  rm -rf -- "$work/unpacked"
fi
digest="$(sha256sum -b -- "$work/archive" 2>"$work/error" | cut -c1-64)"
[[ "$digest" =~ ^[0-9a-f]{64}$ ]] || fail "the digest of $archive could not be computed: $(what_failed "$work/error")"

printf 'format=zovlumo-update-1\nfolder=%s\nversion=%s\nsha256=%s\n' "$folder" "$version" "$digest" \
  >"$work/statement"
openssl pkeyutl -sign -rawin -inkey "$key" -in "$work/statement" -out "$work/signature.bin" 2>"$work/error" \
  || fail "openssl could not sign with $key (is it an Ed25519 private key?): $(what_failed "$work/error")"
[[ "$(stat -c %s "$work/signature.bin" 2>/dev/null)" -eq 64 ]] || fail "$key is not an Ed25519 private key"
{
  cat "$work/statement"
  printf 'signature=%s\n' "$(base64 -w0 "$work/signature.bin")"
} >"$work/sig"
printf '%s;%s' "$version" "$name" >"$work/latestInfo.txt"

# Puts the private files in place in the web root folder, which others may
# be able to write, so nothing there is reopened by name: the folder is
# opened once, and each file is written through one descriptor into a
# staging folder of the publisher's own inside it (same file system, mode
# 0700: no one else can put a link into it), made readable by the web server
# with fchmod, flushed through that descriptor and renamed from the staging
# folder over its final name in one step. The announcement comes last, when
# everything it names is in place and its names flushed: a power cut never
# leaves an announcement of a file that is not there. A flush runs the
# system's sync on the open file (its standard input), so a failure stops
# the script with the system's reason.
place_files() { # place_files <web root> <folder> <private file> <final name> ...
  python3 - "$@" <<'PYTHON'
import errno, os, secrets, stat, subprocess, sys

def fail(why):
    print("publish_update.sh: " + why, file=sys.stderr)
    sys.exit(1)

def flush(what, fd):
    run = subprocess.run(["sync", "--", "/dev/stdin"], stdin=fd, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE)
    if run.returncode != 0:
        why = run.stderr.decode(errors="replace").strip() or "sync failed"
        fail(what + " could not be flushed to the disk: " + why)

root, relative, pairs = sys.argv[1], sys.argv[2], sys.argv[3:]
target = os.path.join(root, relative)
# The web root's folders, each entered from the one above without following
# a link; a folder made here can be entered by the web server (0755).
try:
    folder = os.open(root, os.O_RDONLY | os.O_DIRECTORY | os.O_CLOEXEC)
except OSError as e:
    fail("the web root %s could not be opened: %s" % (root, e.strerror))
path = root
for name in relative.split("/"):
    path = os.path.join(path, name)
    made = False
    try:
        os.mkdir(name, 0o700, dir_fd=folder)
        made = True
    except FileExistsError:
        pass
    except OSError as e:
        fail("the folder %s could not be made: %s" % (path, e.strerror))
    try:
        inner = os.open(name, os.O_RDONLY | os.O_DIRECTORY | os.O_NOFOLLOW | os.O_CLOEXEC, dir_fd=folder)
    except OSError as e:
        if e.errno in (errno.ELOOP, errno.ENOTDIR) and stat.S_ISLNK(
                os.stat(name, dir_fd=folder, follow_symlinks=False).st_mode):
            fail("%s is a link: the update server's folders must be folders of their own in the web root, "
                 "never links" % path)
        fail("the folder %s could not be opened: %s" % (path, e.strerror))
    if made:
        os.fchmod(inner, 0o755)
    os.close(folder)
    folder = inner
stage_name = None
stage = None
staged = []
try:
    for _ in range(100):
        name = ".publish-" + secrets.token_hex(6)
        try:
            os.mkdir(name, 0o700, dir_fd=folder)
            stage_name = name
            break
        except FileExistsError:
            continue
    if stage_name is None:
        fail("no staging folder could be made in " + target)
    try:
        stage = os.open(stage_name, os.O_RDONLY | os.O_DIRECTORY | os.O_NOFOLLOW | os.O_CLOEXEC, dir_fd=folder)
    except OSError as e:
        fail("the staging folder in %s could not be opened: %s" % (target, e.strerror))
    info = os.fstat(stage)
    if info.st_uid != os.geteuid() or stat.S_IMODE(info.st_mode) & 0o077:
        fail("the staging folder in %s was replaced by someone else" % target)
    for i in range(0, len(pairs), 2):
        source, final = pairs[i], pairs[i + 1]
        path = os.path.join(target, final)
        if i + 2 == len(pairs) and i > 0:
            flush("the folder " + target, folder)
        try:
            fd = os.open(final, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW | os.O_CLOEXEC, 0o600,
                         dir_fd=stage)
        except OSError as e:
            fail("%s could not be written: %s" % (path, e.strerror))
        staged.append(final)
        try:
            with open(source, "rb") as given:
                while chunk := given.read(1 << 20):
                    view = memoryview(chunk)
                    while view:
                        view = view[os.write(fd, view):]
            os.fchmod(fd, 0o644)
        except OSError as e:
            fail("%s could not be written: %s" % (path, e.strerror))
        flush(path, fd)
        try:
            os.rename(final, final, src_dir_fd=stage, dst_dir_fd=folder)
        except OSError as e:
            fail("%s could not be put in place: %s" % (path, e.strerror))
        staged.remove(final)
        os.close(fd)
    flush("the folder " + target, folder)
finally:
    # Only what is in the publisher's own staging folder goes, and the
    # folder's name only while it still names that folder.
    if stage is not None:
        for name in staged:
            try:
                os.unlink(name, dir_fd=stage)
            except OSError:
                pass
        try:
            now = os.stat(stage_name, dir_fd=folder, follow_symlinks=False)
            if (now.st_dev, now.st_ino) == (info.st_dev, info.st_ino):
                os.rmdir(stage_name, dir_fd=folder)
        except OSError:
            pass
    elif stage_name is not None:
        try:
            os.rmdir(stage_name, dir_fd=folder)
        except OSError:
            pass
PYTHON
}

# The web root itself, where it is not there yet, once every check passed;
# the folders below it are made (or entered) by place_files without
# following links.
if [[ ! -d "$out" ]]; then
  (umask 022 && mkdir -p -- "$out") 2>"$work/error" \
    || fail "the web root $out could not be made: $(what_failed "$work/error")"
fi
place_files "$out" "files/ZOVLM/$folder" "$work/archive" "$name" "$work/sig" "$name.sig" "$work/latestInfo.txt" latestInfo.txt
echo "Published $folder $version: $target/$name"
