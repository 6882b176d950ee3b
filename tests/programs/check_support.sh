# Shared by the shell tests of this folder: a check that counts what failed,
# and the end that reports the count.
#   source check_support.sh
#   check <description> <command...>
#   end_of_checks

failures=0
check() { # check <description> <command...>
  local what="$1"
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what" >&2
    failures=$((failures + 1))
  fi
}

end_of_checks() {
  if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
