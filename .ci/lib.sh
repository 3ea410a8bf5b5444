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

# Runs a command that changes the machine's packages once no other step's does: .ci/run runs two
# steps at once, and dpkg takes one at a time.
with_packages_lock() {
    flock /run/lock/knight-route-ci-packages "$@"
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
    with_packages_lock apt-get update
    with_packages_lock apt-get install -y --no-install-recommends "${missing[@]}"
}

# A folder of the step's own for what it makes outside the build presets' trees, emptied first and
# kept afterwards, so that what a failed step left can be looked at: build/ci/NAME.
step_folder() {
    local folder=$CI_ROOT/build/ci/$1
    rm -rf "$folder"
    mkdir -p "$folder"
    echo "$folder"
}

# The web page built by the package-web workflow, and the tools that its browser tests take: the
# terminal, the bundler and the checkers at the versions that web/package-lock.json pins, Debian's
# Chromium, its driver and Selenium. Prints the path of its .zip.
built_page_zip() {
    need_packages g++ cmake ninja-build python3 emscripten node-acorn chromium chromium-driver \
        python3-selenium python3-pytest python3-pytest-xdist unzip >&2
    command -v npm >/dev/null || need_packages npm >&2
    (cd web && npm ci --no-audit --no-fund) >&2
    cmake --workflow --preset package-web >&2
    local tree=build/package-web
    echo "$tree/$(cpack_setting "$tree" CPACK_PACKAGE_FILE_NAME).zip"
}

# A setting of a build folder's CPack configuration: cpack_setting FOLDER NAME.
cpack_setting() {
    sed -n "s/^set($2 \"\\(.*\\)\")\$/\\1/p" "$1/CPackConfig.cmake"
}

# The version the packages are named with, as a build folder's CPack settings give it.
package_version() {
    cpack_setting "$1" CPACK_PACKAGE_VERSION
}

# Lets dpkg install the C and C++ runtime of other architectures beside the machine's own
# (multiarch), for dpkg-shlibdeps and for running their programs under qemu.
need_foreign_runtime() {
    local arch libraries=()
    for arch in "$@"; do
        dpkg --print-foreign-architectures | grep -qx "$arch" ||
            with_packages_lock dpkg --add-architecture "$arch"
        libraries+=("libc6:$arch" "libstdc++6:$arch")
    done
    need_packages "${libraries[@]}"
}

# The files that an install puts below its prefix, and that every .tar.gz holds below its top
# folder, each a line: installed_files [TOP].
installed_files() {
    local top=${1:+$1/}
    local docs=${top}share/doc/knight-route
    printf '%s\n' "${top}bin/knight-route" "${top}share/man/man1/knight-route.1.gz" \
        "$docs/README.md" "$docs/CHANGELOG.md" "$docs/LICENSE" "$docs/docs/packaging.md" \
        "$docs/docs/development.md" "$docs/docs/page.png"
}

# A static Linux .tar.gz whose top folder is TOP, for a processor that readelf calls MACHINE:
# its exact contents and checksum, then, unpacked in FOLDER, its program's hardening and
# dialogues (under LAUNCHER, where given) and its docs' links.
check_archive() {
    local tgz=$1 top=$2 folder=$3 machine=$4
    shift 4
    local files
    mapfile -t files < <(installed_files "$top")
    "$CHECKS/package-files" "$tgz" "${files[@]}"
    "$CHECKS/checksum" "$tgz"
    tar -xzf "$tgz" -C "$folder"
    local floor
    floor=$(kernel_floor "$folder/$top/bin/knight-route")
    [[ -n $floor ]] || fail "file(1) names no Linux for $tgz's program"
    doc_says README.md "\`$tgz\`" "Linux $floor or newer"
    [[ $machine != ARM ]] || arm_version_says "$folder/$top/bin/knight-route" "$tgz"
    "$CHECKS/elf-hardening" --static "$folder/$top/bin/knight-route" "$machine"
    "$CHECKS/dialogues" "$folder/$top/bin/knight-route" "$@"
    "$CHECKS/doc-links" "$folder/$top/share/doc/knight-route"
}

# A .deb for a processor that readelf calls MACHINE: lintian with every tag, its checksum and
# exact contents, then, unpacked in FOLDER, its program's hardening (without the compiler's
# .comment), its docs' links and its changelog's version.
check_deb() {
    local deb=$1 machine=$2 folder=$3 docs=usr/share/doc/knight-route
    dpkg-deb --info "$deb"
    "$CHECKS/lintian-silent" "$deb"
    "$CHECKS/checksum" "$deb"
    "$CHECKS/package-files" "$deb" usr/bin/knight-route usr/share/man/man1/knight-route.1.gz \
        $docs/README.md $docs/copyright $docs/changelog.gz $docs/docs/packaging.md \
        $docs/docs/development.md $docs/docs/page.png
    dpkg-deb -x "$deb" "$folder"
    "$CHECKS/elf-hardening" --dynamic "$folder/usr/bin/knight-route" "$machine"
    [[ $machine != ARM ]] || arm_version_says "$folder/usr/bin/knight-route" "$deb"
    local sections version changelog
    sections=$(readelf --section-headers "$folder/usr/bin/knight-route")
    [[ $sections != *.comment* ]] || fail "the program of $deb keeps the compiler's .comment section"
    "$CHECKS/doc-links" "$folder/$docs"
    local glibc
    glibc=$(dpkg-deb --field "$deb" Depends | sed -n 's/.*libc6 (>= \([0-9.]*\)).*/\1/p')
    doc_says README.md "\`$deb\`" "glibc $glibc or newer"
    version=$(dpkg-deb --field "$deb" Version)
    changelog=$(zcat "$folder/$docs/changelog.gz")
    [[ ${changelog%%$'\n'*} == "knight-route ($version) "* ]] ||
        fail "the Debian changelog's newest entry in $deb is not $version"
}

# A static Linux program cross-built for ARCH (as the presets name it), whose processor readelf
# calls MACHINE and which QEMU runs: every test but the console's under qemu, its hardening, and,
# but where NO_PACKAGE is given, its .tar.gz (check_archive).
cross_linux_program() {
    local arch=$1 machine=$2 qemu=$3
    cmake --workflow --preset "test-linux-$arch"
    "$CHECKS/elf-hardening" --static "build/test-linux-$arch/knight-route" "$machine"
    [[ ${4:-} != NO_PACKAGE ]] || return 0

    cmake --workflow --preset "package-linux-$arch"
    local tree=build/package-linux-$arch top
    top=$(cpack_setting "$tree" CPACK_PACKAGE_FILE_NAME)
    check_archive "$tree/$top.tar.gz" "$top" "$(step_folder "package-linux-$arch")" "$machine" \
        "$qemu"
}

# The day of the release, YYYY-MM-DD, as the newest entry of CHANGELOG.md gives it: the date of the
# man page, the year of the copyright lines and the packages' file times.
release_day() {
    sed -n 's/^## [^ ]* (\([0-9-]*\))$/\1/p' CHANGELOG.md | head -n 1
}

# Fails unless the line of DOCUMENT that holds KEY also holds TEXT: a figure in the docs, checked
# against what the calling step has just measured. doc_says DOCUMENT KEY TEXT.
doc_says() {
    local document=$1 key=$2 text=$3 line
    line=$(grep -F -- "$key" "$document" | head -n 1) || fail "$document has no line with $key"
    [[ $line == *"$text"* ]] ||
        fail "$document should say \"$text\", as measured, on its line with $key: $line"
    echo "$document says \"$text\" where it names $key, as measured"
}

# The oldest Linux that a static program runs on, as file(1) reads it from the program: 3.2 for
# "for GNU/Linux 3.2.0".
kernel_floor() {
    file -L "$1" | sed -n 's/.*for GNU\/Linux \([0-9]*\.[0-9]*\)\.0.*/\1/p'
}

# For a 32-bit ARM PROGRAM, that the README's row of PACKAGE names the architecture version that
# the program's build attributes give (ARMv7 for Tag_CPU_arch v7).
arm_version_says() {
    local version
    version=$(readelf -A "$1" | sed -n 's/.*Tag_CPU_arch: v\([0-9]*\).*/\1/p')
    [[ -n $version ]] || fail "$1 has no Tag_CPU_arch"
    doc_says README.md "\`$2\`" "ARMv$version"
}

# The checks that a maintainer can also run by hand, each with its usage line.
CHECKS=$CI_ROOT/.ci/checks
