#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the five formula sheets of the topic "小学数学公式大全" with ImageMagick:
#   tools/formulas/gs-N.txt  ->  content/zimu/gs-N.gif   (N = 1 .. 5), 960 pixels wide.
#
# Sheet text, one item a line:
#   # title              the coloured title bar at the top of the sheet
#   ## heading           a section heading
#   words | letters      a two-column row: the rule in words, then in letters
#   anything else        a full-width line of text
# Empty lines are skipped. "^2" and "^3" are drawn as raised ² and ³; a full-width
# semicolon "；" starts a new line inside its column.
#
# Usage: tools/make_formula_sheets.sh   (from anywhere; needs ImageMagick and the font
#        Noto Sans CJK SC, Debian packages: imagemagick fonts-noto-cjk)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src="$here/formulas"
zimu="$here/../content/zimu"

# Some machines carry a convert that is only a picture-viewing stand-in; it cannot draw.
im=""
for candidate in convert /usr/bin/convert; do
    if "$candidate" -version 2>/dev/null | grep -q '^Version: ImageMagick'; then
        im=$candidate
        break
    fi
done
if [ -z "$im" ]; then
    echo "make_formula_sheets.sh: ImageMagick's convert is needed (Debian package: imagemagick)" >&2
    exit 1
fi

font=Noto-Sans-CJK-SC
bold=Noto-Sans-CJK-SC-Bold
fonts=$("$im" -list font)
if ! grep -q "Font: $font\$" <<< "$fonts"; then
    echo "make_formula_sheets.sh: the font Noto Sans CJK SC is needed (Debian package: fonts-noto-cjk)" >&2
    exit 1
fi

width=960
ink='#222222'        # words
blue='#2a62b0'       # letters and the title bar
orange='#c0561a'     # headings
band='#eef6ff'       # shading of every other row

# Text as ImageMagick draws it: raised powers, "%" kept literally, line breaks.
drawn() {
    local s=$1
    s=${s//^2/²}
    s=${s//^3/³}
    s=${s//%/%%}
    s=${s//；/$'\n'}
    printf '%s' "$s"
}

trim() {
    local s=$1
    s=${s#"${s%%[![:space:]]*}"}
    s=${s%"${s##*[![:space:]]}"}
    printf '%s' "$s"
}

made=0
for n in 1 2 3 4 5; do
    sheet="$src/gs-$n.txt"
    [ -f "$sheet" ] || { echo "make_formula_sheets.sh: $sheet is missing" >&2; exit 1; }
    args=(-respect-parentheses -background white)
    shade=0
    while IFS= read -r line || [ -n "$line" ]; do
        line=$(trim "${line%$'\r'}")
        [ -n "$line" ] || continue
        case $line in
            '## '*)
                text=$(drawn "${line#'## '}")
                args+=( '(' -font "$bold" -pointsize 27 -fill "$orange" -background white
                        -size $((width - 60))x caption:"$text"
                        -gravity northwest -splice 30x16 -gravity southeast -splice 30x6 ')' )
                shade=0
                ;;
            '# '*)
                text=$(drawn "${line#'# '}")
                args+=( '(' -font "$bold" -pointsize 36 -fill white -background "$blue"
                        label:"$text" -gravity center -extent ${width}x84 ')' )
                ;;
            *'|'*)
                left=$(drawn "$(trim "${line%%|*}")")
                right=$(drawn "$(trim "${line#*|}")")
                if [ $shade -eq 1 ]; then bg=$band; else bg=white; fi
                shade=$((1 - shade))
                if [ -n "$right" ]; then cell=( -size 400x caption:"$right" ); else cell=( -size 400x1 xc:"$bg" ); fi
                args+=( '(' -background "$bg"
                        '(' -font "$font" -pointsize 24 -fill "$ink" -size 460x caption:"$left" -gravity east -splice 20x0 ')'
                        '(' -font "$font" -pointsize 24 -fill "$blue" "${cell[@]}" ')'
                        -gravity northwest +append -splice 40x6 -gravity southeast -splice 40x6 ')' )
                ;;
            *)
                text=$(drawn "$line")
                args+=( '(' -font "$font" -pointsize 23 -fill "$ink" -background white
                        -size $((width - 80))x caption:"$text"
                        -gravity northwest -splice 40x12 -gravity southeast -splice 40x4 ')' )
                ;;
        esac
    done < "$sheet"
    args+=( -background white -gravity northwest -append
            -gravity south -splice 0x24 -bordercolor "$blue" -border 3
            -strip "$zimu/gs-$n.gif" )
    "$im" "${args[@]}"
    made=$((made + 1))
done

echo "make_formula_sheets.sh: $made sheets in $zimu"
