#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the pictures of the comparison drill and of the arithmetic level game with ImageMagick:
#   content/flash/t2.gif  a camel   (the comparison drill shows rows of them to count)
#   content/flash/t3.gif  a rabbit
#   content/jindu.gif     one segment of the level game's progress bar (one per right answer)
#   content/g1.gif        level picture after a first passed level: a blue wizard hat, one star
#   content/g2.gif        after a second: a purple wizard hat, two stars
#   content/g3.gif        after a third and later: a red and gold wizard hat, three stars
#
# The game pages name jindu.gif and g1..g3.gif without a folder, so they sit beside help.htm.
# Every picture is drawn four times larger than its final size and box-scaled down for even
# anti-aliasing. GIF transparency is all or nothing, so each picture is drawn over the page
# colour of help.htm and that colour is then made transparent: the soft edges blend into the
# page instead of showing a dark fringe.
#
# Usage: tools/make_game_pictures.sh   (from anywhere; needs the real ImageMagick convert)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
content="$here/../content"
flash="$content/flash"

# shellcheck source=tools/imagemagick.sh
source "$here/imagemagick.sh"
findConvert

mkdir -p "$flash"
page='#fbfaf3'

# Five-pointed star polygon: centre x, centre y, outer radius, inner radius.
starPoints() {
    awk -v cx="$1" -v cy="$2" -v outer="$3" -v inner="$4" 'BEGIN {
        pi = atan2(0, -1); s = ""
        for (i = 0; i < 10; i++) {
            r = (i % 2 == 0) ? outer : inner
            a = -pi / 2 + i * pi / 5
            s = s sprintf("%.1f,%.1f ", cx + r * cos(a), cy + r * sin(a))
        }
        print s
    }'
}

finish() {  # final size, output file
    local size=$1 out=$2
    shift 2
    "$convert" "$@" -scale "$size" -transparent "$page" +repage "$out"
}

# ---- Camel, 48x48 once scaled (192x192 grid): a friendly two-humped camel walking right. ----
fur='#d9a25f'
furDark='#b07a3a'
edge='#7a4e22'
finish 48x48 "$flash/t2.gif" -size 192x192 "xc:$page" \
    -stroke "$edge" -strokewidth 12 -draw "stroke-linecap round" \
    -draw "line 52,118 46,178" -draw "line 70,120 74,178" \
    -draw "line 112,120 108,178" -draw "line 130,116 138,178" \
    -stroke "$furDark" -strokewidth 7 \
    -draw "line 52,118 46,176" -draw "line 70,120 74,176" \
    -draw "line 112,120 108,176" -draw "line 130,116 138,176" \
    -stroke "$edge" -strokewidth 4 -fill "$fur" \
    -draw "path 'M 40,118 C 28,108 32,86 50,82 C 50,42 92,38 96,76 C 100,40 140,42 138,84 C 152,90 152,120 134,124 L 52,126 C 46,126 42,122 40,118 Z'" \
    -draw "path 'M 126,96 C 138,86 144,60 150,40 L 168,38 C 164,62 156,90 144,112 Z'" \
    -draw "ellipse 166,40 20,12 0,360" \
    -fill "$furDark" -stroke none \
    -draw "ellipse 150,30 5,8 0,360" \
    -stroke "$edge" -strokewidth 5 -fill none \
    -draw "line 40,100 28,128" \
    -stroke none -fill '#3b2410' \
    -draw "circle 168,36 168,31" \
    -fill '#ffffff' -draw "circle 169,34 169,33" \
    -stroke '#3b2410' -strokewidth 3 -fill none \
    -draw "arc 170,38 184,50 20,120" \
    -fill '#3b2410' -stroke none -draw "circle 183,40 183,38"

# ---- Rabbit, 48x48 once scaled (192x192 grid): a white rabbit sitting, facing right. ----
coat='#fafafa'
coatEdge='#7d7d7d'
pink='#f4a7b9'
finish 48x48 "$flash/t3.gif" -size 192x192 "xc:$page" \
    -stroke "$coatEdge" -strokewidth 4 -fill "$coat" \
    -draw "push graphic-context translate 112,50 rotate -12 ellipse 0,0 13,40 0,360 pop graphic-context" \
    -draw "push graphic-context translate 142,52 rotate 14 ellipse 0,0 13,40 0,360 pop graphic-context" \
    -stroke none -fill "$pink" \
    -draw "push graphic-context translate 112,52 rotate -12 ellipse 0,0 6,30 0,360 pop graphic-context" \
    -draw "push graphic-context translate 142,54 rotate 14 ellipse 0,0 6,30 0,360 pop graphic-context" \
    -stroke "$coatEdge" -strokewidth 4 -fill "$coat" \
    -draw "circle 42,140 42,124" \
    -draw "ellipse 88,138 50,40 0,360" \
    -draw "ellipse 112,176 24,10 0,360" \
    -draw "circle 128,104 128,70" \
    -stroke none -fill '#2b2b2b' \
    -draw "circle 140,98 140,91" \
    -fill '#ffffff' -draw "circle 142,95 142,93" \
    -fill "$pink" -draw "ellipse 158,110 6,5 0,360" \
    -fill '#ffd0dc' -draw "ellipse 142,118 9,6 0,360" \
    -stroke "$coatEdge" -strokewidth 3 -fill none \
    -draw "arc 146,110 160,126 30,150"

# ---- Progress bar segment, 24x24 once scaled: a green block with a light top and a gap. ----
finish 24x24 "$content/jindu.gif" -size 96x96 "xc:$page" \
    -stroke '#2e7d32' -strokewidth 4 -fill '#4caf50' \
    -draw "roundrectangle 6,14 88,84 12,12" \
    -stroke none -fill '#9be29f' \
    -draw "roundrectangle 16,22 78,38 8,8" \
    -fill '#ffffff' -draw "polygon $(starPoints 47 60 17 7)"

# ---- Level pictures, 96x96 once scaled (384x384 grid): a wizard hat with 1, 2 or 3 stars. ----
drawHat() {  # hat colour, dark edge, band colour, number of stars, output
    local hat=$1 dark=$2 band=$3 count=$4 out=$5
    local stars=()
    local xs
    case $count in
        1) xs="192" ;;
        2) xs="142 242" ;;
        *) xs="92 192 292" ;;
    esac
    for x in $xs; do
        stars+=(-stroke '#b8860b' -strokewidth 5 -fill '#ffd84d' -draw "polygon $(starPoints "$x" 326 40 17)")
    done
    finish 96x96 "$out" -size 384x384 "xc:$page" \
        -stroke "$dark" -strokewidth 8 -fill "$hat" \
        -draw "ellipse 192,240 150,34 0,360" \
        -draw "path 'M 96,236 C 130,170 150,90 206,28 C 222,60 236,150 290,236 Z'" \
        -stroke none -fill "$band" \
        -draw "path 'M 104,212 C 160,230 230,230 282,212 L 290,236 C 230,254 160,254 96,236 Z'" \
        -fill '#fff6c2' \
        -draw "polygon $(starPoints 176 150 22 9)" \
        -draw "polygon $(starPoints 222 96 14 6)" \
        -draw "circle 150,196 150,189" \
        -draw "circle 236,176 236,170" \
        -fill '#ffe25a' -stroke '#b8860b' -strokewidth 4 \
        -draw "circle 206,28 206,14" \
        "${stars[@]}"
}

drawHat '#3d7fd9' '#1f4e9c' '#f2c230' 1 "$content/g1.gif"
drawHat '#7b4fc9' '#4a2a8a' '#f2c230' 2 "$content/g2.gif"
drawHat '#d9443d' '#8e1b1b' '#ffd84d' 3 "$content/g3.gif"

echo "Game pictures written to $flash and $content"
