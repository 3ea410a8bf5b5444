# What every CI step and check shares. Sourced, never run: `source "$(dirname "$0")/../lib.sh"`.
# It stops the script at the first failed command, moves to the top of the source tree and sets
# the environment that the builds take.
set -euo pipefail

CI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$CI_ROOT"

# The configures that use no preset build with Ninja, as the presets do, and CTest runs as many
# tests at once as there are cores.
export CMAKE_GENERATOR=Ninja
CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL
# The packages must come out the same without it: the project takes the release's date itself.
unset SOURCE_DATE_EPOCH

fail() {
    echo "CI: $*" >&2
    exit 1
}

# Installs whichever of the given Debian packages are missing, so that a step runs on a fresh
# machine by itself.
need_packages() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "installing ${missing[*]}"
    ((EUID == 0)) || fail "${missing[*]} not installed, and only root can install them"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# A folder of the step's own for what it makes outside the build presets' trees, emptied first and
# kept afterwards, so that what a failed step left can be looked at: build/ci/NAME.
step_folder() {
    local folder=$CI_ROOT/build/ci/$1
    rm -rf "$folder"
    mkdir -p "$folder"
    echo "$folder"
}

# The version the packages are named with, as a build folder's CPack settings give it.
package_version() {
    sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$1/CPackConfig.cmake"
}

# The day of the release, YYYY-MM-DD, as the newest entry of CHANGELOG.md gives it: the date of the
# man page, the year of the copyright lines and the packages' file times.
release_day() {
    sed -n 's/^## [^ ]* (\([0-9-]*\))$/\1/p' CHANGELOG.md | head -n 1
}

# The checks that a maintainer can also run by hand, each with its usage line.
CHECKS=$CI_ROOT/.ci/checks
