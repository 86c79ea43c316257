#!/bin/sh
# Builds the project and runs the windowing shell on the bundled demo. Without
# a display it runs under a virtual one and saves a screenshot.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
export BRENNIC_BUILD="$PWD/build"
# The package is found in the build tree.
export TCLLIBPATH="$PWD/build/fltk1.0"
if [ -n "$DISPLAY" ]; then
    exec ./build/molvane examples/demo.tcl
fi
BRENNIC_SCREENSHOT="$PWD/build/demo.png" xvfb-run -a -s "-screen 0 1280x1024x24" ./build/molvane examples/demo.tcl
echo "Screenshot saved to build/demo.png"
