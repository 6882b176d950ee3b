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
#   --version  the version the archive carries: dotted numbers, such as
#              1.2.23 for the software or 1.20 for firmware
#   --out      the web root of the update server (the folder that holds
#              "files/")
#
# Writes into WEB_ROOT/files/ZOVLM/FOLDER/, in this order:
#   <archive name>       a copy of the archive (unless it is already there)
#   <archive name>.sig   the signature statement (see below)
#   latestInfo.txt       "<version>;<archive name>", which announces it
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
  sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//' >&2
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
[[ "$version" =~ ^[0-9]{1,9}(\.[0-9]{1,9}){0,5}$ ]] || fail "the version must be dotted numbers: $version"
name="$(basename -- "$archive")"
[[ "$name" =~ ^[A-Za-z0-9][A-Za-z0-9._+-]{0,127}$ && "$name" != *..* && "$name" != latestInfo.txt ]] \
  || fail "the archive's file name must be plain letters, digits and . _ + -: $name"
command -v openssl >/dev/null || fail "the openssl tool is missing"

target="$out/files/ZOVLM/$folder"
mkdir -p -- "$target"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT

# The copy on the server is the one that is signed.
if [[ ! "$archive" -ef "$target/$name" ]]; then
  cp -- "$archive" "$work/$name"
  mv -f -- "$work/$name" "$target/$name"
fi
digest="$(sha256sum -b -- "$target/$name" | cut -c1-64)"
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
mv -f -- "$work/sig" "$target/$name.sig"

# Announced last, when everything it names is in place.
printf '%s;%s' "$version" "$name" >"$work/latestInfo.txt"
mv -f -- "$work/latestInfo.txt" "$target/latestInfo.txt"
echo "Published $folder $version: $target/$name"
