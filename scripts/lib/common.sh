# Shared by the scripts: paths and the configure/build step.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# configure_and_build <build-dir> <build-type> [targets...]
configure_and_build() {
    local dir=$1 type=$2; shift 2
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build "$dir" --target "$@"
    else
        cmake --build "$dir"
    fi
}
