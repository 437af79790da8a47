#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
# shellcheck source=tools/setup.sh
source "$(dirname "$(readlink -f "$0")")/tools/setup.sh"
cd "$PROJECT_ROOT"

require_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}" \
  "${WEB_TEST_PACKAGES[@]}"
require_node_modules

echo "== Formatting"
find src tests \( -name '*.cpp' -o -name '*.h' \) -exec clang-format --dry-run --Werror {} +

for preset in release sanitize; do
  echo "== Tests, $preset build"
  build "$preset"
  ctest --preset "$preset" --output-on-failure --no-tests=error --parallel "$(nproc)"
done

echo "== Tests in the browser"
tools/web.sh test

echo "All tests passed."
