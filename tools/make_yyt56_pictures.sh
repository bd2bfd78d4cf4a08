#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the pictures of the worked word problems of grades 5 and 6 with ImageMagick, into
# content/qorvu/yyts/ (the pages name them relative to that folder):
#   yyt5_11.gif  cross-section of a water channel: trapezoid, top 2.4 m, bottom 1.2 m, depth 1.5 m
#   yyt5_13.gif  field plan: rectangle 12 m x 8 m with a triangle of height 5 m on its long side
#   yyt5_19.gif  square timber 2 m long, cross-section 0.3 m x 0.3 m, two dashed saw cuts
#   yyt5_28.gif  line diagram of two cars meeting (65 and 55 km per hour)
#   yyt6_2.gif   line diagram: the whole in five parts, 2/5 used, 12 kg left
#   yyt6_24.gif  round flower bed of diameter 10 m with a path 1 m wide around it
#   yyt6_27.gif  the largest circle in a square of side 4 dm, the corners shaded
#   yyt6_32.gif  cone-shaped sand pile, base diameter 4 m, height 1.5 m
#   yyt6_46.gif  line diagram: 240 km done, done to left 3 : 2
#
# Every picture is drawn at twice its final size and scaled down for smooth edges. Arcs are
# drawn as short lines (ImageMagick closes a stroked arc with its chord).
#
# Usage: tools/make_yyt56_pictures.sh   (from anywhere; needs the real ImageMagick convert and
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
red='#c0561a'
water='#cfe4f7'
grass='#d8efc4'
sand='#f1dca6'
shade='#9cc4ea'

# arc CX CY RX RY FROM TO [DASHED]: an elliptic arc (degrees, clockwise from 3 o'clock, y down)
# as "line" primitives; DASHED=1 leaves out every second piece.
arc() {
    awk -v cx="$1" -v cy="$2" -v rx="$3" -v ry="$4" -v a0="$5" -v a1="$6" -v dashed="${7:-0}" 'BEGIN {
        pi = 3.14159265358979; n = int((a1 - a0) / 3); if (n < 1) n = 1
        for (i = 0; i < n; i++) {
            if (dashed && i % 2) continue
            a = (a0 + (a1 - a0) * i / n) * pi / 180; b = (a0 + (a1 - a0) * (i + 1) / n) * pi / 180
            printf "line %.1f,%.1f %.1f,%.1f ", cx + rx * cos(a), cy + ry * sin(a), cx + rx * cos(b), cy + ry * sin(b)
        } }'
}

# finish NAME: reads the drawing (PNG) on standard input, writes NAME.gif at half size
finish() {
    "$convert" png:- -resize 50% -strip "$out/$1.gif"
}

text() {  # text X Y WORDS: one label, pointsize 36 (18 on the final picture)
    printf "text %s,%s '%s' " "$1" "$2" "$3"
}

# yyt5_11: the channel's cross-section. 200 px per metre: top 480 px, bottom 240 px, depth 300 px.
"$convert" -size 960x540 xc:white \
    -stroke none -fill "$water" -draw "polygon 240,120 720,120 600,420 360,420" \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "line 60,120 240,120 line 720,120 900,120 line 240,120 360,420 line 360,420 600,420 line 600,420 720,120" \
    -strokewidth 3 -draw "line 80,120 60,150 line 120,120 100,150 line 160,120 140,150 line 200,120 180,150" \
    -draw "line 760,120 740,150 line 800,120 780,150 line 840,120 820,150 line 880,120 860,150" \
    -stroke "$blue" -strokewidth 3 \
    -draw "line 240,70 720,70 line 240,55 240,85 line 720,55 720,85" \
    -draw "line 360,470 600,470 line 360,455 360,485 line 600,455 600,485" \
    -draw "stroke-dasharray 14 10 line 480,120 480,420" \
    -stroke none -fill "$ink" -font "$font" -pointsize 40 \
    -draw "$(text 424 52 '2.4米')$(text 424 515 '1.2米')$(text 494 285 '1.5米')" \
    png:- | finish yyt5_11

# yyt5_13: the field. 40 px per metre: rectangle 480 x 320 px, triangle 200 px high.
"$convert" -size 900x660 xc:white \
    -stroke none -fill "$grass" -draw "polygon 180,260 420,60 660,260 660,580 180,580" \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "rectangle 180,260 660,580" -draw "line 180,260 420,60 line 420,60 660,260" \
    -stroke "$blue" -strokewidth 3 -draw "stroke-dasharray 14 10 line 420,60 420,260" \
    -stroke "$blue" -strokewidth 3 -draw "line 420,240 440,240 line 440,240 440,260" \
    -stroke none -fill "$ink" -font "$font" -pointsize 40 \
    -draw "$(text 384 636 '12米')$(text 676 432 '8米')$(text 434 180 '5米')" \
    png:- | finish yyt5_13

# yyt5_19: the timber, front face 720 x 120 px, seen a little from above and the right.
"$convert" -size 1000x420 xc:white \
    -stroke none -fill "$sand" -draw "polygon 100,200 820,200 820,320 100,320" \
    -fill '#e6c987' -draw "polygon 100,200 160,150 880,150 820,200" \
    -fill '#d9b873' -draw "polygon 820,200 880,150 880,270 820,320" \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "rectangle 100,200 820,320" \
    -draw "line 100,200 160,150 line 160,150 880,150 line 880,150 820,200 line 880,150 880,270 line 880,270 820,320" \
    -stroke "$red" -strokewidth 4 \
    -draw "stroke-dasharray 14 10 line 340,320 340,200 line 340,200 400,150 line 580,320 580,200 line 580,200 640,150" \
    -stroke "$blue" -strokewidth 3 -draw "line 100,350 820,350 line 100,335 100,365 line 820,335 820,365" \
    -stroke none -fill "$ink" -font "$font" -pointsize 36 \
    -draw "$(text 428 400 '2米')$(text 892 225 '0.3米')$(text 826 128 '0.3米')" \
    -fill "$red" -draw "$(text 100 80 '虚线处锯开')" \
    png:- | finish yyt5_19

# yyt5_28: the line diagram of two cars meeting; the meeting point splits the road 65 : 55.
"$convert" -size 1020x330 xc:white \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "line 80,150 920,150 line 80,132 80,168 line 920,132 920,168" \
    -stroke "$red" -draw "line 535,128 535,172" \
    -stroke "$blue" -strokewidth 3 \
    -draw "line 100,125 500,125 line 500,125 484,115 line 500,125 484,135" \
    -draw "line 900,125 570,125 line 570,125 586,115 line 570,125 586,135" \
    -stroke "$ink" -strokewidth 3 -draw "line 80,235 920,235 line 80,235 80,220 line 920,235 920,220" \
    -stroke none -fill "$ink" -font "$font" -pointsize 36 \
    -draw "$(text 4 162 '甲地')$(text 934 162 '乙地')$(text 210 100 '每小时65千米')$(text 640 100 '每小时55千米')$(text 446 292 '？千米')" \
    -fill "$red" -draw "$(text 500 205 '相遇')" \
    png:- | finish yyt5_28

# yyt6_2: the whole (the oil at first) in five parts: two used, three (12 kg) left.
"$convert" -size 1000x300 xc:white \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "line 100,150 900,150" \
    -draw "line 100,132 100,168 line 260,138 260,162 line 420,132 420,168 line 580,138 580,162 line 740,138 740,162 line 900,132 900,168" \
    -stroke "$blue" -strokewidth 3 \
    -draw "line 104,115 416,115 line 104,115 104,130 line 416,115 416,130" \
    -stroke "$red" -draw "line 424,115 896,115 line 424,115 424,130 line 896,115 896,130" \
    -stroke "$ink" -draw "line 100,190 900,190 line 100,190 100,175 line 900,190 900,175" \
    -stroke none -fill "$blue" -font "$font" -pointsize 36 -draw "$(text 194 96 '用去2/5')" \
    -fill "$red" -draw "$(text 568 96 '还剩12千克')" \
    -fill "$ink" -draw "$(text 410 245 '原来？千克')" \
    png:- | finish yyt6_2

# yyt6_24: the flower bed (radius 5 m) and the path around it (1 m), 40 px per metre.
"$convert" -size 700x640 xc:white \
    -stroke none -fill "$sand" -draw "circle 320,320 560,320" \
    -fill "$grass" -draw "circle 320,320 520,320" \
    -stroke "$ink" -strokewidth 5 -fill none -draw "circle 320,320 560,320" -draw "circle 320,320 520,320" \
    -stroke "$blue" -strokewidth 3 -draw "stroke-dasharray 14 10 line 120,320 520,320" \
    -stroke "$red" -strokewidth 5 -draw "line 520,320 560,320" \
    -stroke "$ink" -strokewidth 3 -draw "line 512,100 476,164" \
    -stroke none -fill "$ink" -font "$font" -pointsize 36 \
    -draw "$(text 286 305 '10米')$(text 284 390 '花坛')$(text 516 92 '小路')" \
    -fill "$red" -draw "$(text 572 333 '1米')" \
    png:- | finish yyt6_24

# yyt6_27: a square of side 400 px (4 dm) and the largest circle in it; the corners shaded.
"$convert" -size 560x560 xc:white \
    -stroke none -fill "$shade" -draw "rectangle 80,60 480,460" \
    -fill white -draw "circle 280,260 480,260" \
    -stroke "$ink" -strokewidth 5 -fill none -draw "rectangle 80,60 480,460" -draw "circle 280,260 480,260" \
    -stroke "$blue" -strokewidth 3 -draw "line 80,495 480,495 line 80,480 80,510 line 480,480 480,510" \
    -stroke none -fill "$ink" -font "$font" -pointsize 36 -draw "$(text 238 545 '4分米')" \
    png:- | finish yyt6_27

# yyt6_32: the sand pile. Base ellipse centre (400,440), radii 260 and 70; apex (400,90).
"$convert" -size 800x620 xc:white \
    -stroke none -fill "$sand" -draw "polygon 140,440 400,90 660,440" -draw "ellipse 400,440 260,70 0,360" \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "line 140,440 400,90 line 400,90 660,440" \
    -draw "stroke-linecap round $(arc 400 440 260 70 0 180)" \
    -strokewidth 4 -draw "$(arc 400 440 260 70 180 360 1)" \
    -stroke "$blue" -strokewidth 3 \
    -draw "stroke-dasharray 14 10 line 400,90 400,440 line 140,440 660,440" \
    -draw "line 400,420 420,420 line 420,420 420,440" \
    -stroke none -fill "$ink" -font "$font" -pointsize 36 \
    -draw "$(text 412 290 '1.5米')$(text 372 570 '4米')" \
    png:- | finish yyt6_32

# yyt6_46: the whole way in five parts: three done (240 km), two to go.
"$convert" -size 1000x300 xc:white \
    -stroke "$ink" -strokewidth 5 -fill none \
    -draw "line 100,150 900,150" \
    -draw "line 100,132 100,168 line 260,138 260,162 line 420,138 420,162 line 580,132 580,168 line 740,138 740,162 line 900,132 900,168" \
    -stroke "$blue" -strokewidth 3 \
    -draw "line 104,115 576,115 line 104,115 104,130 line 576,115 576,130" \
    -stroke "$red" -draw "line 584,115 896,115 line 584,115 584,130 line 896,115 896,130" \
    -stroke "$ink" -draw "line 100,190 900,190 line 100,190 100,175 line 900,190 900,175" \
    -stroke none -fill "$ink" -font "$font" -pointsize 36 \
    -draw "$(text 20 162 '甲地')$(text 912 162 '乙地')$(text 446 245 '？千米')" \
    -fill "$blue" -draw "$(text 240 96 '已行240千米')" \
    -fill "$red" -draw "$(text 704 96 '未行')" \
    png:- | finish yyt6_46

echo "make_yyt56_pictures.sh: drew 9 pictures in content/qorvu/yyts"
