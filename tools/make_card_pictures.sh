#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the playing cards of the 24-point and memory games with ImageMagick:
#   content/24/<value><suit>.gif   value 1 .. 10, suit a (spades), b (hearts), c (clubs),
#                                  d (diamonds): the value in two corners, the pips in the middle
#   content/24/pp.gif              the card back that covers the memory game's cards
#
# Cards are 96x134 once scaled: four fit side by side in the 24-point grid and eight in a row
# on the memory page at the window's usual size, with the value readable from the corners.
# Drawn four times larger and box-scaled down; the rounded corners are made transparent against
# the page colour of help.htm, as the other game pictures are.
#
# Usage: tools/make_card_pictures.sh   (from anywhere; needs ImageMagick and the DejaVu fonts)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out="$here/../content/24"

# shellcheck source=tools/imagemagick.sh
source "$here/imagemagick.sh"
findConvert
needFont DejaVu-Sans-Bold "DejaVu Sans Bold" fonts-dejavu-core

mkdir -p "$out"
page='#fbfaf3'
W=384
H=536
font=DejaVu-Sans-Bold

finish() {  # output file, then the drawing arguments
    local file=$1
    shift
    "$convert" -size ${W}x${H} "xc:$page" "$@" -scale 96x134 -transparent "$page" +repage "$file"
}

# Pip centres on the 384x536 grid, by value.
pips() {
    local L=122 C=192 R=262 T=150 B=386 M=268
    case $1 in
        1) echo "$C,$M" ;;
        2) echo "$C,$T $C,$B" ;;
        3) echo "$C,$T $C,$M $C,$B" ;;
        4) echo "$L,$T $R,$T $L,$B $R,$B" ;;
        5) echo "$L,$T $R,$T $C,$M $L,$B $R,$B" ;;
        6) echo "$L,$T $R,$T $L,$M $R,$M $L,$B $R,$B" ;;
        7) echo "$L,$T $R,$T $C,209 $L,$M $R,$M $L,$B $R,$B" ;;
        8) echo "$L,$T $R,$T $C,209 $L,$M $R,$M $C,327 $L,$B $R,$B" ;;
        9) echo "$L,$T $R,$T $L,229 $R,229 $C,$M $L,307 $R,307 $L,$B $R,$B" ;;
        10) echo "$L,$T $R,$T $C,190 $L,229 $R,229 $L,307 $R,307 $C,346 $L,$B $R,$B" ;;
    esac
}

suitGlyph() {
    case $1 in a) echo '♠' ;; b) echo '♥' ;; c) echo '♣' ;; d) echo '♦' ;; esac
}
suitColour() {
    case $1 in a | c) echo '#1b1b1b' ;; *) echo '#cc1f1f' ;; esac
}

for suit in a b c d; do
    glyph=$(suitGlyph $suit)
    colour=$(suitColour $suit)
    for value in 1 2 3 4 5 6 7 8 9 10; do
        args=(-stroke '#555555' -strokewidth 6 -fill '#ffffff' -draw "roundrectangle 4,4 379,531 30,30"
              -stroke none -fill "$colour" -font "$font")
        # The value and a small suit sign in the top-left corner and, the card turned round,
        # again in what becomes the bottom-right corner.
        corner=(-gravity NorthWest -pointsize 64 -annotate +22+16 "$value" -pointsize 52 -annotate +26+86 "$glyph")
        args+=("${corner[@]}" -rotate 180 "${corner[@]}" -rotate 180)
        size=76
        [ "$value" = 1 ] && size=200
        for p in $(pips $value); do
            x=${p%,*}
            y=${p#*,}
            # -annotate places the text's top-left corner: centre the pip on its point.
            args+=(-pointsize $size -gravity Center -annotate +$((x - W / 2))+$((y - H / 2)) "$glyph")
        done
        finish "$out/$value$suit.gif" "${args[@]}"
    done
done

# ---- The back: a blue card with a white frame, a lattice and a gold "24" medallion. ----
# The lattice is drawn on its own blue panel and laid into the frame, so no line reaches the
# white border or the transparent corners.
panelW=332
panelH=484
lattice=()
for ((i = -panelH; i < panelW + panelH; i += 36)); do
    lattice+=(-draw "line $i,0 $((i + panelH)),$panelH" -draw "line $i,$panelH $((i + panelH)),0")
done
finish "$out/pp.gif" \
    -stroke '#555555' -strokewidth 6 -fill '#ffffff' -draw "roundrectangle 4,4 379,531 30,30" \
    \( -size ${panelW}x${panelH} xc:'#2456a8' -stroke '#5b8ad6' -strokewidth 5 "${lattice[@]}" \) \
    -geometry +26+26 -composite \
    -stroke '#ffffff' -strokewidth 6 -fill none -draw "roundrectangle 26,26 357,509 18,18" \
    -stroke '#b8860b' -strokewidth 6 -fill '#ffd84d' -draw "circle 192,268 192,188" \
    -stroke none -fill '#2456a8' -font "$font" -pointsize 96 -gravity Center -annotate +0+0 "24"

echo "Card pictures written to $out"
