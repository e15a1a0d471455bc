#!/usr/bin/env bash
# Fails when an include points up the layers, or a library's header shows outside the folder that wraps it.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0

complain() {
    [ -n "$2" ] || return 0
    printf '%s:\n%s\n' "$1" "$2" >&2
    status=1
}

# layer FOLDER ALLOWED: ALLOWED is a pattern of the other layers that FOLDER may include.
layer() {
    [ -d "$1" ] || return 0
    complain "$1/ includes a layer it may not" \
        "$(grep -rnE '^#include "' "$1" | grep -vE "#include \"($1|$2)/" || true)"
}

# library HEADERS FOLDER: headers matching the first pattern appear only under the second.
library() {
    complain "<$1> belongs to $2" "$(grep -rnE "^#include <($1)" . | grep -vE "^\./($2)/" || true)"
}

layer base base
layer engine base
# Within the engine, each folder may include only those before it here.
earlier=""
for folder in math scene storage image net tween spline physics animation audio navigation platform localization \
    input render text video window canvas document loop; do
    [ -d "engine/$folder" ] || complain "the engine's order names a folder that is gone" "engine/$folder"
    layer "engine/$folder" "${earlier:+engine/($earlier)|}base"
    earlier="${earlier:+$earlier|}$folder"
done
complain "engine folders missing from the engine's order" \
    "$(ls engine | grep -vxE "${earlier}|CMakeLists.txt" || true)"
layer sdk base
layer wrenly 'engine|base'
layer framework 'sdk|engine|base'
layer standins 'sdk|engine|base'
layer game 'framework|wrenly|sdk|engine|base'
layer content 'game|framework|wrenly|sdk|engine|base'

library 'SDL' engine/window
library 'GLES|EGL' engine/render
library 'bt|Bullet|LinearMath' engine/physics
library 'Recast|Detour' engine/navigation
library 'ft2build|freetype|hb|fribidi' engine/text
library 'stb' engine/image
library 'AL/' engine/audio
library 'libav|libsw' engine/video
library 'curl' engine/net
library 'openssl|zlib' engine/storage
library 'CLI/' app
complain "headers take only <nlohmann/json_fwd.hpp>" "$(grep -rn --include='*.h' '<nlohmann/json.hpp>' . || true)"
exit $status
