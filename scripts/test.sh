#!/bin/sh
# Builds the project twice (normal, and with address and undefined-behaviour
# sanitizers) and runs the whole suite of each under a virtual display.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
JOBS=$(nproc)
run_suite() {
    dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$JOBS"
    # One test at a time: tests that read pixels must not see the windows of
    # tests running beside them on the same display.
    (cd "$dir" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure)
}
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DBRENNIC_SANITIZE=ON
