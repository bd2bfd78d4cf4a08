#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the picture of the geometry puzzle "求阴影面积" (tag ?807) with ImageMagick:
#   content/pic/2.gif   the question text above a square of side 10 cm; a quarter circle
#                       centred on its bottom-left corner with the side as radius; the part of
#                       the square outside the quarter circle shaded. (Answer: 100 - 78.5 = 21.5.)
#
# The figure is drawn twice as large and scaled down for smooth edges. The puzzle's page names
# the picture as pic/2.gif beside help.htm.
#
# Usage: tools/make_puzzle_pictures.sh   (from anywhere; needs the real ImageMagick convert and
#        the font Noto Sans CJK SC, Debian packages: imagemagick fonts-noto-cjk)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
pic="$here/../content/pic"
mkdir -p "$pic"

# shellcheck source=tools/imagemagick.sh
source "$here/imagemagick.sh"
findConvert
font=Noto-Sans-CJK-SC
needFont "$font" "Noto Sans CJK SC" fonts-noto-cjk

ink='#222222'
blue='#2a62b0'
shade='#7fb2e5'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The arc as short lines, one per degree: ImageMagick closes the stroke of an arc, an open path
# or a polyline with its chord, which is no line of the figure.
arc=$(awk 'BEGIN { for (i = 0; i < 90; i++) { a = i * 3.14159265358979 / 180; b = (i + 1) * 3.14159265358979 / 180;
                   printf "line %.1f,%.1f %.1f,%.1f ", 300 + 500 * sin(a), 620 - 500 * cos(a),
                          300 + 500 * sin(b), 620 - 500 * cos(b) } }')

question='如图，正方形的边长是10厘米，以正方形的一个顶点为圆心、边长为半径画四分之一圆。求阴影部分的面积。（π取3.14）'

# The question, wrapped to the picture's width.
"$convert" -background white -fill "$ink" -font "$font" -pointsize 22 -size 520x \
    caption:"$question" -bordercolor white -border 20x14 "$work/text.png"

# The figure on a 1120x760 grid (twice the final 560x380). The square's corners: left x=300,
# right x=800, top y=120, bottom y=620; the quarter circle is centred on (300,620), radius 500.
"$convert" -size 1120x760 xc:white \
    -stroke none -fill "$shade" -draw "rectangle 300,120 800,620" \
    -fill white -draw "path 'M 300,620 L 300,120 A 500,500 0 0,1 800,620 Z'" \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "rectangle 300,120 800,620" \
    -draw "stroke-linecap round $arc" \
    -stroke "$blue" -strokewidth 4 -draw "stroke-dasharray 16 12 line 300,620 654,266" \
    -stroke none -fill "$ink" -draw "circle 300,620 300,610" \
    -font "$font" -pointsize 44 -fill "$ink" \
    -annotate +480+690 '10厘米' \
    -annotate +110+390 '10厘米' \
    -fill "$blue" -annotate +500+545 '10厘米' \
    -fill "$ink" -annotate +258+676 'O' \
    -resize 50% "$work/figure.png"

"$convert" "$work/text.png" "$work/figure.png" -background white -gravity center -append \
    -colors 64 "$pic/2.gif"
echo "wrote $pic/2.gif"
