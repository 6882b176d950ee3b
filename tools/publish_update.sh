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
#
# Writes into WEB_ROOT/files/ZOVLM/FOLDER/, in this order:
#   <archive name>       a copy of the archive
#   <archive name>.sig   the signature statement (see below)
#   latestInfo.txt       "<version>;<archive name>", which announces it
# The archive is copied first into a private folder and hashed and signed
# there, so what is signed is the file given, whoever else can write the
# web root. Each file is written beside its final place under a temporary
# name, made readable by everyone (0644, for the web server, whatever the
# umask), flushed to the disk and renamed into place, so a station never
# fetches a half-written file; the folder is flushed before the announcement
# and after it. A flush that fails stops the script with the reason.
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
# Needs bash, coreutils and the openssl tool. Exit code 0 on success, 2 for
# wrong arguments, 1 when a step failed (a message says which).
set -euo pipefail

usage() {
  sed -n '2,/^# Writes into/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//' >&2
  exit 2
}

key="" archive="" folder="" version="" out=""
while (($#)); do
  case "$1" in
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

target="$out/files/ZOVLM/$folder"
# Folders the web server can enter, whatever the publisher's umask.
(umask 022 && mkdir -p -- "$target") || fail "the folder $target could not be made"
# Everything of the publisher's own is private until it is published.
umask 077
work="$(mktemp -d)"
staged=()
cleanup() {
  rm -rf -- "$work"
  local f
  for f in "${staged[@]}"; do rm -f -- "$f"; done
}
trap cleanup EXIT

# What is signed is the private copy of the archive given, never the web
# root's file, which others may be able to write.
cp -- "$archive" "$work/archive" || fail "the archive could not be copied: $archive"
digest="$(sha256sum -b -- "$work/archive" | cut -c1-64)"
[[ "$digest" =~ ^[0-9a-f]{64}$ ]] || fail "the archive's digest could not be computed"

printf 'format=zovlumo-update-1\nfolder=%s\nversion=%s\nsha256=%s\n' "$folder" "$version" "$digest" \
  >"$work/statement"
openssl pkeyutl -sign -rawin -inkey "$key" -in "$work/statement" -out "$work/signature.bin" \
  || fail "openssl could not sign with $key (is it an Ed25519 private key?)"
[[ "$(stat -c %s "$work/signature.bin")" -eq 64 ]] || fail "$key is not an Ed25519 private key"
{
  cat "$work/statement"
  printf 'signature=%s\n' "$(base64 -w0 "$work/signature.bin")"
} >"$work/sig"
printf '%s;%s' "$version" "$name" >"$work/latestInfo.txt"

# Flushes a file or folder to the disk; a failure stops the script with the
# system's reason.
flush() {
  local what="$1" path="$2" why
  why="$(sync -- "$path" 2>&1)" || fail "$what could not be flushed to the disk: ${why:-sync failed}"
}

# Puts a private file in place under the final name: copied beside it under
# a temporary name (same file system), made readable by the web server,
# flushed and renamed over the old one in one step.
place() {
  local source="$1" final="$2" temp
  temp="$(mktemp -p "$target" ".$(basename -- "$final").publish-XXXXXX")" \
    || fail "no temporary file could be made in $target"
  staged+=("$temp")
  cp -- "$source" "$temp" || fail "$final could not be written"
  chmod 0644 -- "$temp" || fail "the permissions of $final could not be set"
  flush "$final" "$temp"
  mv -f -T -- "$temp" "$final" || fail "$final could not be put in place"
}

# The archive, then its signature, and announced last, when everything it
# names is in place and its names last: a power cut never leaves an
# announcement of a file that is not there.
place "$work/archive" "$target/$name"
place "$work/sig" "$target/$name.sig"
flush "the folder $target" "$target"
place "$work/latestInfo.txt" "$target/latestInfo.txt"
flush "the folder $target" "$target"
echo "Published $folder $version: $target/$name"
