#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the figures of the worked olympiad problems 第1题 … 第98题 (tab 学习奥数) with ImageMagick.
# Each page shows its figure under the question as <img src="aoshu<n>.gif">:
#   content/zimu/aoshu45.gif  a rectangle of 2 × 3 equal small squares (count the rectangles; 18)
#   content/zimu/aoshu53.gif  a staircase figure, bottom 8 厘米, left side 6 厘米, four equal steps
#                             (perimeter 28 厘米)
#   content/zimu/aoshu68.gif  a triangle with an empty circle on each corner and on the middle of
#                             each side (1～6, equal side sums; largest sum 12)
#   content/zimu/aoshu78.gif  rectangle ABCD, AD = 12 厘米, AB = 8 厘米, E on BC, triangle AED
#                             shaded (area 48 平方厘米)
#   content/zimu/aoshu94.gif  square of side 10 厘米 with a half circle inside on every side, the
#                             four "petals" where two half circles overlap shaded (area 57 平方厘米)
#
# Every figure is drawn twice as large and scaled down for smooth edges.
#
# Usage: tools/make_aoshu_pictures_1.sh   (from anywhere; needs the real ImageMagick convert and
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
shade='#7fb2e5'
light='#eef6ff'

finish() {   # finish <big png> <name>: halve, reduce the colours, write the gif
    "$convert" "$1" -resize 50% -colors 64 "$out/$2"
    echo "wrote $out/$2"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 第45题: 3 columns × 2 rows of squares of 120 (final 60) pixels, top-left corner at (40,40).
"$convert" -size 440x320 xc:white \
    -stroke none -fill "$light" -draw "rectangle 40,40 400,280" \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "rectangle 40,40 400,280" \
    -draw "line 160,40 160,280" -draw "line 280,40 280,280" \
    -draw "line 40,160 400,160" \
    "$work/45.png"
finish "$work/45.png" aoshu45.gif

# 第53题: 1 厘米 = 70 pixels; bottom-left corner at (130,470); steps 2 厘米 wide, 1.5 厘米 high.
"$convert" -size 780x600 xc:white \
    -stroke "$ink" -strokewidth 5 -fill "$light" \
    -draw "polygon 130,470 130,50 270,50 270,155 410,155 410,260 550,260 550,365 690,365 690,470" \
    -stroke none -fill "$ink" -font "$font" -pointsize 40 \
    -annotate +350+540 '8厘米' \
    -annotate +10+275 '6厘米' \
    "$work/53.png"
finish "$work/53.png" aoshu53.gif

# 第68题: equilateral triangle, corners (300,60), (80,441), (520,441); circles of radius 34 on the
# corners and on the middles of the sides.
circles=""
for c in 300,60 80,441 520,441 190,250 410,250 300,441; do
    x=${c%,*}; y=${c#*,}
    circles="$circles circle $x,$y $((x + 34)),$y"
done
"$convert" -size 600x500 xc:white \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "polygon 300,60 80,441 520,441" \
    -fill white -draw "$circles" \
    "$work/68.png"
finish "$work/68.png" aoshu68.gif

# 第78题: 1 厘米 = 40 pixels; A (120,100), D (600,100), B (120,420), C (600,420), E (300,420).
"$convert" -size 720x520 xc:white \
    -stroke none -fill "$shade" -draw "polygon 120,100 300,420 600,100" \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "rectangle 120,100 600,420" \
    -draw "line 120,100 300,420" -draw "line 300,420 600,100" \
    -stroke none -fill "$ink" -font "$font" -pointsize 40 \
    -annotate +78+100 'A' -annotate +612+100 'D' \
    -annotate +78+455 'B' -annotate +612+455 'C' -annotate +288+470 'E' \
    -annotate +305+80 '12厘米' \
    -annotate +0+275 '8厘米' \
    "$work/78.png"
finish "$work/78.png" aoshu78.gif

# 第94题: a square of side 400 pixels, corners (60,40), (460,40),
# (460,440), (60,440), centre (260,240); every half circle has radius 200. A petal is the lens
# between a corner and the centre, bounded by the arcs of the two half circles that meet there;
# together the four lenses trace all four half circles.
petals=""
for c in 60,40 460,40 460,440 60,440; do
    petals="$petals path 'M $c A 200,200 0 0,0 260,240 A 200,200 0 0,0 $c Z'"
done
"$convert" -size 520x540 xc:white \
    -stroke "$ink" -strokewidth 4 -fill "$shade" -draw "$petals" \
    -strokewidth 5 -fill none -draw "rectangle 60,40 460,440" \
    -stroke none -fill "$ink" -font "$font" -pointsize 40 \
    -annotate +205+505 '10厘米' \
    "$work/94.png"
finish "$work/94.png" aoshu94.gif
