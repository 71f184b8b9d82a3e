#!/usr/bin/env bash
# play_help.sh GAME: ./play --help answers without installing or building anything (here it has nothing to build
# with), and lists the game's options as the game itself does.
set -u
game=$1
root=$(realpath "$(dirname "$0")/../..")
alone=$(mktemp -d)
trap 'rm -rf "$alone"' EXIT
cp "$root/play" "$alone/play"

failures=0
"$alone/play" --help >"$alone/help" 2>&1 || { echo "FAILED: ./play --help ended with status $?" && failures=1; }
if ! diff <(sed -n '/^Duskrun: /,$p' "$alone/help") <("$game" --help 2>&1); then
    echo "FAILED: ./play --help, above, lists other options than duskrun --help; copy the game's into it"
    failures=1
fi
exit $failures
