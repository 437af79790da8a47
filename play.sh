#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
#   ./play.sh [OPTION...]   in a window; --help lists the options
#   ./play.sh --web         for a phone's browser
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "$(readlink -f "$0")")/tools/setup.sh"

if [[ ${1-} == --web ]]; then
  exec "$PROJECT_ROOT/tools/web.sh" serve "${@:2}"
fi

require_packages "${GAME_PACKAGES[@]}"
require_node_modules
build release --target sideways
exec "$PROJECT_ROOT/build/sideways" "$@"
