#!/usr/bin/env bash
# Runs a test program as an ordinary user. Tests of read-only files prove nothing as root
# (root may write them), and CI runs as root: there the program is copied to a folder every
# user can read and started as nobody. Usage: run_unprivileged.sh PROGRAM [ARGS...]
set -euo pipefail
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$program" "$copy/"
chmod 755 "$copy" "$copy/$(basename "$program")"
cd /tmp
HOME=/tmp TMPDIR=/tmp setpriv --reuid=65534 --regid=65534 --clear-groups \
  "$copy/$(basename "$program")" "$@"
