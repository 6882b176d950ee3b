#!/usr/bin/env bash
# tools/bootstrap.sh while another package manager holds the package lock
# (on a fresh desktop the automatic updates often do): it says that it waits
# and waits, instead of giving up at once.
#  - apt-get update, which holds the lists' lock, fails twice with apt's
#    "Could not get lock" (exit 100) and then succeeds: bootstrap says it
#    waits for the lock and runs it again;
#  - apt-get install is given apt's own wait for the package lock
#    (-o DPkg::Lock::Timeout=<seconds>), announced before;
#  - a failure that is not the lock is not repeated: bootstrap stops with it;
#  - apt's messages are read in English whatever the user's language
#    (LANGUAGE=de).
# apt-get, dpkg-query, sudo and cmake are stand-ins on the search path that
# record their calls; cmake ends the run after the installation (bootstrap
# is started with no mode it knows, so it stops after configuring).
#
#   test_bootstrap.sh <bootstrap.sh>
set -euo pipefail

script="$(realpath -- "$1")"
tmp="$(mktemp -d)"
trap 'rm -rf -- "$tmp"' EXIT

# shellcheck source=check_support.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/check_support.sh"

mkdir -p "$tmp/bin"
# One package is missing, the rest are installed.
cat >"$tmp/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
[[ "${*: -1}" == libgtest-dev ]] && exit 1
printf 'install ok installed'
EOF
# apt-get: "update" fails with the lock held $LOCKED_UPDATES times, then
# works; "install" works; every call is recorded. With FAIL_OTHER set, the
# update fails for another reason.
cat >"$tmp/bin/apt-get" <<EOF
#!/usr/bin/env bash
echo "\$*" >>"$tmp/apt-calls"
if [[ " \$* " == *" update "* ]]; then
  if [[ -n "\${FAIL_OTHER:-}" ]]; then
    echo "E: The repository 'http://deb.example.org bookworm Release' does not have a Release file." >&2
    exit 100
  fi
  n=\$(grep -cE '(^| )update( |$)' "$tmp/apt-calls")
  if (( n <= LOCKED_UPDATES )); then
    # In the language gettext would choose: LANGUAGE counts unless the
    # locale is C.
    locale="\${LC_ALL:-\${LC_MESSAGES:-\${LANG:-C}}}"
    language=en
    if [[ "\$locale" != C && "\$locale" != C.* && "\$locale" != POSIX ]]; then
      language="\${LANGUAGE:-\$locale}"
    fi
    if [[ "\$language" == de* ]]; then
      echo "E: Sperre /var/lib/apt/lists/lock konnte nicht erlangt werden. Sie wird von Prozess 4242 (apt-get) gehalten." >&2
      echo "E: Das Verzeichnis /var/lib/apt/lists/ kann nicht gesperrt werden." >&2
    else
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
      echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
    fi
    exit 100
  fi
fi
exit 0
EOF
cat >"$tmp/bin/sudo" <<'EOF'
#!/usr/bin/env bash
exec "$@"
EOF
cat >"$tmp/bin/cmake" <<EOF
#!/usr/bin/env bash
echo "\$*" >>"$tmp/cmake-calls"
exit 0
EOF
chmod 0755 "$tmp/bin"/*

run_bootstrap() { # run_bootstrap <locked updates> [FAIL_OTHER=1]; output in $tmp/out, exit code in $tmp/rc
  rm -f "$tmp/apt-calls" "$tmp/cmake-calls"
  local rc=0
  env LOCKED_UPDATES="$1" "${@:2}" PATH="$tmp/bin:$PATH" ZOVLUMO_BUILD_DIR="$tmp/build" \
    bash "$script" no-such-mode >"$tmp/out" 2>&1 || rc=$?
  echo "$rc" >"$tmp/rc"
}

# ---- The lists' lock held twice, then free --------------------------------
run_bootstrap 2
cat "$tmp/out"
check "bootstrap went on to configure the build (exit 2 for the unknown mode)" test "$(cat "$tmp/rc")" = 2
check "apt-get update was run until the lock was free" test "$(grep -cE '(^| )update( |$)' "$tmp/apt-calls")" = 3
check "it said that it waits for the package lock" grep -q "waiting for it" "$tmp/out"
check "apt-get install ran once, with the missing package" \
  test "$(grep -cE '(^| )install .*libgtest-dev' "$tmp/apt-calls")" = 1
check "apt-get install waits for the lock itself (DPkg::Lock::Timeout)" \
  grep -qE -- '-o DPkg::Lock::Timeout=[1-9][0-9]* .*install' "$tmp/apt-calls"
check "the wait for the lock is announced before the installation" \
  grep -q "waits for it up to" "$tmp/out"
check "the build was configured once the packages were there" test -s "$tmp/cmake-calls"

# ---- The lock held on a German desktop -------------------------------------
# apt speaks the user's language; bootstrap reads its messages in English
# all the same and waits.
run_bootstrap 2 LANGUAGE=de LANG=de_DE.UTF-8
cat "$tmp/out"
check "with a German desktop bootstrap went on to configure the build" test "$(cat "$tmp/rc")" = 2
check "with a German desktop apt-get update was run until the lock was free" \
  test "$(grep -cE '(^| )update( |$)' "$tmp/apt-calls")" = 3
check "with a German desktop it said that it waits for the package lock" grep -q "waiting for it" "$tmp/out"

# ---- Another failure is not waited out ------------------------------------
run_bootstrap 0 FAIL_OTHER=1
check "a failure that is not the lock stops bootstrap with apt's code" test "$(cat "$tmp/rc")" = 100
check "that failure is not repeated" test "$(grep -cE '(^| )update( |$)' "$tmp/apt-calls")" = 1
check "apt's reason is shown" grep -q "does not have a Release file" "$tmp/out"
check "nothing is configured after it" test ! -e "$tmp/cmake-calls"

end_of_checks
