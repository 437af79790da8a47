# shellcheck shell=bash
# Sourced by the scripts that build the game: finds out what is missing, and installs only that.

PROJECT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# A command asks for the packages of all its stages at once, so that whoever has to install them
# as root hears of them all in one message.
# shellcheck disable=SC2034
GAME_PACKAGES=(g++ cmake ninja-build pkgconf python3 nodejs npm libcli11-dev
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev librsvg2-dev libpango1.0-dev
  fonts-quicksand fonts-wqy-microhei)
# shellcheck disable=SC2034
TEST_PACKAGES=(clang-format libgtest-dev libgmock-dev xvfb xdotool)
# The site, and what playing it in a browser adds.
# shellcheck disable=SC2034
WEB_PACKAGES=(cmake ninja-build python3 fonts-quicksand fonts-wqy-microhei
  emscripten python3-fonttools python3-brotli lame librsvg2-bin)
# shellcheck disable=SC2034
WEB_TEST_PACKAGES=(chromium firefox-esr)

is_debian() {
  command -v apt-get >/dev/null && command -v dpkg-query >/dev/null
}

# is_present PACKAGE: a tool counts wherever it came from. Node in particular often comes from
# another vendor, whose package conflicts with Debian's npm.
is_present() {
  case $1 in
    g++ | cmake | python3 | npm | clang-format | xdotool | chromium) command -v "$1" >/dev/null ;;
    nodejs) command -v node >/dev/null ;;
    firefox-esr) firefox_new_enough ;;
    ninja-build) command -v ninja >/dev/null ;;
    pkgconf) command -v pkg-config >/dev/null ;;
    xvfb) command -v Xvfb >/dev/null ;;
    *) is_debian && [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null) =~ ^installed ]] ;;
  esac
}

# The browser tests drive Firefox over WebDriver BiDi, which grows with each release: this is the
# oldest that they are known to pass with.
FIREFOX_OLDEST=140

# firefox_new_enough: a firefox that is there but too old says so, with the way to update it.
firefox_new_enough() {
  local firefox version
  firefox=$(command -v firefox-esr || command -v firefox) || return
  version=$("$firefox" --version 2>/dev/null | grep -oE '[0-9]+(\.[0-9]+)+' | head -n 1)
  # A version it won't tell is left for the tests to try.
  [[ -n $version ]] && ((${version%%.*} < FIREFOX_OLDEST)) || return 0
  echo "$firefox is Firefox $version; the browser tests need $FIREFOX_OLDEST or later. As root, update it:" \
    "apt-get update && apt-get install firefox-esr" >&2
  return 1
}

# require_packages NAME...: by their names in Debian 12. What npm needs comes too while the node
# modules are yet to be installed, since every script installs them next. A script that another
# one started skips what that one has already seen to.
require_packages() {
  local package missing=() wanted=("$@")
  node_modules_current || wanted+=(nodejs npm)
  for package in "${wanted[@]}"; do
    [[ " ${PACKAGES_SEEN_TO-} " == *" $package "* ]] || is_present "$package" ||
      [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
  done
  if ((${#missing[@]} > 0)); then
    install_packages "${missing[@]}" || return
    # An install of what is there leaves it as it is when nothing newer is to be had.
    [[ " ${missing[*]} " != *" firefox-esr "* ]] || firefox_new_enough || return
  fi
  export PACKAGES_SEEN_TO="${PACKAGES_SEEN_TO-} ${wanted[*]}"
}

install_packages() {
  local as_root=()
  if ! is_debian; then
    # Libraries cannot be checked for here, so the build goes ahead and has the last word.
    echo "This is not Debian. Make sure that you have your system's equivalents of:" >&2
    printf '  %s\n' "$@" >&2
    return 0
  fi
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      printf '%s\n' "Some packages are missing: $*" "As root, run:" "  apt-get update" \
        "  apt-get install --no-install-recommends $*" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing $*"
  "${as_root[@]}" apt-get update || echo "Going on with the package lists as they are." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "$@"
}

# npm writes this file last, so it also tells a finished install from an interrupted one.
node_modules_current() {
  local installed=$PROJECT_ROOT/node_modules/.package-lock.json
  [[ -f $installed && ! $PROJECT_ROOT/package-lock.json -nt $installed ]]
}

require_node_modules() {
  if ! node_modules_current; then
    require_packages nodejs npm
    (cd "$PROJECT_ROOT" && npm ci --no-audit --no-fund)
  fi
}

# build PRESET [OPTION...]: the options go to `cmake --build`.
build() {
  local preset=$1
  shift
  if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER-ccache}
  fi
  (
    cd "$PROJECT_ROOT" &&
      cmake --preset "$preset" --log-level=WARNING >/dev/null &&
      cmake --build --preset "$preset" "$@"
  )
}
