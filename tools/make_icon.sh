#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the program's desktop icon with ImageMagick: packaging/tallyfern.png, 256 × 256, a fern
# green rounded square with "1+2" in white and a small gold star (the medal of a full score).
# PNG time stamps are left out, so running the script again gives the same bytes.
#
# Usage: tools/make_icon.sh   (from anywhere; needs the real ImageMagick convert)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out="$here/../packaging/tallyfern.png"
convert_bin=/usr/bin/convert
[ -x "$convert_bin" ] || convert_bin=convert
if ! "$convert_bin" -version 2>/dev/null | grep -q '^Version: ImageMagick'; then
    echo "make_icon.sh: ImageMagick's convert is needed (Debian package: imagemagick)" >&2
    exit 1
fi

"$convert_bin" -size 1024x1024 xc:none \
    -fill '#2f8f4e' -draw 'roundrectangle 40,40 984,984 180,180' \
    -fill '#e9f7ee' -font DejaVu-Sans-Bold -pointsize 380 -gravity center -annotate +0+40 '1+2' \
    -fill '#f5c242' -stroke '#b8860b' -strokewidth 10 \
    -draw 'polygon 800,120 838,220 944,224 862,290 892,392 800,334 708,392 738,290 656,224 762,220' \
    -filter box -resize 256x256 -strip -define png:exclude-chunks=date,time "$out"
echo "wrote $out"
