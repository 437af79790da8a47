#!/usr/bin/env bash
# Builds the site in build/web/site, and then:
#   web.sh serve [PORT]   serves it on localhost
#   web.sh test           plays it in Chromium and Firefox
#   web.sh bench [--runs N] [--only PART,...] [--skip-memory]
#                         measures it in Chromium dressed as a mid-range phone on mobile data
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "$(readlink -f "$0")")/setup.sh"
cd "$PROJECT_ROOT"

packages=("${WEB_PACKAGES[@]}")
[[ ${1-} != test && ${1-} != bench ]] || packages+=("${WEB_TEST_PACKAGES[@]}")
require_packages "${packages[@]}"
require_node_modules
build web

if [[ ${1-} == test ]]; then
  exec node --test --test-reporter=tap tests/web/*.test.mjs
fi
if [[ ${1-} == bench ]]; then
  exec node tests/benchmark/web.mjs "${@:2}"
fi
echo "The game is at http://localhost:${2-8000}/"
exec python3 -m http.server --bind 127.0.0.1 --directory build/web/site "${2-8000}"
