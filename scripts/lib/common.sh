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

# The settings of the memory-safety builds (scripts/test --sanitize,
# scripts/fuzz): clang, and how the sanitizers report. Suppressions cover
# the toolkit and system libraries only (see scripts/sanitizer/).
use_sanitizer_settings() {
    export CC=clang CXX=clang++
    local supp="$ROOT/scripts/sanitizer"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:print_suppressions=0"
    export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}
