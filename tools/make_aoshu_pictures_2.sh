#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the figures of the worked olympiad problems 99–196 with ImageMagick, into content/zimu/:
#   aoshu138.gif  a triangle; three segments from the top vertex to the base and one segment
#                 parallel to the base, crossing them all (count the triangles: 20)
#   aoshu139.gif  a square of 4 rows and 4 columns of equal small squares (count the squares: 30)
#   aoshu165.gif  triangle ABC, D the midpoint of BC, E the midpoint of AD, triangle BDE shaded
#   aoshu166.gif  four equal rectangles (5 × 3) round a big square of side 8, small square of
#                 side 2 left in the middle
#   aoshu191.gif  a square of side 4 cm with the two quarter circles centred on opposite
#                 corners; the leaf between the arcs shaded
# Each page shows its figure below the question as <img src="aoshu<n>.gif">.
#
# Usage: tools/make_aoshu_pictures_2.sh   (from anywhere; needs the real ImageMagick convert and
#        the font Noto Sans CJK SC, Debian packages: imagemagick fonts-noto-cjk)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out="$here/../content/zimu"
mkdir -p "$out"

# shellcheck source=tools/imagemagick.sh
source "$here/imagemagick.sh"
findConvert
font=Noto-Sans-CJK-SC
needFont "$font" "Noto Sans CJK SC" fonts-noto-cjk

ink='#222222'
shade='#9cc3ec'
paper='#fffdf5'

# canvas WIDTH HEIGHT FILE DRAW...: white-ish canvas, dark strokes 2 px, the given draw commands.
canvas() {
    local w=$1 h=$2 file=$3
    shift 3
    "$convert" -size "${w}x${h}" "xc:$paper" -font "$font" -pointsize 18 \
        -stroke "$ink" -strokewidth 2 "$@" -colors 32 "$out/$file"
}
# Labels are drawn last, without an outline: -stroke none -fill ink, then "text X,Y 'TEXT'".

# 138: apex (200,20), base (40,260)–(360,260), base points every 80 px, the parallel at y = 160.
canvas 400 290 aoshu138.gif -fill none \
    -draw "polygon 200,20 40,260 360,260" \
    -draw "line 200,20 120,260" -draw "line 200,20 200,260" -draw "line 200,20 280,260" \
    -draw "line 106.7,160 293.3,160"

# 139: 4 × 4 squares of 50 px.
canvas 250 250 aoshu139.gif -fill none \
    -draw "rectangle 25,25 225,225" \
    -draw "line 75,25 75,225" -draw "line 125,25 125,225" -draw "line 175,25 175,225" \
    -draw "line 25,75 225,75" -draw "line 25,125 225,125" -draw "line 25,175 225,175"

# 165: A (150,30), B (30,280), C (430,280); D = midpoint of BC (230,280); E = midpoint of AD
# (190,155); triangle BDE shaded, segments AD and BE drawn.
canvas 470 320 aoshu165.gif -fill "$shade" -draw "polygon 30,280 230,280 190,155" \
    -fill none -draw "polygon 150,30 30,280 430,280" \
    -draw "line 150,30 230,280" -draw "line 30,280 190,155" \
    -stroke none -fill "$ink" -draw "text 142,24 'A'" -draw "text 12,300 'B'" \
    -draw "text 436,300 'C'" -draw "text 224,306 'D'" -draw "text 198,152 'E'"

# 166: 35 px to a unit, big square 8 units from (20,20); rectangles 5 × 3 round a 2 × 2 hole.
canvas 320 320 aoshu166.gif -fill "$shade" \
    -draw "rectangle 20,20 195,125" -draw "rectangle 195,20 300,195" \
    -draw "rectangle 125,195 300,300" -draw "rectangle 20,125 125,300" \
    -fill "$paper" -draw "rectangle 125,125 195,195"

# 191: square of side 240 px from (40,20); arcs of radius 240 centred on the bottom-left and the
# top-right corner, both through the top-left and the bottom-right corner; the leaf shaded.
canvas 320 310 aoshu191.gif -fill none \
    -draw "rectangle 40,20 280,260" \
    -fill "$shade" -draw "path 'M 40,20 A 240,240 0 0,1 280,260 A 240,240 0 0,1 40,20 Z'" \
    -stroke none -fill "$ink" -draw "text 138,290 '4厘米'"

echo "drew 5 figures into $out"
