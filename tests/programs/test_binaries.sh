#!/usr/bin/env bash
# Every program and shared library in a folder (the build's bin/, or the
# installed /opt/zovlumo) is built as the build was configured:
#   test_binaries.sh <folder> <hardening: fortified|hardened|none>
# - always: its RUNPATH (or RPATH) has no empty and no relative entry: each
#   one is absolute or starts at $ORIGIN, so nothing is ever loaded from the
#   folder the program happens to be started in;
# - hardened (Debian's hardening, ZOVLUMO_HARDENING): full RELRO, a
#   GNU_RELRO segment and BIND_NOW (-z relro -z now); the stack protector:
#   it calls __stack_chk_fail;
# - fortified, also _FORTIFY_SOURCE: a binary that calls a C library
#   function the checks always replace calls checked (__*_chk) variants.
# The checks read the dynamic section, program headers and dynamic symbols
# (readelf), so they hold for stripped files too.
set -euo pipefail
folder="$1"
hardening="${2:-fortified}"
case "$hardening" in
  fortified | hardened | none) ;;
  *) echo "FAIL: hardening '$hardening' is not fortified, hardened or none" >&2; exit 2 ;;
esac

# The C library functions that _FORTIFY_SOURCE=2 always replaces with their
# checked variants (__printf_chk, ...), whether the size of the buffer is
# known or not: the format functions, whose checks guard the format itself.
# (memcpy, read and the like are checked only where the compiler knows the
# buffer's size, so a library that copies only into buffers it allocates
# has no checked call however it was built.)
fortified='^(printf|fprintf|vprintf|vfprintf|sprintf|vsprintf|vsnprintf|dprintf|vdprintf|asprintf|vasprintf|syslog|vsyslog|obstack_printf|obstack_vprintf|fwprintf|vfwprintf|wprintf|vwprintf|swprintf|vswprintf)$'

failures=()
checked=0
is_elf() { [ -f "$1" ] && [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }

check() {
  local elf="$1" name dynamic headers symbols runpath entry imported
  name="${elf#"$folder"/}"
  # One reading of the dynamic section, the program headers and the dynamic
  # symbols; each check below looks for lines only its part has.
  dynamic="$(readelf -dlW --dyn-syms "$elf")"
  headers="$dynamic"
  symbols="$dynamic"

  runpath="$(sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' <<<"$dynamic")"
  if [ -n "$runpath" ] || grep -qE '\((RUNPATH|RPATH)\)' <<<"$dynamic"; then
    # An empty entry (a leading, trailing or doubled ':') searches the
    # current folder, as does a relative one.
    IFS=':' read -r -a entries <<<"$runpath:"
    if [[ "$runpath" == :* || "$runpath" == *: || "$runpath" == *::* || -z "$runpath" ]]; then
      failures+=("$name: RUNPATH [$runpath] has an empty entry")
    fi
    for entry in "${entries[@]}"; do
      case "$entry" in
        '' | /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        *) failures+=("$name: RUNPATH [$runpath] has the relative entry '$entry'") ;;
      esac
    done
  fi

  if [ "$hardening" = none ]; then
    checked=$((checked + 1))
    return
  fi
  grep -q 'GNU_RELRO' <<<"$headers" || failures+=("$name: no GNU_RELRO segment (-z relro)")
  grep -qE '\(BIND_NOW\)|\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic" \
    || failures+=("$name: not bound now (-z now)")

  # The names of the functions the file takes from other libraries.
  imported="$(awk '$7 == "UND" && $8 != "" { sub(/@.*/, "", $8); print $8 }' <<<"$symbols" | sort -u)"
  grep -qx '__stack_chk_fail' <<<"$imported" || failures+=("$name: no stack protector (__stack_chk_fail)")
  if [ "$hardening" = fortified ] && ! grep -qE '^__.*_chk$' <<<"$imported"; then
    local plain
    plain="$(grep -E "$fortified" <<<"$imported" | tr '\n' ' ' || true)"
    [ -z "$plain" ] || failures+=("$name: calls ${plain}without any checked variant (_FORTIFY_SOURCE)")
  fi
  checked=$((checked + 1))
}

while IFS= read -r -d '' file; do
  is_elf "$file" && check "$file"
done < <(find "$folder" -maxdepth 1 -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0 | sort -z)

if ((checked == 0)); then
  echo "FAIL: no program or library in $folder" >&2
  exit 1
fi
if ((${#failures[@]})); then
  printf 'FAIL: %s\n' "${failures[@]}" >&2
  exit 1
fi
case "$hardening" in
  none) checks="RUNPATH (built without hardening)" ;;
  hardened) checks="RUNPATH, RELRO, BIND_NOW, stack protector" ;;
  fortified) checks="RUNPATH, RELRO, BIND_NOW, stack protector, _FORTIFY_SOURCE" ;;
esac
echo "$checked programs and libraries in $folder: $checks as they should be"
