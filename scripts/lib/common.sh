# Shared by the scripts: paths and the configure/build step.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# configure_and_build <build-dir> <build-type> [targets...]
# Further configure arguments (compiler, options) can be put in the array
# CMAKE_EXTRA_ARGS before the call.
configure_and_build() {
    local dir=$1 type=$2; shift 2
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
        ${CMAKE_EXTRA_ARGS[@]+"${CMAKE_EXTRA_ARGS[@]}"} >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build "$dir" --target "$@"
    else
        cmake --build "$dir"
    fi
}

# The memory-safety build (scripts/test --sanitize, scripts/fuzz): one
# folder, build-sanitize/, compiled once with clang for both, the libraries
# with libFuzzer's coverage as well. Suppressions cover the toolkit and the
# system libraries only (see scripts/sanitizer/). Stricter string checks and
# stack-use-after-return would double the cost of every test process (the
# toolkit's start-up runs through them); they stay off.
SANITIZE_BUILD="$ROOT/build-sanitize"
SANITIZE_CMAKE_ARGS=(-DSANITIZE=ON -DBUILD_FUZZERS=ON -DBUILD_BENCHMARKS=OFF)
use_sanitizer_settings() {
    export CC=clang CXX=clang++
    local supp="$ROOT/scripts/sanitizer"
    export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:print_suppressions=0"
    export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}
