#!/bin/sh
# Installs the Debian packages the build and the tests need, when missing.
set -e
PACKAGES="tcl8.6-dev tk8.6-dev libfltk1.3-dev libjpeg-dev libpng-dev libtiff-dev zlib1g-dev libx11-dev
xvfb xauth x11-apps x11-utils openbox imagemagick cmake ninja-build g++ googletest"
missing=""
for p in $PACKAGES; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
echo "Installing:$missing"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
