#!/usr/bin/env bash
# Runs the game in a fresh data folder and checks how it ended.
# Usage: run-thicket.sh EXPECT(success|failure) PATTERN THICKET [ARGS...]
set -u
expect=$1
pattern=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$("$@" --data-dir "$data" --offline 2>&1)
code=$?
if [ "$expect" = success ] && [ $code -ne 0 ]; then
  echo "expected success, exit code $code:"; echo "$output"; exit 1
fi
if [ "$expect" = failure ] && [ $code -eq 0 ]; then
  echo "expected a non-zero exit code:"; echo "$output"; exit 1
fi
if ! grep -zqE -- "$pattern" <<<"$output"; then
  echo "output lacks /$pattern/:"; echo "$output"; exit 1
fi
