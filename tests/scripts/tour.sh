#!/usr/bin/env bash
# tour.sh DRIVE LANGUAGE: the whole tour in one language, with a data folder. It fails on any fault, on an area that
# took no picture, on a count of pictures that differs from the files written, and on a stop of the tour's sources
# whose picture is missing.
set -u
drive=$1
language=$2
root=$(realpath "$(dirname "$0")/../..")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$drive" tour --lang "$language" --out "$out/pictures" --data-dir "$out/saves" >"$out/output"
status=$?
report=$(tail -n 1 "$out/output")
echo "$report"
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
((status == 0)) || fail "the tour ended with status $status"
grep -q '"faults":0' <<<"$report" || fail "the tour logged faults"

areas=$(grep -o '"areas":{[^}]*}' <<<"$report" | grep -oE '"[a-z_]+":[0-9]+')
[[ -n $areas ]] || fail "the report names no area"
while IFS=: read -r area shots; do
    area=${area//\"/}
    files=$(find "$out/pictures" -name "${area}_*.png" -size +0 | wc -l)
    ((shots > 0)) || fail "the area $area took no picture"
    ((files == shots)) || fail "the area $area took $shots pictures but wrote $files"
done <<<"$areas"

# Every stop that the sources name outright.
while read -r name; do
    compgen -G "$out/pictures/*_$name.png" >/dev/null || fail "no picture of the stop \"$name\""
done < <(grep -ho 'Shot("[a-z0-9_]*"' "$root"/tools/drive/tour/*.cpp | cut -d'"' -f2 | sort -u)

((failures == 0)) && echo "The tour in $language took every stop."
exit $((failures > 0))
