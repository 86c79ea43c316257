#!/bin/sh
# Runs every image-reader fuzz target for a while on a seed corpus made of
# the test fixtures (and the sample images Debian ships, when installed).
#   tests/fuzz/run.sh BUILD-DIR [SECONDS-PER-TARGET]
# BUILD-DIR is a clang build configured with -DBRENNIC_FUZZ=ON. Crashes are
# left in BUILD-DIR/fuzz-artifacts; the script fails when a target fails.
set -e
build=$1
seconds=${2:-60}
[ -n "$build" ] || { echo "usage: $0 BUILD-DIR [SECONDS]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
data=$here/../data/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=$build/fuzz-artifacts
mkdir -p "$artifacts"

seed() {  # seed FAMILY PATTERN...
    family=$1
    shift
    mkdir -p "$work/$family"
    for pattern in "$@"; do
        for f in $pattern; do
            [ -f "$f" ] && cp "$f" "$work/$family/" 2>/dev/null || true
        done
    done
}
seed gif "$data/*.gif" "/usr/share/tcltk/tk8.6/images/*.gif"
seed bmp "$data/*.bmp"
seed xpm "$data/*.xpm" "$data/*.raw" "/usr/share/doc/fltk1.3-doc/examples/pixmaps/*.xpm"
seed png "$data/*.png" "/usr/share/doc/libpng-dev/examples/*.png"
seed jpeg "$data/*.jpg"
seed tiff "$data/*.tif"

status=0
for family in gif bmp xpm png jpeg tiff; do
    target=$(find "$build" -name "fuzz_$family" -type f -perm -u+x | head -n 1)
    if [ -z "$target" ]; then
        echo "fuzz_$family not built in $build" >&2
        status=1
        continue
    fi
    echo "== fuzz_$family for ${seconds}s"
    if ! "$target" "$work/$family" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$family-" >"$work/$family.log" 2>&1; then
        tail -n 40 "$work/$family.log"
        status=1
    else
        grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+.*DONE|Done [0-9]+ runs)" "$work/$family.log" || true
    fi
done
exit $status
