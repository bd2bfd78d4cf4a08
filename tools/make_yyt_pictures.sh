#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the pictures of the grade-4 worked word problems with ImageMagick, beside their pages:
#   content/qorvu/yyts/yyt4_4.gif    第4题: line diagram of two cars setting out towards each other
#                                    from 甲 and 乙, 480 km apart (65 and 55 km per hour)
#   content/qorvu/yyts/yyt4_5.gif    第5题: trees along a path, planted at both ends: 4 gaps, 5 trees
#   content/qorvu/yyts/yyt4_13.gif   第13题: a 25 m by 16 m vegetable plot with one long side
#                                    against a wall, the other three sides fenced
#   content/qorvu/yyts/yyt4_27.gif   第27题: a square flower bed with 5 pots on every side, the
#                                    four corner pots marked
# A page shows its picture as yyt4_<n>.gif, a name relative to the page address
# /qorvu/yyts/yyt4.asp?ID=<n>.
#
# Usage: tools/make_yyt_pictures.sh   (from anywhere; needs the real ImageMagick convert and
#        the font Noto Sans CJK SC, Debian packages: imagemagick fonts-noto-cjk)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out="$here/../content/qorvu/yyts"
mkdir -p "$out"

# shellcheck source=tools/imagemagick.sh
source "$here/imagemagick.sh"
findConvert
font=Noto-Sans-CJK-SC
needFont "$font" "Noto Sans CJK SC" fonts-noto-cjk

ink='#222222'
blue='#2a62b0'
red='#c0392b'
green='#3c8d3c'
brown='#8b5a2b'
paper='#fffdf5'

# 第4题: the whole way 甲—乙 with its length above; each car's arrow below its part of the way,
# meeting at the point 65 × 4 = 260 km from 甲 (x = 60 + 480 × 260 / 480 = 320).
"$convert" -size 600x190 "xc:$paper" -font "$font" -stroke "$ink" -strokewidth 3 \
    -draw "line 60,100 540,100" -draw "line 60,88 60,112" -draw "line 540,88 540,112" \
    -strokewidth 1.5 -draw "line 60,45 250,45" -draw "line 350,45 540,45" \
    -draw "line 60,38 60,52" -draw "line 540,38 540,52" \
    -fill "$ink" -draw "polygon 60,45 72,40 72,50" -draw "polygon 540,45 528,40 528,50" \
    -stroke none -pointsize 20 -draw "text 263,52 '480千米'" \
    -pointsize 22 -draw "text 50,140 '甲'" -draw "text 530,140 '乙'" \
    -stroke "$blue" -strokewidth 3 -draw "line 70,125 300,125" \
    -stroke none -fill "$blue" -draw "polygon 312,125 298,118 298,132" \
    -pointsize 17 -draw "text 100,170 '每小时65千米'" \
    -stroke "$red" -strokewidth 3 -draw "line 340,125 530,125" \
    -stroke none -fill "$red" -draw "polygon 328,125 342,118 342,132" \
    -draw "text 380,170 '每小时55千米'" \
    -fill "$ink" -draw "circle 320,100 320,106" -pointsize 16 -draw "text 302,85 '相遇'" \
    "$out/yyt4_4.gif"

# 第5题: five trees 110 px apart on a path, the gaps marked 5米, the rule written below.
args=()
for i in 0 1 2 3 4; do
    x=$((70 + 110 * i))
    args+=(-fill "$brown" -stroke none -draw "rectangle $((x - 4)),70 $((x + 4)),100")
    args+=(-fill "$green" -draw "circle $x,55 $x,33")
done
for i in 0 1 2 3; do
    x=$((70 + 110 * i))
    args+=(-fill "$ink" -stroke none -pointsize 17 -draw "text $((x + 38)),128 '5米'")
    args+=(-stroke "$ink" -strokewidth 1 -draw "line $((x + 6)),110 $((x + 104)),110")
done
"$convert" -size 580x180 "xc:$paper" -font "$font" \
    -stroke "$ink" -strokewidth 2 -draw "line 40,100 540,100" \
    "${args[@]}" \
    -stroke none -fill "$blue" -pointsize 20 -draw "text 140,165 '4段，5棵树：棵数＝段数＋1'" \
    "$out/yyt4_5.gif"

# 第13题: the wall along the top long side; the fence (brown, dashed) on the other three sides.
# 25 m × 16 m drawn as 375 × 240 px.
"$convert" -size 560x380 "xc:$paper" -font "$font" \
    -fill '#9a9a9a' -stroke none -draw "rectangle 70,40 500,66" \
    -fill "$ink" -pointsize 20 -draw "text 270,31 '墙'" \
    -fill '#e8f3df' -draw "rectangle 98,66 473,306" \
    -fill none -stroke "$brown" -strokewidth 4 -draw "stroke-dasharray 12 6 path 'M 98,66 L 98,306 L 473,306 L 473,66'" \
    -stroke none -fill "$green" -pointsize 22 -draw "text 248,194 '菜地'" \
    -fill "$ink" -pointsize 19 -draw "text 250,338 '长25米'" -draw "text 12,192 '宽16米'" \
    -fill "$brown" -pointsize 17 -draw "text 384,366 '褐色虚线是篱笆'" \
    "$out/yyt4_13.gif"

# 第27题: 5 pots on each side of a square (16 in all); the four corner pots red, the others blue.
args=()
for r in 0 1 2 3 4; do
    for c in 0 1 2 3 4; do
        if [ "$r" -eq 0 ] || [ "$r" -eq 4 ] || [ "$c" -eq 0 ] || [ "$c" -eq 4 ]; then
            x=$((80 + 60 * c)); y=$((40 + 60 * r))
            colour=$blue
            if { [ "$r" -eq 0 ] || [ "$r" -eq 4 ]; } && { [ "$c" -eq 0 ] || [ "$c" -eq 4 ]; }; then colour=$red; fi
            args+=(-fill "$colour" -draw "circle $x,$y $x,$((y + 13))")
        fi
    done
done
"$convert" -size 420x360 "xc:$paper" -font "$font" \
    -fill none -stroke '#bbbbbb' -strokewidth 2 -draw "rectangle 80,40 320,280" -stroke none \
    "${args[@]}" \
    -fill "$ink" -pointsize 17 -draw "text 30,322 '红色的4盆在角上，每盆同时在两条边上'" \
    -draw "text 30,348 '每条边5盆，一共16盆'" \
    "$out/yyt4_27.gif"

echo "make_yyt_pictures.sh: wrote yyt4_4.gif yyt4_5.gif yyt4_13.gif yyt4_27.gif in $out"
