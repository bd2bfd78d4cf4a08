#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the program's small pictures with ImageMagick:
#   content/images/tree1.png  topic leaf in the topic tree (green leaf)
#   content/images/tree2.png  the same leaf when the topic is selected (orange)
#   content/images/tree4.png  top-level group in the topic tree (blue book)
#   content/zimu/jb.gif       the medal shown after a full score
#
# Every picture is drawn four times larger than its final size and then box-scaled
# down, which gives clean, even anti-aliasing on these tiny icons. PNG time stamps
# and other metadata are left out, so running the script again gives the same bytes.
#
# Usage: tools/make_pictures.sh   (from anywhere; needs the real ImageMagick convert)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
content="$here/../content"
images="$content/images"
zimu="$content/zimu"

# Some machines carry a convert that is only a picture-viewing stand-in; it cannot draw.
if ! convert -version 2>/dev/null | grep -q '^Version: ImageMagick'; then
    echo "make_pictures.sh: ImageMagick's convert is needed (Debian package: imagemagick)" >&2
    exit 1
fi

mkdir -p "$images" "$zimu"

# shellcheck disable=SC2054  # the commas belong to the ImageMagick option, not the array
pngOut=(-strip -depth 8 -define png:exclude-chunks=date,time -define png:color-type=6)

# Leaf icon: one leaf tilted up to the right, with a vein and a short stem.
# Coordinates are on the 64x64 drawing grid (4 x 16).
drawLeaf() {
    local fill=$1 edge=$2 vein=$3 out=$4
    convert -size 64x64 xc:none \
        -stroke "$edge" -strokewidth 4 -fill none \
        -draw "line 6,58 16,48" \
        -fill "$fill" \
        -draw "path 'M 14,50 C 10,26 26,8 58,6 C 58,36 42,56 14,50 Z'" \
        -stroke "$vein" -strokewidth 3 -fill none \
        -draw "path 'M 16,48 C 28,34 40,22 52,12'" \
        -scale 16x16 "${pngOut[@]}" "$out"
}

drawLeaf '#5cb85c' '#2e7d32' '#c8efc0' "$images/tree1.png"
drawLeaf '#ffa228' '#c2570c' '#ffe7b8' "$images/tree2.png"

# Group icon: a closed blue book seen from the front, with its page block showing
# at the right and bottom, a darker spine and a light title label.
convert -size 64x64 xc:none \
    -stroke '#8a8a8a' -strokewidth 3 -fill '#ffffff' \
    -draw "roundrectangle 14,8 58,60 4,4" \
    -stroke '#1f4e9c' -strokewidth 4 -fill '#3d7fd9' \
    -draw "roundrectangle 8,4 52,54 5,5" \
    -stroke none -fill '#2a5fb0' \
    -draw "rectangle 10,6 19,52" \
    -fill '#e8f1ff' \
    -draw "rectangle 25,14 45,24" \
    -scale 16x16 "${pngOut[@]}" "$images/tree4.png"

# Medal, 48x64 once scaled: two crossed red ribbon straps above a gold medal with a
# star. It is drawn over the page colour, and that colour is then made transparent,
# so the soft edges blend into the exercise page.
page='#fbfaf3'

# Five-pointed star around the medal's centre (96,176 on the 192x256 grid).
star=$(awk 'BEGIN {
    cx = 96; cy = 176; outer = 38; inner = 16; pi = atan2(0, -1); s = ""
    for (i = 0; i < 10; i++) {
        r = (i % 2 == 0) ? outer : inner
        a = -pi / 2 + i * pi / 5
        s = s sprintf("%.1f,%.1f ", cx + r * cos(a), cy + r * sin(a))
    }
    print s
}')

convert -size 192x256 "xc:$page" \
    -stroke '#8e1b1b' -strokewidth 3 \
    -fill '#c62828' -draw "polygon 112,0 160,0 116,116 78,104" \
    -fill '#e53935' -draw "polygon 32,0 80,0 114,104 76,116" \
    -stroke none -fill '#ffffff' \
    -draw "polygon 50,0 62,0 97,104 86,106" \
    -fill '#ffd8d8' \
    -draw "polygon 130,0 142,0 106,106 100,100" \
    -stroke '#a77b06' -strokewidth 4 -fill '#f2c230' \
    -draw "roundrectangle 80,98 112,118 6,6" \
    -stroke '#a77b06' -strokewidth 5 -fill '#e8b21a' \
    -draw "circle 96,176 96,110" \
    -stroke '#c9940c' -strokewidth 3 -fill '#ffd84d' \
    -draw "circle 96,176 96,124" \
    -stroke '#b8860b' -strokewidth 3 -fill '#fff3b0' \
    -draw "polygon $star" \
    -stroke '#fffbe6' -strokewidth 5 -fill none \
    -draw "arc 52,132 140,220 200,250" \
    -scale 48x64 \
    -transparent "$page" \
    "$zimu/jb.gif"

echo "Pictures written to $images and $zimu"
