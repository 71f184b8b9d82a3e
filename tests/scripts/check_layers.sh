#!/usr/bin/env bash
# The layer check on a small tree of one file a case: which includes pass, and which fail with a reason.
set -u
check=$(realpath "$(dirname "$0")/../../tools/check-layers")
layers=(engine:SDL,box2d/,AL/ framework data,persistence,services:openssl/,curl/ battle,enemies,skills,ui app)

failures=0
# file | include, or the whole line when it holds a # | expected: "pass" or the words that the refusal must hold
while IFS='|' read -r file include expected; do
    tree=$(mktemp -d)
    mkdir -p "$tree/src/$(dirname "$file")"
    [[ $include == *#* ]] && line=$include || line="#include $include"
    printf '%s\n' "$line" >"$tree/src/$file"
    output=$(cd "$tree" && "$check" "${layers[@]}" 2>&1)
    status=$?
    rm -rf "$tree"
    if [[ $expected == pass ]]; then
        ((status == 0)) && continue
    elif ((status != 0)) && grep -q "src/$file:1:" <<<"$output" && grep -q "$expected" <<<"$output"; then
        continue
    fi
    echo "FAILED: $file with $include should give '$expected', but gave (status $status):"
    echo "$output"
    failures=$((failures + 1))
done <<'CASES'
engine/window.cpp|<SDL.h>|pass
engine/render/image.cpp|<SDL_image.h>|pass
engine/physics/world.cpp|<box2d/box2d.h>|pass
engine/audio/device.cpp|<AL/alc.h>|pass
persistence/store.cpp|<openssl/evp.h>|pass
data/sheets/fetch.cpp|<curl/curl.h>|pass
battle/x.cpp|"engine/core/node.h"|pass
battle/x.cpp|<vector>|pass
battle/x.cpp|<box2d/b2_body.h>|only src/engine may include
battle/hero/x.h|<SDL.h>|only src/engine may include
skills/x.cpp|<SDL2/SDL_events.h>|only src/engine may include
ui/x.cpp|<AL/al.h>|only src/engine may include
app/x.cpp|<openssl/sha.h>|only src/data src/persistence src/services may include
engine/x.cpp|<curl/curl.h>|only src/data src/persistence src/services may include
data/x.cpp|<SDL.h>|only src/engine may include
framework/x.cpp|"battle/tags.h"|point up the layers
battle/x.cpp|"app/game.h"|point up the layers
battle/x.cpp|#  include <SDL.h>|only src/engine may include
enemies/x.cpp|#include<box2d/box2d.h>|only src/engine may include
ui/x.cpp|  # include "curl/curl.h"|only src/data src/persistence src/services may include
framework/x.cpp|#include"ui/theme/theme.h"|point up the layers
engine/x.cpp|<framework/singleton.h>|point up the layers
battle/x.cpp|// #include <SDL.h> is for the engine alone|pass
CASES

((failures == 0)) && echo "All the layer cases hold."
exit $((failures > 0))
