#!/bin/sh
# scan_binary.sh FILE absent|present NAME...
# Checks that every NAME occurs (present) or that none occurs (absent) anywhere in FILE's bytes:
# symbols, type names, debug information and string literals alike.
file=$1
mode=$2
shift 2
[ -f "$file" ] || { echo "no such file: $file"; exit 1; }
status=0
for name in "$@"; do
  if grep -a -F -q -- "$name" "$file"; then
    [ "$mode" = absent ] && { echo "found \"$name\" in $file"; status=1; }
  else
    [ "$mode" = present ] && { echo "missing \"$name\" in $file"; status=1; }
  fi
done
[ $status -eq 0 ] && echo "$mode in $file: $*"
exit $status
