#!/bin/bash
# The command line of the project's programs:
#   test_program_arguments.sh <zovlumo> <zovlumo-render> <zovlumo-preset> <zovlumo-unpack-update>
# --help prints the usage and ends with 0, --version prints the version and
# ends with 0, a word beside either is refused (before or after it), an
# unknown option or a word that starts with '-' where a folder is taken is
# refused (non-zero, the reason on standard error), and after "--" such a
# word where a text is taken is that text: none of them makes a file or a
# folder, nor needs a display.
set -u
station="$1"
render="$2"
preset="$3"
unpack="$4"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# program | arguments | expected exit (0 or "nonzero") | text expected on
# stdout (0) or stderr (nonzero)
check() {
  local program="$1" expected="$2" text="$3"
  shift 3
  local here="$work/run"
  rm -rf "$here"
  mkdir "$here"
  (cd "$here" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
     timeout 120 "$program" "$@" >"$work/out" 2>"$work/err")
  local code=$?
  local name
  name="$(basename "$program") $*"
  if [ "$expected" = 0 ]; then
    [ "$code" = 0 ] || fail "$name ended with $code: $(cat "$work/err")"
    grep -qF -- "$text" "$work/out" || fail "$name printed no \"$text\": $(cat "$work/out")"
  else
    { [ "$code" != 0 ] && [ "$code" != 124 ]; } || fail "$name ended with $code, not as refused"
    grep -qF -- "$text" "$work/err" || fail "$name said no \"$text\" on standard error: $(cat "$work/err")"
  fi
  local left
  left="$(cd "$here" && find . -mindepth 1)"
  [ -z "$left" ] || fail "$name made $left"
  [ ! -e "$work/home" ] || fail "$name made files in the home folder"
  rm -rf "$work/home"
}

version_line() { "$1" --version 2>/dev/null; }

for program in "$render" "$preset" "$unpack" "$station"; do
  base="$(basename "$program")"
  check "$program" 0 "Usage: $base" --help
  check "$program" 0 "Usage: $base" -h
  check "$program" 0 "$base " --version
  check "$program" nonzero "Unknown option 'x'" -x
  check "$program" nonzero "Unknown option 'help-me'" --help-me
  # A word beside --help or --version, before or after it.
  check "$program" nonzero "Unexpected argument 'extra' given with --version" --version extra
  check "$program" nonzero "Unexpected argument 'extra' given with --version" extra --version
  check "$program" nonzero "Unexpected argument 'extra' given with --version" extra -v
  check "$program" nonzero "Unexpected argument 'extra' given with --help" --help extra
  check "$program" nonzero "Unexpected argument 'extra' given with --help" extra --help
  grep -qF "after --" "$work/err" && fail "$base extra --help says the word came after it: $(cat "$work/err")"
done
# After "--" a word where a folder is taken is still not one, and the way
# to write a folder of that name is said.
for program in "$render" "$preset"; do
  check "$program" nonzero "-x is an option, not a folder (write ./-x for a folder of that name)" -- -x
done
check "$unpack" nonzero "-x is an option, not a" -- -x
# The renderer's output folder is never an option, wherever it stands.
check "$render" nonzero "Unexpected value after '--help'" out --help=yes
check "$render" nonzero "3 arguments given, 0 to 2 arguments taken" a b c
check "$preset" nonzero "arguments given" a b
check "$unpack" nonzero "arguments given" Updates archive.zip
check "$unpack" nonzero "the folder must be Updates or Firmwares/<model folder>" Elsewhere archive.zip target
check "$station" nonzero "1 argument given, 0 arguments taken" folder
# Where a text is taken (the renderer's filter, the preset's language), a
# word after "--" is that text as it stands: no advice about folders.
check "$render" nonzero "No render's name contains \"-x\"" out -- -x
grep -qF "folder" "$work/err" && fail "zovlumo-render out -- -x speaks of a folder: $(cat "$work/err")"
check "$preset" nonzero "the language -x is not in" . -- -x XX
grep -qF "folder" "$work/err" && fail "zovlumo-preset . -- -x XX speaks of a folder: $(cat "$work/err")"
# After "--" a word is a name, and the station takes none.
check "$station" nonzero "1 argument given, 0 arguments taken" -- -x
grep -qF "is an option" "$work/err" && fail "zovlumo -- -x calls a name an option: $(cat "$work/err")"
# A filter that no render's name holds is refused before anything is made.
check "$render" nonzero "No render's name contains \"no-such-render\"" out no-such-render
# The emulated twin names the settings it reads from the environment.
emulated="$(dirname "$station")/zovlumo-emulated"
if [ -x "$emulated" ]; then
  for setting in ZOVEMU_SCENARIO ZOVEMU_OUTPUT_DIR; do
    check "$emulated" 0 "$setting" --help
  done
  check "$emulated" 0 "zovlumo-emulated " --version
fi
# A renderer that can write none of its pictures says so and fails.
: >"$work/plain"
if (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/render-home" QT_QPA_PLATFORM=offscreen \
      ZOVLUMO_RENDER_LANGUAGES=en_US timeout 600 "$render" "$work/plain/out" software-summary \
      >"$work/out" 2>"$work/err"); then
  fail "zovlumo-render ended with 0 though it wrote nothing"
fi
grep -qF "could not be written" "$work/err" || fail "zovlumo-render did not say that it wrote nothing: $(cat "$work/err")"
grep -q "renders\$" "$work/out" && fail "zovlumo-render counted renders it did not write: $(tail -n 1 "$work/out")"
rm -rf "$work/render-home"
[ "$(version_line "$station")" = "zovlumo $(version_line "$station" | cut -d' ' -f2)" ] \
  || fail "zovlumo --version does not print \"zovlumo <version>\""

if [ "$failures" != 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "every program reads its command line as documented"
