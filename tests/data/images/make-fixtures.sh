#!/bin/sh
# Regenerates the small image fixtures of the reader tests with ImageMagick
# (convert). Run from this folder; the files are committed, so the tests do
# not need ImageMagick.
set -e
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 4 x 3, twelve colours: the picture most tests look at.
cat > "$tmp/base.ppm" <<'PPM'
P3
4 3
255
255 0 0   0 255 0   0 0 255   255 255 255
0 0 0   128 128 128   255 255 0   0 255 255
255 0 255   10 20 30   200 100 50   64 64 64
PPM

# 8 x 4, 32 colours: pixel (x, y) is (x * 32, y * 64, 255 - x * 32).
{
    echo P3; echo 8 4; echo 255
    for y in 0 1 2 3; do
        for x in 0 1 2 3 4 5 6 7; do printf '%d %d %d  ' $((x * 32)) $((y * 64)) $((255 - x * 32)); done
        echo
    done
} > "$tmp/many.ppm"

# 2 x 10, row y is (y * 20, 0, 0): interlaced row order.
{
    echo P3; echo 2 10; echo 255
    for y in 0 1 2 3 4 5 6 7 8 9; do echo "$((y * 20)) 0 0  $((y * 20)) 0 0"; done
} > "$tmp/rows.ppm"

# 32 x 16 blocks of 8 x 8 solid colours (JPEG keeps them nearly exact).
convert -size 8x8 xc:red xc:lime xc:blue xc:white +append "$tmp/top.ppm"
convert -size 8x8 xc:black xc:gray50 xc:yellow xc:cyan +append "$tmp/bottom.ppm"
convert "$tmp/top.ppm" "$tmp/bottom.ppm" -append "$tmp/blocks.ppm"

convert "$tmp/base.ppm" rgb.gif
convert "$tmp/rows.ppm" -interlace GIF interlaced.gif
convert "$tmp/base.ppm" -colors 4 four.gif
convert -size 2x2 xc:red -repage 6x5+3+2 frame.gif
convert "$tmp/many.ppm" many.gif

convert "$tmp/base.ppm" -type palette -compress none BMP3:p4.bmp
convert "$tmp/many.ppm" -type palette -compress none BMP3:p8.bmp
convert "$tmp/base.ppm" -threshold 50% -type bilevel -compress none BMP3:p1.bmp
convert "$tmp/base.ppm" BMP3:rgb24.bmp
convert "$tmp/many.ppm" -type palette -compress RLE BMP3:rle8.bmp

convert "$tmp/base.ppm" PNG24:rgb.png
convert "$tmp/base.ppm" PNG8:palette.png
convert "$tmp/base.ppm" -alpha set -channel A -evaluate set 50% +channel PNG32:rgba.png
convert "$tmp/base.ppm" -colorspace gray PNG:grey.png
convert "$tmp/base.ppm" -colorspace gray -depth 2 PNG:grey2.png
convert "$tmp/base.ppm" -depth 16 PNG48:rgb16.png
convert "$tmp/rows.ppm" -interlace PNG PNG24:interlaced.png

convert "$tmp/blocks.ppm" -quality 95 blocks.jpg
convert "$tmp/blocks.ppm" -colorspace gray -quality 95 grey.jpg
convert "$tmp/blocks.ppm" -quality 95 -interlace JPEG progressive.jpg
convert "$tmp/blocks.ppm" -colorspace CMYK -quality 95 cmyk.jpg

convert "$tmp/base.ppm" -compress none rgb.tif
# The same rows with the orientation tag saying the first one is the bottom.
convert "$tmp/base.ppm" -compress lzw -orient bottom-left bottomleft.tif
